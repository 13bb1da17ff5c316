// The Moon's geocentric apparent place (truncated ELP 2000-82B).
#include "moon/CalculLune.h"
#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/JourJulien.h"
#include "moon/SeriesLune.h"
#include "planets/Nutation.h"

#include <cmath>

namespace pelmora {

namespace {

struct Puissances {
    double t, t2, t3, t4;
};

// A polynomial in degrees summed from the constant upward, in radians.
double polynome(double c0, double c1, double c2, double t3Terme, double t4Terme, const Puissances& p)
{
    return (c0 + c1 * p.t + c2 * p.t2 + t3Terme + t4Terme) / kDegParRadPiDouze;
}

} // namespace

PositionLune CalculLune(double jjTu)
{
    PositionLune lune;
    lune.jjTu = jjTu;
    const double t = sieclesDepuisJ2000(lune.jjTu);
    const Puissances p{t, t * t, t * t * t, (t * t) * (t * t)};
    lune.tSiecles = p.t;
    lune.t2Siecles = p.t2;
    lune.t3Siecles = p.t3;

    // Fundamental arguments (Meeus, Astronomical Algorithms, 2nd ed., 47.1-47.5
    // and the mean planetary longitudes of the theory).
    ArgumentsLune a;
    a.tSiecles = t;
    a.venusRad = ramene0a2PiDouze((181.979801 + 58517.815676 * t) / kDegParRadPiDouze);
    a.terreRad = ramene0a2PiDouze((100.46645 + 35999.372854 * t) / kDegParRadPiDouze);
    a.marsRad = ramene0a2PiDouze((355.433275 + 19140.299331 * t) / kDegParRadPiDouze);
    a.jupiterRad = ramene0a2PiDouze((34.351484 + 3034.905675 * t) / kDegParRadPiDouze);
    const double omega = polynome(125.044555, -1934.1361849, 0.0020762, p.t3 / 467410, -p.t4 / 60616000, p);
    const double lPrime = ramene0a2PiDouze(
        polynome(218.3164591, 481267.88134236, -0.0013268, p.t3 / 538841, -p.t4 / 65194000, p));
    a.MRad = polynome(357.5291092, 35999.0502909, -0.0001536, p.t3 / 24490000, 0.0, p);
    a.FRad = ramene0a2PiDouze(polynome(93.2720993, 483202.0175273, -0.0034029, -p.t3 / 3526000, p.t4 / 863310000, p));
    a.MprimeRad = ramene0a2PiDouze(polynome(134.9634114, 477198.8676313, 0.008997, p.t3 / 69699, -p.t4 / 14712000, p));
    a.DRad = ramene0a2PiDouze(polynome(297.8502042, 445267.1115168, -0.00163, p.t3 / 545868, -p.t4 / 113065000, p));
    a.zetaRad = lPrime + (5029.0966 / 3600) / kDegParRadPiDouze * t;

    // Nutation with the lunar theory's own arguments (units of 0.0001").
    const ArgumentsNutation n{a.DRad, a.MRad, a.MprimeRad, a.FRad, omega};
    lune.nutationLongitudeSecArc = SommeNutationLongitude(n, t) / 10000;
    lune.nutationObliquiteSecArc = SommeNutationObliquite(n, t) / 10000;

    // True obliquity: IAU 1980 mean obliquity (Meeus eq. 22.2) plus nutation.
    lune.epsilonRad = (23 + 26.0 / 60 + 21.448 / 3600 - (46.815 / 3600) * t - (0.00059 / 3600) * p.t2
                       + (0.001813 / 3600) * p.t3)
                          / kDegParRadPiDouze
                      + lune.nutationObliquiteSecArc * kSecArcEnRadLune;

    lune.sommeLongitudeSecArc = SommeLongitudeLune(a);
    lune.lambdaRad = lPrime + (lune.sommeLongitudeSecArc / 3600) / kDegParRadPiDouze
                     + lune.nutationLongitudeSecArc * kSecArcEnRadLune;
    lune.sommeLatitudeSecArc = SommeLatitudeLune(a);
    lune.betaRad = (lune.sommeLatitudeSecArc / 3600) / kDegParRadPiDouze;
    lune.distanceKm = SommeDistanceLune(a);

    // Parallax: sine of (Earth's equatorial radius / distance), in whole
    // thousandths of an arcsecond.
    double parallaxeSecArc = std::sin(kRayonEquatorialTerreLuneKm / lune.distanceKm) * kDegParRadPiDouze * 3600;
    parallaxeSecArc = std::floor(parallaxeSecArc * 1000 + 0.5) / 1000;
    lune.parallaxeRad = parallaxeSecArc / 60 / 60 * kDegEnRad;
    return lune;
}

} // namespace pelmora
