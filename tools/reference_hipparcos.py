#!/usr/bin/env python3
"""Builds the Hipparcos places and proper motions of the star catalogue's
records, for the catalogue tests.

Inputs, both shipped by Debian packages and read offline:
- stars.py of PyEphem (python3-ephem: /usr/lib/python3/dist-packages/ephem/
  stars.py): 115 bright stars from the Hipparcos Catalogue (ESA 1997, SP-1200,
  hip_main.dat), positions carried to epoch J2000.0 by their proper motions,
  proper motions in mas/yr (in right ascension multiplied by cos dec);
- sefstars.txt of the Swiss Ephemeris (swe-basic-data:
  /usr/share/libswe/ephe/sefstars.txt): stars brighter than magnitude 5,
  ICRS places at epoch J2000.0 and proper motions in mas/yr (in right
  ascension multiplied by cos dec) from the SIMBAD database, that is from the
  new reduction of Hipparcos (van Leeuwen 2007) for these stars.

Each record is first matched to its Bright Star Catalogue star by designation
(tools/reference_etoiles.py, never by the record's own place); the Hipparcos
star is then the one of the list above lying within 20" of that Bright Star
Catalogue star, PyEphem's list first. A record with no such star has no
Hipparcos place.

Proper motions of the 26 navigation stars (the names of
src/stars/Etoiles.cpp): PyEphem's Hipparcos (1997) values, as the almanacs
use them; a star missing from that list (Albireo) takes the SIMBAD values.

Usage: tools/reference_hipparcos.py BSC stars.py sefstars.txt
         > tests/stars/ReferenceEtoilesHipparcos.h
"""
import hashlib
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_etoiles  # noqa: E402

RAYON_RECHERCHE_SECARC = 20.0


def somme(chemin):
    with open(chemin, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def lit_pyephem(chemin):
    """name -> dict(ad, dec degrees J2000, pmra*, pmdec mas/yr)."""
    texte = open(chemin, encoding='utf-8').read()
    bloc = texte.split('db = """\\\n', 1)[1].split('"""', 1)[0]
    etoiles = []
    for ligne in bloc.splitlines():
        champs = ligne.split(',')
        if len(champs) < 5:
            continue
        ad, pmra = champs[2].split('|')
        dec, pmdec = champs[3].split('|')
        etoiles.append({'nom': champs[0], 'ad': float(ad) * 15, 'dec': float(dec),
                        'pmra': float(pmra), 'pmdec': float(pmdec), 'source': 'HIP1997'})
    return etoiles


def lit_sefstars(chemin):
    etoiles = []
    for ligne in open(chemin, encoding='latin-1'):
        if ligne.startswith('#'):
            continue
        champs = [c.strip() for c in ligne.split(',')]
        if len(champs) < 13 or champs[2] not in ('ICRS', '2000'):
            continue
        try:
            h, m, s = float(champs[3]), float(champs[4]), float(champs[5])
            d, dm, ds = champs[6], float(champs[7]), float(champs[8])
            pmra, pmdec = float(champs[9]), float(champs[10])
        except ValueError:
            continue
        signe = -1 if d.startswith('-') else 1
        etoiles.append({'nom': champs[0] or champs[1], 'ad': (h + m / 60 + s / 3600) * 15,
                        'dec': signe * (abs(float(d)) + dm / 60 + ds / 3600),
                        'pmra': pmra, 'pmdec': pmdec, 'source': 'SIMBAD'})
    return etoiles


def separation_secarc(ad1, dec1, ad2, dec2):
    r = math.pi / 180
    c = (math.sin(dec1 * r) * math.sin(dec2 * r)
         + math.cos(dec1 * r) * math.cos(dec2 * r) * math.cos((ad1 - ad2) * r))
    return math.acos(max(-1.0, min(1.0, c))) / r * 3600


def plus_proche(etoile_bsc, listes):
    for liste in listes:
        candidats = [(separation_secarc(e['ad'], e['dec'], etoile_bsc['ra'], etoile_bsc['dec']), e)
                     for e in liste]
        candidats = [c for c in candidats if c[0] <= RAYON_RECHERCHE_SECARC]
        if candidats:
            return min(candidats, key=lambda c: c[0])[1]
    return None


def etoiles_navigation(racine):
    forme = re.compile(r'^\s*\{"([^"]+)", (\d+), ')
    noms = []
    for ligne in open(os.path.join(racine, 'src/stars/Etoiles.cpp'), encoding='utf-8'):
        m = forme.match(ligne)
        if m:
            noms.append((m.group(1), int(m.group(2))))
    assert len(noms) == 26, noms
    return noms


def main():
    bsc, pyephem, sefstars = sys.argv[1:4]
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    enregistrements = reference_etoiles.lit_enregistrements(
        os.path.join(racine, 'src/stars/EnregistrementsEtoiles.cpp'))
    etoiles_bsc = reference_etoiles.lit_bsc(bsc)
    hip1997 = lit_pyephem(pyephem)
    simbad = lit_sefstars(sefstars)

    places = []
    trouvees = {}
    for i, (lettre, constellation, nom) in enumerate(enregistrements, 1):
        e_bsc = reference_etoiles.etoile_du_catalogue(i, lettre, constellation, nom, etoiles_bsc)
        e = plus_proche(e_bsc, [hip1997, simbad])
        if e is None:
            sys.stderr.write(f'record {i} ({lettre} {constellation} {nom}): no Hipparcos star\n')
            continue
        trouvees[i] = (e, e_bsc)
        places.append(f'    {{{i}, {e["ad"]:.7f}, {e["dec"]:.7f}, Source::{"Hip1997" if e["source"] == "HIP1997" else "Simbad"}}},'
                      f' // {lettre} {constellation} {nom} = {e["nom"]}')

    mouvements = []
    for nom, index in etoiles_navigation(racine):
        e, e_bsc = trouvees[index]
        if e['source'] != 'HIP1997':
            e = plus_proche(e_bsc, [simbad])
        mouvements.append(f'    {{"{nom}", {index}, {e["pmra"] / 1000:.5f}, {e["pmdec"] / 1000:.5f}, '
                          f'{e["dec"]:.5f}, Source::{"Hip1997" if e["source"] == "HIP1997" else "Simbad"}}},')

    print('// Generated by tools/reference_hipparcos.py: do not edit.')
    print(f'// Inputs: {os.path.basename(pyephem)} of PyEphem (Hipparcos Catalogue, ESA 1997, at epoch J2000.0),')
    print(f'// sha256 {somme(pyephem)};')
    print(f'// {os.path.basename(sefstars)} of the Swiss Ephemeris (SIMBAD: Hipparcos new reduction, ICRS, epoch J2000.0),')
    print(f'// sha256 {somme(sefstars)};')
    print(f'// {os.path.basename(bsc)} (Bright Star Catalogue) to identify each record by designation,')
    print(f'// sha256 {somme(bsc)}.')
    print(f'// Each record\'s Hipparcos star lies within {RAYON_RECHERCHE_SECARC:.0f}" of its Bright Star Catalogue star.')
    print('#pragma once')
    print('')
    print('namespace reference {')
    print('')
    print('enum class Source { Hip1997, Simbad };')
    print('')
    print('struct PlaceHipparcos {')
    print('    int index;          // catalogue entry, 1 to 246')
    print('    double adDeg;       // right ascension, J2000.0 (ICRS), degrees')
    print('    double decDeg;      // declination, J2000.0 (ICRS), degrees')
    print('    Source source;')
    print('};')
    print('')
    print('inline constexpr PlaceHipparcos PlacesHipparcos[] = {')
    print('\n'.join(places))
    print('};')
    print('')
    print('struct MouvementPropreHipparcos {')
    print('    const char* nom;')
    print('    int index;')
    print('    double muAlphaCosDeltaSecArcParAn;  // in right ascension times cos dec, "/yr')
    print('    double muDeltaSecArcParAn;          // in declination, "/yr')
    print('    double decDeg;                      // declination J2000.0, degrees')
    print('    Source source;')
    print('};')
    print('')
    print('inline constexpr MouvementPropreHipparcos MouvementsPropresHipparcos[] = {')
    print('\n'.join(mouvements))
    print('};')
    print('')
    print('} // namespace reference')


if __name__ == '__main__':
    main()
