"""Reading ESRI shapefiles (.shp) and their attribute tables (.dbf).

Only what the map converter needs: point, polyline and polygon records
(plain, M and Z variants, whose extra measures are ignored), and dBase III
tables with character and numeric fields. Python standard library only.
"""
import struct

# Shape types (ESRI Shapefile Technical Description, July 1998, table 1).
NUL, POINT, POLYLIGNE, POLYGONE = 0, 1, 3, 5
POINT_Z, POLYLIGNE_Z, POLYGONE_Z = 11, 13, 15
POINT_M, POLYLIGNE_M, POLYGONE_M = 21, 23, 25
_TYPE_BASE = {
    POINT: POINT, POINT_Z: POINT, POINT_M: POINT,
    POLYLIGNE: POLYLIGNE, POLYLIGNE_Z: POLYLIGNE, POLYLIGNE_M: POLYLIGNE,
    POLYGONE: POLYGONE, POLYGONE_Z: POLYGONE, POLYGONE_M: POLYGONE,
}


class ErreurForme(Exception):
    pass


def lit_formes(chemin):
    """Returns the list of records of a .shp file, in file order.

    Each record is None (null shape), a point (x, y) for point files, or a
    list of parts, each a list of (x, y) points, for polylines and polygons.
    x is the longitude (degrees East), y the latitude (degrees North).
    """
    with open(chemin, "rb") as f:
        donnees = f.read()
    if len(donnees) < 100:
        raise ErreurForme(f"{chemin}: header too short")
    code, = struct.unpack_from(">i", donnees, 0)
    if code != 9994:
        raise ErreurForme(f"{chemin}: not a shapefile (code {code})")
    longueur = struct.unpack_from(">i", donnees, 24)[0] * 2
    longueur = min(longueur, len(donnees))
    enregistrements = []
    pos = 100
    while pos + 8 <= longueur:
        _numero, mots = struct.unpack_from(">ii", donnees, pos)
        debut = pos + 8
        fin = debut + mots * 2
        if fin > len(donnees):
            raise ErreurForme(f"{chemin}: record at byte {pos} runs past the end")
        enregistrements.append(_lit_contenu(donnees, debut, fin, chemin))
        pos = fin
    return enregistrements


def _lit_contenu(donnees, debut, fin, chemin):
    type_forme, = struct.unpack_from("<i", donnees, debut)
    if type_forme == NUL:
        return None
    base = _TYPE_BASE.get(type_forme)
    if base is None:
        raise ErreurForme(f"{chemin}: unsupported shape type {type_forme}")
    if base == POINT:
        return struct.unpack_from("<2d", donnees, debut + 4)
    nb_parties, nb_points = struct.unpack_from("<2i", donnees, debut + 36)
    p = debut + 44
    parties = list(struct.unpack_from(f"<{nb_parties}i", donnees, p))
    p += 4 * nb_parties
    if p + 16 * nb_points > fin:
        raise ErreurForme(f"{chemin}: points run past their record")
    coords = struct.unpack_from(f"<{2 * nb_points}d", donnees, p)
    parties.append(nb_points)
    resultat = []
    for a, b in zip(parties, parties[1:]):
        resultat.append([(coords[2 * i], coords[2 * i + 1]) for i in range(a, b)])
    return resultat


def lit_table(chemin, encodage="latin-1"):
    """Returns the records of a dBase table as dicts {field name: value}.

    Character fields are decoded and stripped; numeric fields ("N", "F")
    become float (or None when blank); deleted records are left out.
    """
    with open(chemin, "rb") as f:
        donnees = f.read()
    nb, long_entete, long_enreg = struct.unpack_from("<IHH", donnees, 4)
    champs = []
    p = 32
    while p < long_entete - 1 and donnees[p] != 0x0D:
        nom = donnees[p:p + 11].split(b"\0", 1)[0].decode("ascii")
        type_champ = chr(donnees[p + 11])
        taille = donnees[p + 16]
        champs.append((nom, type_champ, taille))
        p += 32
    lignes = []
    for i in range(nb):
        d = long_entete + i * long_enreg
        if d + long_enreg > len(donnees):
            raise ErreurForme(f"{chemin}: record {i} runs past the end")
        if donnees[d:d + 1] == b"*":
            continue
        q = d + 1
        ligne = {}
        for nom, type_champ, taille in champs:
            brut = donnees[q:q + taille]
            q += taille
            if type_champ in "NF":
                texte = brut.strip(b" \0*")
                ligne[nom] = float(texte) if texte else None
            else:
                ligne[nom] = brut.decode(encodage, errors="replace").strip()
        lignes.append(ligne)
    return lignes
