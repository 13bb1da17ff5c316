#!/usr/bin/env python3
"""Builds independent places of the Sun, the Moon and the planets, for the
tests of the program's hour angles, declinations and computed altitudes.

Sources, both Debian packages that work offline:
- the Swiss Ephemeris (libswe2.0 with the files of swe-basic-data:
  sepl_18.se1 and semo_18.se1, a compression of JPL's DE431 to 0.001"):
  apparent geocentric right ascension and declination of the true equator
  and equinox of date (light time, aberration, deflection, precession and
  nutation), and the topocentric places on the WGS84 ellipsoid;
- ERFA (python3-erfa): Greenwich apparent sidereal time, IAU 2006/2000A
  (eraGst06a).

Delta T is taken as 0 on both sides, as the program takes UT for dynamical
time: each instant is used as UT1 and as TT alike.

For each instant and observer (latitude North positive, longitude West
positive), every row gives
- GHA = apparent sidereal time - apparent right ascension, the declination
  and the geocentric airless altitude Hc from them by the navigational
  triangle (the almanac's quantities);
- the topocentric airless altitude on WGS84 at sea level (Swiss Ephemeris);
- for the Moon, the topocentric GHA, declination and altitude on the Earth
  the program's Moon routine takes: a sphere of 6378.136 km with the
  observer at geocentric latitude equal to the given latitude.

Usage: tools/reference_places.py > tests/reduction/ReferencePlacesEphemeride.h
"""
import ctypes
import hashlib
import math
import os

import erfa

DOSSIER_EPHE = '/usr/share/libswe/ephe'
FICHIERS_EPHE = ['sepl_18.se1', 'semo_18.se1']
RAYON_TERRE_LUNE_KM = 6378.136
UA_KM = 149597870.7

SE_SOLEIL, SE_LUNE, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURNE = 0, 1, 3, 4, 5, 6
SEFLG_SWIEPH, SEFLG_EQUATORIAL, SEFLG_TOPOCTR = 2, 2048, 32 * 1024

CORPS = [('SOLEIL', SE_SOLEIL), ('LUNE', SE_LUNE), ('VENUS', SE_VENUS), ('MARS', SE_MARS),
         ('JUPITER', SE_JUPITER), ('SATURNE', SE_SATURNE)]

# Instants (UT) and observers (latitude N+, longitude W+). Chosen over
# 1995-2040, with Venus near its inferior conjunction of 2026 October (its
# largest parallax) and Mars at its opposition of 2025 January.
INSTANTS = [
    ((1995, 6, 21, 3, 15, 0), 48.38, 4.49),
    ((2005, 3, 10, 18, 40, 0), -33.87, -151.21),
    ((2016, 9, 1, 7, 20, 30), 21.30, 157.86),
    ((2024, 4, 8, 18, 18, 0), 30.00, 100.00),
    ((2025, 1, 16, 2, 30, 0), 40.00, 20.00),
    ((2026, 10, 24, 13, 0, 0), -20.00, -60.00),
    ((2026, 11, 1, 9, 0, 0), 0.00, 0.00),
    ((2026, 11, 8, 6, 0, 0), 35.00, -15.00),
    ((2031, 12, 5, 22, 45, 0), -54.80, 68.30),
    ((2040, 7, 15, 11, 11, 11), 60.00, -170.00),
]


def swe():
    lib = ctypes.CDLL('libswe.so.2')
    lib.swe_set_ephe_path(DOSSIER_EPHE.encode())
    lib.swe_calc.restype = ctypes.c_int32
    lib.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int32,
                             ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
    lib.swe_set_topo.argtypes = [ctypes.c_double, ctypes.c_double, ctypes.c_double]
    lib.swe_version.restype = ctypes.c_char_p
    # Delta T = 0 also for the Earth's rotation under a topocentric observer.
    lib.swe_set_delta_t_userdef.argtypes = [ctypes.c_double]
    lib.swe_set_delta_t_userdef(0.0)
    return lib


def calcule(lib, jj, corps, drapeaux):
    xx = (ctypes.c_double * 6)()
    erreur = ctypes.create_string_buffer(256)
    retour = lib.swe_calc(jj, corps, drapeaux, xx, erreur)
    # The files must have answered: the Moshier fallback would say so here.
    if retour < 0 or not (retour & SEFLG_SWIEPH):
        raise SystemExit(f'Swiss Ephemeris: {erreur.value.decode()} (flags {retour})')
    return xx[0], xx[1], xx[2]


def hauteur(gha, dec, lat, lon_ouest):
    r = math.pi / 180
    lha = (gha - lon_ouest) * r
    s = math.sin(lat * r) * math.sin(dec * r) + math.cos(lat * r) * math.cos(dec * r) * math.cos(lha)
    return math.asin(s) / r


def topocentrique_sphere(ad, dec, distance_km, gast, lat, lon_ouest):
    """The place seen from a point of a sphere of 6378.136 km at geocentric
    latitude lat: vector difference in the frame of date."""
    r = math.pi / 180
    x = distance_km * math.cos(dec * r) * math.cos(ad * r)
    y = distance_km * math.cos(dec * r) * math.sin(ad * r)
    z = distance_km * math.sin(dec * r)
    theta = (gast - lon_ouest) * r
    x -= RAYON_TERRE_LUNE_KM * math.cos(lat * r) * math.cos(theta)
    y -= RAYON_TERRE_LUNE_KM * math.cos(lat * r) * math.sin(theta)
    z -= RAYON_TERRE_LUNE_KM * math.sin(lat * r)
    ad_t = math.atan2(y, x) / r % 360
    dec_t = math.atan2(z, math.hypot(x, y)) / r
    return ad_t, dec_t


def main():
    lib = swe()
    version = lib.swe_version(ctypes.create_string_buffer(256)).decode()
    lignes = []
    for (a, mo, j, h, mi, s), lat, lon_ouest in INSTANTS:
        jj = erfa.cal2jd(a, mo, j)
        jj = jj[0] + jj[1] + (h + mi / 60 + s / 3600) / 24
        gast = math.degrees(erfa.gst06a(jj, 0.0, jj, 0.0))
        # The observer on WGS84 at sea level: East longitude for the library.
        lib.swe_set_topo(-lon_ouest, lat, 0.0)
        for nom, corps in CORPS:
            ad, dec, dist_ua = calcule(lib, jj, corps, SEFLG_SWIEPH | SEFLG_EQUATORIAL)
            gha = (gast - ad) % 360
            hc = hauteur(gha, dec, lat, lon_ouest)
            ad_w, dec_w, _ = calcule(lib, jj, corps, SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR)
            hc_wgs84 = hauteur((gast - ad_w) % 360, dec_w, lat, lon_ouest)
            if corps == SE_LUNE:
                ad_t, dec_t = topocentrique_sphere(ad, dec, dist_ua * UA_KM, gast, lat, lon_ouest)
                gha_t = (gast - ad_t) % 360
                hc_t = hauteur(gha_t, dec_t, lat, lon_ouest)
            else:
                gha_t, dec_t, hc_t = gha, dec, hc
            lignes.append(
                f'    {{"{nom}", {{{a}, {mo}, {j}, {h}, {mi}, {s}}}, {lat:.2f}, {lon_ouest:.2f}, '
                f'{gha:.6f}, {dec:.6f}, {hc:.6f}, {gha_t:.6f}, {dec_t:.6f}, {hc_t:.6f}, {hc_wgs84:.6f}, '
                f'{dist_ua:.9f}}},')

    print('// Generated by tools/reference_places.py: do not edit.')
    print(f'// Swiss Ephemeris {version} (Debian libswe2.0) with the files of swe-basic-data:')
    for f in FICHIERS_EPHE:
        with open(os.path.join(DOSSIER_EPHE, f), 'rb') as fichier:
            print(f'//   {f}, sha256 {hashlib.sha256(fichier.read()).hexdigest()};')
    print(f'// ERFA {erfa.__version__} (Debian python3-erfa), eraGst06a for the apparent sidereal time.')
    print('// Delta T = 0: each instant is UT1 and TT alike.')
    print('#pragma once')
    print('')
    print('namespace reference {')
    print('')
    print('struct InstantTu {')
    print('    int annee, mois, jour, heure, minute, seconde;')
    print('};')
    print('')
    print('struct PlaceEphemeride {')
    print('    const char* corps;      // SOLEIL, LUNE, VENUS, MARS, JUPITER, SATURNE')
    print('    InstantTu instant;      // UT')
    print('    double latDeg;          // observer, North positive')
    print('    double lonOuestDeg;     // observer, West positive')
    print('    double ghaDeg;          // apparent sidereal time - apparent right ascension, [0, 360)')
    print('    double decDeg;          // apparent declination')
    print('    double hcDeg;           // geocentric altitude, no refraction')
    print('    double ghaTopoDeg;      // Moon: topocentric on the program\'s sphere; others: = ghaDeg')
    print('    double decTopoDeg;      // the same for the declination')
    print('    double hcTopoDeg;       // the same for the altitude')
    print('    double hcTopoWgs84Deg;  // topocentric altitude on WGS84 at sea level, no refraction')
    print('    double distanceUA;      // apparent geocentric distance')
    print('};')
    print('')
    print('inline constexpr PlaceEphemeride PlacesEphemeride[] = {')
    print('\n'.join(lignes))
    print('};')
    print('')
    print('} // namespace reference')


if __name__ == '__main__':
    main()
