#!/usr/bin/env python3
"""Writes the VSOP87D series sources of src/planets/series/ from the published
tables (VSOP87D.ear, .ven, .mar, .jup, .sat).

Each term line is read by its fixed columns (Fortran format
1x,4i1,i5,12i3,f15.11,2f18.11,f14.11,f20.11): version, body, coordinate and
power in columns 2-5, rank in columns 6-10, amplitude A in 80-97, phase B in
98-111, frequency C in 112-131. Every header is checked against the body,
coordinate, power and term count that the program expects, and every rank
against its place in the series; any mismatch stops the generator without
writing anything.

A value with more than 15 significant digits is rounded to 15 first (the
double nearest the published decimal, written with 15 significant digits),
then written in its shortest round-trip form.

A series of 500 terms or more is cut by position into pieces of 500 terms and
the rest, one function per piece (suffix a, b, c); a series of exactly 500
terms thus has an empty second piece.

Usage: genere_series.py --donnees DIR --sortie DIR
Python 3 standard library only.
"""

import argparse
import hashlib
import math
import os
import sys

TAILLE_PIECE = 500

# Body: (file suffix, name in the header, body code, word of the function names)
CORPS = [
    ("ven", "VENUS", 2, "Venus"),
    ("ear", "EARTH", 3, "Terre"),
    ("mar", "MARS", 4, "Mars"),
    ("jup", "JUPITER", 5, "Jupiter"),
    ("sat", "SATURN", 6, "Saturne"),
]

COORDONNEES = "LBR"

# Number of terms of each series, by body then coordinate L, B, R, powers 0 to
# 5 (None: no such series).
NOMBRE_TERMES = {
    "Terre": [[559, 341, 142, 22, 11, 5], [184, 99, 49, 11, 5, None], [526, 292, 139, 27, 10, 3]],
    "Venus": [[367, 215, 70, 9, 5, 5], [210, 133, 59, 15, 5, 4], [330, 180, 63, 7, 3, 2]],
    "Mars": [[1217, 686, 310, 129, 36, 15], [441, 287, 130, 41, 11, 5], [1118, 596, 313, 111, 28, 9]],
    "Jupiter": [[760, 369, 191, 109, 45, 10], [249, 141, 81, 42, 12, 5], [745, 381, 190, 98, 46, 9]],
    "Saturne": [[1152, 642, 321, 148, 68, 27], [500, 260, 111, 58, 26, 11], [1205, 639, 342, 157, 64, 28]],
}
TOTAL_TERMES = 18832

# Number of pieces of the series held in more than one function.
PIECES_ATTENDUES = {
    ("Terre", "L", 0): 2, ("Terre", "R", 0): 2,
    ("Mars", "L", 0): 3, ("Mars", "L", 1): 2, ("Mars", "R", 0): 3, ("Mars", "R", 1): 2,
    ("Jupiter", "L", 0): 2, ("Jupiter", "R", 0): 2,
    ("Saturne", "L", 0): 3, ("Saturne", "L", 1): 2, ("Saturne", "B", 0): 2,
    ("Saturne", "R", 0): 3, ("Saturne", "R", 1): 2,
}

PHASE_NEGATIVE = 3.14159265359
GENERATEUR = "tools/vsop87/genere_series.py"


class ErreurDonnees(Exception):
    pass


def valeur_15_chiffres(texte, ou):
    texte = texte.strip()
    try:
        x = float(texte)
    except ValueError:
        raise ErreurDonnees(f"{ou}: not a number: {texte!r}")
    chiffres = texte.replace("-", "").replace(".", "").lstrip("0")
    if len(chiffres) > 15:
        x = float("%.15g" % x)
    return x


def texte_cpp(x):
    """Shortest decimal that gives back the same double, as a C++ literal."""
    s = repr(x)
    if "e" not in s and "." not in s and "inf" not in s and "nan" not in s:
        s += ".0"
    return s


def lit_fichier(chemin, nom_entete, code_corps, mot):
    """Returns {(coordinate letter, power): [(A, B, C), ...]} after checking."""
    series = {}
    with open(chemin, "r", encoding="ascii") as f:
        lignes = f.read().splitlines()
    i = 0
    while i < len(lignes):
        ligne = lignes[i]
        ou = f"{os.path.basename(chemin)}:{i + 1}"
        if not ligne.strip():
            i += 1
            continue
        if not ligne.startswith(" VSOP87 VERSION"):
            raise ErreurDonnees(f"{ou}: header expected")
        ligne = ligne.ljust(67)
        version = ligne[17]
        corps = ligne[22:29].strip()
        coordonnee = ligne[41]
        puissance = ligne[59]
        try:
            nombre = int(ligne[60:67])
        except ValueError:
            raise ErreurDonnees(f"{ou}: bad term count {ligne[60:67]!r}")
        if version != "4" or ligne[16] != "D":
            raise ErreurDonnees(f"{ou}: not a version D header")
        if corps != nom_entete:
            raise ErreurDonnees(f"{ou}: body {corps!r}, expected {nom_entete!r}")
        if coordonnee not in "123" or puissance not in "012345":
            raise ErreurDonnees(f"{ou}: bad coordinate or power")
        lettre = COORDONNEES[int(coordonnee) - 1]
        n = int(puissance)
        attendu = NOMBRE_TERMES[mot][int(coordonnee) - 1][n]
        if attendu is None or nombre != attendu:
            raise ErreurDonnees(f"{ou}: {mot} {lettre}{n} has {nombre} terms, expected {attendu}")
        if (lettre, n) in series:
            raise ErreurDonnees(f"{ou}: {mot} {lettre}{n} appears twice")
        if i + nombre >= len(lignes) + 0 and i + nombre > len(lignes) - 1:
            raise ErreurDonnees(f"{ou}: file ends inside {mot} {lettre}{n}")
        termes = []
        for rang in range(1, nombre + 1):
            i += 1
            t = lignes[i]
            ou = f"{os.path.basename(chemin)}:{i + 1}"
            if len(t) < 131:
                raise ErreurDonnees(f"{ou}: term line too short")
            if t[1:5] != f"4{code_corps}{coordonnee}{puissance}":
                raise ErreurDonnees(f"{ou}: codes {t[1:5]!r} do not match the header")
            if int(t[5:10]) != rang:
                raise ErreurDonnees(f"{ou}: rank {t[5:10].strip()}, expected {rang}")
            a = valeur_15_chiffres(t[79:97], ou)
            b = valeur_15_chiffres(t[97:111], ou)
            c = valeur_15_chiffres(t[111:131], ou)
            if not (a > 0 and 0 <= b < 2 * math.pi and c >= 0):
                raise ErreurDonnees(f"{ou}: A, B or C out of range")
            if c == 0 and b not in (0.0, PHASE_NEGATIVE):
                raise ErreurDonnees(f"{ou}: constant term with phase {b}")
            termes.append((a, b, c))
        series[(lettre, n)] = termes
        i += 1
    for l_idx, lettre in enumerate(COORDONNEES):
        for n in range(6):
            attendu = NOMBRE_TERMES[mot][l_idx][n]
            if attendu is not None and (lettre, n) not in series:
                raise ErreurDonnees(f"{chemin}: {mot} {lettre}{n} missing")
    return series


def pieces(mot, lettre, n, termes):
    """[(function name, first rank, terms)] in calling order."""
    if len(termes) < TAILLE_PIECE:
        resultat = [(f"{mot}_{lettre}{n}", 1, termes)]
    else:
        resultat = []
        nombre = len(termes) // TAILLE_PIECE + 1
        for k in range(nombre):
            debut = k * TAILLE_PIECE
            resultat.append((f"{mot}_{lettre}{n}{'abc'[k]}", debut + 1,
                             termes[debut:debut + TAILLE_PIECE]))
    attendu = PIECES_ATTENDUES.get((mot, lettre, n), 1)
    if len(resultat) != attendu:
        raise ErreurDonnees(f"{mot} {lettre}{n}: {len(resultat)} pieces, expected {attendu}")
    return resultat


UNITES = {"L": "A rad", "B": "A rad", "R": "A AU"}
COORD_TEXTE = {"L": "heliocentric longitude, rad", "B": "heliocentric latitude, rad",
               "R": "radius vector, AU"}


def source_coordonnee(mot, lettre, series, nom_fichier, empreinte):
    out = []
    out.append(f"// Source: {nom_fichier} sha256 {empreinte}")
    out.append(f"// Generated by {GENERATEUR} (no options); do not edit.")
    out.append(f"// {mot}: VSOP87D series {lettre}0 to {lettre}5 ({COORD_TEXTE[lettre]}).")
    out.append(f"// Terms {{A, B, C}}: {UNITES[lettre]} (per Julian millennium to the power of")
    out.append("// the series), B phase in rad, C frequency in rad per Julian millennium.")
    out.append('#include "planets/series/SeriesVsop87.h"')
    out.append("")
    out.append("#include <iterator>")
    out.append("")
    out.append("namespace pelmora {")
    fonctions = []
    for n in range(6):
        if (lettre, n) not in series:
            continue
        termes = series[(lettre, n)]
        for nom, premier, lot in pieces(mot, lettre, n, termes):
            fonctions.append((nom, n, premier, len(lot)))
            out.append("")
            if not lot:
                out.append(f"// {nom}: the empty piece after the {len(termes)} terms of {lettre}{n}.")
                out.append(f"constinit const std::span<const TermeVsop> {nom}_termes{{}};")
                out.append("")
                out.append(f"double {nom}(const double&)")
                out.append("{")
                out.append("    return 0.0;")
                out.append("}")
                continue
            dernier = premier + len(lot) - 1
            out.append(f"// {nom}: terms {premier} to {dernier} of the {len(termes)} of {lettre}{n}, power {n}.")
            out.append(f"static constexpr TermeVsop {nom}_table[] = {{")
            for a, b, c in lot:
                out.append(f"    {{{texte_cpp(a)}, {texte_cpp(b)}, {texte_cpp(c)}}},")
            out.append("};")
            out.append(f"static_assert(std::size({nom}_table) == {len(lot)});")
            out.append(f"constinit const std::span<const TermeVsop> {nom}_termes{{{nom}_table}};")
            out.append("")
            out.append(f"double {nom}(const double& t)")
            out.append("{")
            out.append(f"    return sommeSerie({nom}_termes, t, {n});")
            out.append("}")
    out.append("")
    out.append("} // namespace pelmora")
    return "\n".join(out) + "\n", fonctions


def entete_declarations(toutes, empreintes):
    out = []
    out.append("// Source: " + ", ".join(f"{nom} sha256 {h}" for nom, h in empreintes))
    out.append(f"// Generated by {GENERATEUR} (no options); do not edit.")
    out.append("//")
    out.append("// The VSOP87D series functions: each takes T, Julian millennia from J2000.0")
    out.append("// (read only), and returns the sum of its terms A cos(B + C T) in the")
    out.append("// published order, multiplied by T once per unit of its power; L and B in")
    out.append("// rad, R in AU. Throws ErreurVirguleFlottante when a term is not finite.")
    out.append("#pragma once")
    out.append('#include "planets/series/EvaluationSerie.h"')
    out.append("")
    out.append("#include <span>")
    out.append("")
    out.append("namespace pelmora {")
    for mot, fonctions in toutes:
        out.append("")
        out.append(f"// {mot}")
        for lettre, nom, n, premier, nombre in fonctions:
            out.append(f"double {nom}(const double& t);")
        for lettre, nom, n, premier, nombre in fonctions:
            out.append(f"extern const std::span<const TermeVsop> {nom}_termes;")
    out.append("")
    out.append("} // namespace pelmora")
    return "\n".join(out) + "\n"


def catalogue(toutes, empreintes):
    out = []
    out.append("// Source: " + ", ".join(f"{nom} sha256 {h}" for nom, h in empreintes))
    out.append(f"// Generated by {GENERATEUR} (no options); do not edit.")
    out.append('#include "planets/series/CatalogueSeries.h"')
    out.append('#include "planets/series/SeriesVsop87.h"')
    out.append("")
    out.append("namespace pelmora {")
    out.append("")
    out.append("namespace {")
    out.append("const FonctionSerie fonctions[] = {")
    for mot, fonctions in toutes:
        for lettre, nom, n, premier, nombre in fonctions:
            out.append(f'    {{"{nom}", Planete::{mot}, \'{lettre}\', {n}, {premier}, {nombre}, '
                       f"{nom}_termes, &{nom}}},")
    out.append("};")
    out.append("} // namespace")
    out.append("")
    out.append("std::span<const FonctionSerie> catalogueSeries()")
    out.append("{")
    out.append("    return fonctions;")
    out.append("}")
    out.append("")
    out.append("} // namespace pelmora")
    return "\n".join(out) + "\n"


def main():
    analyse = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    analyse.add_argument("--donnees", required=True, help="folder of VSOP87D.ear ...")
    analyse.add_argument("--sortie", required=True, help="folder of the generated sources")
    args = analyse.parse_args()

    fichiers = {}
    toutes = []
    empreintes = []
    total = 0
    try:
        for suffixe, nom_entete, code, mot in CORPS:
            nom_fichier = f"VSOP87D.{suffixe}"
            chemin = os.path.join(args.donnees, nom_fichier)
            with open(chemin, "rb") as f:
                empreinte = hashlib.sha256(f.read()).hexdigest()
            empreintes.append((nom_fichier, empreinte))
            series = lit_fichier(chemin, nom_entete, code, mot)
            total += sum(len(t) for t in series.values())
            fonctions_corps = []
            for lettre in COORDONNEES:
                texte, fonctions = source_coordonnee(mot, lettre, series, nom_fichier, empreinte)
                fichiers[f"{mot}_{lettre}.cpp"] = texte
                fonctions_corps += [(lettre,) + f for f in fonctions]
            toutes.append((mot, fonctions_corps))
        if total != TOTAL_TERMES:
            raise ErreurDonnees(f"{total} terms in all, expected {TOTAL_TERMES}")
    except (OSError, ErreurDonnees) as e:
        print(f"genere_series: {e}", file=sys.stderr)
        return 1

    fichiers["SeriesVsop87.h"] = entete_declarations(toutes, empreintes)
    fichiers["CatalogueSeries.cpp"] = catalogue(toutes, empreintes)
    os.makedirs(args.sortie, exist_ok=True)
    for nom, texte in fichiers.items():
        with open(os.path.join(args.sortie, nom), "w", encoding="ascii", newline="\n") as f:
            f.write(texte)
    print(f"genere_series: {len(fichiers)} files, {total} terms written to {args.sortie}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
