#!/usr/bin/env python3
"""Map layers and cities for the program folder, from Natural Earth 1:10m.

Reads the shapefiles ne_10m_land, ne_10m_rivers_lake_centerlines and
ne_10m_populated_places_simple and writes, in the output folder:

  Contours.Asc   continents and large islands (coast only)
  Iles.Asc       the smaller islands
  Lacs.Asc       lakes and inland seas (the holes of the land polygons)
  Rivieres.Asc   rivers
  Totale.asc     all coasts and lakes at once, coarser
  Villes.txt     populated places with their class
  NOTICE-NaturalEarth.txt   credit and provenance (inputs' checksums)

Layer files: one point per line, "X Y" with X = (longitude East + 180) / 360
and Y = (latitude + 90) / (180 * sqrt 2), fixed-point with "." as decimal
point, CR LF; a line "2.000000 0.000000" (X > 1) lifts the pen between two
polylines; at most 60,001 lines. Each layer is simplified by importance at
the finest tolerance that fits that budget.

Run by hand (Python 3 standard library only), for example:
  tools/cartes/convertit.py --source /usr/share/magics/10m --sortie data
"""
import argparse
import bisect
import hashlib
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import formes  # noqa: E402
import simplifie  # noqa: E402

LIGNES_MAX = 60001
RACINE2 = math.sqrt(2.0)
DECIMALES = 6
X_MIN = 10.0 ** -DECIMALES          # smallest X written: X = 0 would end a layer
LEVE_PLUME = "2.000000 0.000000"
KM_PAR_DEGRE = 111.195               # mean Earth radius 6371.0 km
SEUIL_GRANDE_ILE_KM2 = 5000.0        # larger land masses go to Contours
EPS = 1e-7


def aire_signee(anneau):
    """Shoelace area in square degrees; negative for a clockwise ring."""
    a = 0.0
    for (x1, y1), (x2, y2) in zip(anneau, anneau[1:]):
        a += x1 * y2 - x2 * y1
    return a / 2.0


def aire_km2(anneau):
    lat_moy = sum(p[1] for p in anneau) / len(anneau)
    return abs(aire_signee(anneau)) * math.cos(math.radians(lat_moy)) * KM_PAR_DEGRE ** 2


def arete_hors_cote(p, q):
    """True for an edge that is no coast: along the 180th meridian or at the pole."""
    if abs(abs(p[0]) - 180.0) < EPS and abs(p[0] - q[0]) < EPS:
        return True
    return p[1] < -90.0 + EPS and q[1] < -90.0 + EPS


def decoupe_anneau(anneau):
    """The coast stretches of a ring: the ring itself when every edge is coast,
    else the open polylines left once the other edges are removed."""
    n = len(anneau)
    coupes = [i for i in range(n - 1) if arete_hors_cote(anneau[i], anneau[i + 1])]
    if not coupes:
        return [anneau]
    # Walk the closed ring once, starting just after a removed edge.
    aretes = n - 1
    debut = coupes[0] + 1
    morceaux, courant = [], [anneau[debut % aretes]]
    for k in range(aretes):
        i = (debut + k) % aretes
        j = (i + 1) % aretes
        if arete_hors_cote(anneau[i], anneau[j]):
            if len(courant) >= 2:
                morceaux.append(courant)
            courant = [anneau[j]]
        else:
            courant.append(anneau[j])
    if len(courant) >= 2:
        morceaux.append(courant)
    return morceaux


class Polyligne:
    """One polyline with its point importances, sorted for quick counting."""

    def __init__(self, points, poids):
        self.points = points
        self.imp = simplifie.importances(points)
        self.tries = sorted(self.imp)
        self.poids = poids

    def nombre(self, tolerance):
        garde = len(self.tries) - bisect.bisect_right(self.tries, tolerance)
        ferme = len(self.points) > 2 and self.points[0] == self.points[-1]
        if ferme and garde < 4:
            return 0
        return garde

    def retenus(self, tolerance):
        garde = simplifie.retenus(self.points, self.imp, tolerance)
        # A cut-off sliver reduced to its two ends would draw the cut itself.
        if len(garde) == 2 and arete_hors_cote(garde[0], garde[1]):
            return []
        return garde


def normalise(lon, lat):
    x = (lon + 180.0) / 360.0
    y = (lat + 90.0) / (180.0 * RACINE2)
    return x, y


def texte_point(lon, lat):
    x, y = normalise(lon, lat)
    x = min(max(round(x, DECIMALES), X_MIN), 1.0)
    y = min(max(round(y, DECIMALES), 0.0), round(1.0 / RACINE2, DECIMALES))
    return f"{x:.{DECIMALES}f} {y:.{DECIMALES}f}"


def lignes_couche(polylignes, tolerance):
    """The text lines of a layer at a tolerance."""
    lignes = []
    for pl in polylignes:
        pts = pl.retenus(tolerance)
        textes = []
        for p in pts:
            t = texte_point(*p)
            if not textes or textes[-1] != t:
                textes.append(t)
        if len(textes) < 2:
            continue
        if lignes:
            lignes.append(LEVE_PLUME)
        lignes.extend(textes)
    return lignes


def compte_lignes(polylignes, tolerance):
    n = [pl.nombre(tolerance) for pl in polylignes]
    gardees = [k for k in n if k >= 2]
    return sum(gardees) + max(len(gardees) - 1, 0)


def ajuste(polylignes, lignes_max=LIGNES_MAX):
    """The finest tolerance (degrees) whose layer fits lignes_max lines, and its lines."""
    if compte_lignes(polylignes, 0.0) <= lignes_max:
        bas = haut = 0.0
    else:
        bas, haut = 0.0, 1e-4
        while compte_lignes(polylignes, haut) > lignes_max:
            bas, haut = haut, haut * 2.0
        for _ in range(40):
            milieu = (bas + haut) / 2.0
            if compte_lignes(polylignes, milieu) > lignes_max:
                bas = milieu
            else:
                haut = milieu
    lignes = lignes_couche(polylignes, haut)
    assert len(lignes) <= lignes_max
    return haut, lignes


def ecrit_texte(chemin, lignes, encodage="ascii"):
    with open(chemin, "wb") as f:
        f.write("".join(l + "\r\n" for l in lignes).encode(encodage))


def empreinte(chemin):
    h = hashlib.sha256()
    with open(chemin, "rb") as f:
        h.update(f.read())
    return h.hexdigest()


# Cities ---------------------------------------------------------------------

def nom_ville(enreg):
    """The name in single-byte text: the source's name when it is printable
    Latin-1, else its ASCII form; no ";" and no control characters."""
    for nom in (enreg.get("name", ""), enreg.get("nameascii", "")):
        propre = "".join(c for c in nom if c != ";").strip()
        if propre and all(32 <= ord(c) < 127 or 160 <= ord(c) < 256 for c in propre):
            return " ".join(propre.split())
    return ""


def classe_ville(enreg):
    """The class digit from the source's scale rank (0 the most important)."""
    rang = enreg.get("scalerank")
    return 9 if rang is None else min(max(int(rang), 0), 9)


def ligne_ville(lat, lon_est, classe, capitale, nom):
    """One city line: latitude N+, longitude W+, class field (digit and kind), name."""
    lon_ouest = -lon_est
    lat_t = f"{lat:+06.2f}"
    lon_t = f"{lon_ouest:+07.2f}"
    if lat_t == "-00.00":
        lat_t = "+00.00"
    if lon_t == "-000.00":
        lon_t = "+000.00"
    genre = "C" if capitale else "V"
    return f"{lat_t} {lon_t} {classe}{genre} {nom}"


def villes(dossier):
    points = formes.lit_formes(os.path.join(dossier, "ne_10m_populated_places_simple.shp"))
    table = formes.lit_table(os.path.join(dossier, "ne_10m_populated_places_simple.dbf"))
    entrees = []
    for pt, enreg in zip(points, table):
        if pt is None:
            continue
        nom = nom_ville(enreg)
        if not nom:
            continue
        lon, lat = pt
        classe = classe_ville(enreg)
        capitale = (enreg.get("adm0cap") or 0) >= 1
        entrees.append((-classe, nom, ligne_ville(lat, lon, classe, capitale, nom)))
    entrees.sort()
    vues, lignes = set(), []
    for _, _, ligne in entrees:
        if ligne not in vues:
            vues.add(ligne)
            lignes.append(ligne)
    return lignes


# Layers ---------------------------------------------------------------------

def couches(dossier):
    terre = formes.lit_formes(os.path.join(dossier, "ne_10m_land.shp"))
    grandes, petites, lacs = [], [], []
    for enreg in terre:
        for anneau in enreg or []:
            if len(anneau) < 4:
                continue
            aire = aire_km2(anneau)
            morceaux = decoupe_anneau(anneau)
            if aire_signee(anneau) > 0:
                lacs.extend((aire, m) for m in morceaux)
            elif aire >= SEUIL_GRANDE_ILE_KM2:
                grandes.extend((aire, m) for m in morceaux)
            else:
                petites.extend((aire, m) for m in morceaux)
    rivieres_f = formes.lit_formes(os.path.join(dossier, "ne_10m_rivers_lake_centerlines.shp"))
    rivieres_t = formes.lit_table(os.path.join(dossier, "ne_10m_rivers_lake_centerlines.dbf"))
    rivieres = []
    for enreg, attr in zip(rivieres_f, rivieres_t):
        if not enreg or attr.get("featurecla") != "River":
            continue
        rang = attr.get("scalerank") or 0.0
        for partie in enreg:
            if len(partie) >= 2:
                rivieres.append((-rang, partie))

    def faites(liste):
        liste = sorted(liste, key=lambda e: -e[0])
        return [Polyligne(pts, poids) for poids, pts in liste]

    g, p, l, r = faites(grandes), faites(petites), faites(lacs), faites(rivieres)
    return {
        "Contours.Asc": g,
        "Iles.Asc": p,
        "Lacs.Asc": l,
        "Rivieres.Asc": r,
        "Totale.asc": sorted(g + p + l, key=lambda pl: -pl.poids),
    }


def principal():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--source", default="/usr/share/magics/10m",
                    help="folder of the Natural Earth 10m shapefiles")
    ap.add_argument("--sortie", default="data", help="output folder")
    ap.add_argument("--lignes-max", type=int, default=LIGNES_MAX,
                    help="lines per layer file (default %(default)s)")
    args = ap.parse_args()
    os.makedirs(args.sortie, exist_ok=True)

    rapport = []
    for nom, polylignes in couches(args.source).items():
        tolerance, lignes = ajuste(polylignes, args.lignes_max)
        ecrit_texte(os.path.join(args.sortie, nom), lignes)
        rapport.append(f"  {nom:<14} {len(lignes):>6} lines, tolerance {tolerance * 60:.3f}'")
        print(rapport[-1])
    lignes_villes = villes(args.source)
    entete = [
        "; Cities: latitude (N+), longitude (W+), class digit and kind (C capital, V town), name.",
        "; From Natural Earth 1:10m populated places (public domain); generated by",
        "; tools/cartes/convertit.py, do not edit.",
    ]
    ecrit_texte(os.path.join(args.sortie, "Villes.txt"), entete + lignes_villes, "latin-1")
    rapport.append(f"  {'Villes.txt':<14} {len(lignes_villes):>6} cities")
    print(rapport[-1])

    sources = [
        "ne_10m_land.shp", "ne_10m_rivers_lake_centerlines.shp",
        "ne_10m_rivers_lake_centerlines.dbf", "ne_10m_populated_places_simple.shp",
        "ne_10m_populated_places_simple.dbf",
    ]
    notice = [
        "Map layers and cities",
        "",
        "Contours.Asc, Totale.asc, Iles.Asc, Rivieres.Asc, Lacs.Asc and Villes.txt are",
        "made with Natural Earth. Free vector and raster map data @ naturalearthdata.com.",
        "Natural Earth data is in the public domain.",
        "",
        "Generated by tools/cartes/convertit.py (do not edit the generated files)",
        f"with --lignes-max {args.lignes_max}, from the 1:10m shapefiles (SHA-256):",
    ]
    notice += [f"  {empreinte(os.path.join(args.source, s))}  {s}" for s in sources]
    notice += ["", "Result (tolerance in minutes of arc):"] + rapport
    ecrit_texte(os.path.join(args.sortie, "NOTICE-NaturalEarth.txt"), notice)


if __name__ == "__main__":
    principal()
