#pragma once
// CalculLune: the Moon's geocentric apparent place for one instant.
//
// Given : the Julian day of an instant on the UT scale (JourJulienLune,
//         core/JourJulien.h, from the calendar day, month, year, hour, minute
//         and second the navigator or the clock gives). UT is used where the
//         theory expects dynamical time (no Delta T).
// Returns: PositionLune, the place referred to the true ecliptic and equinox
//         of date: apparent longitude (nutation included, no aberration or
//         light time for the Moon), latitude, true obliquity, distance and
//         equatorial horizontal parallax.
//
// Method : Chapront-Touze & Chapront, ELP 2000-82B main problem, truncated
//          (405 longitude, 201 latitude and 105 distance terms) plus the
//          planetary and precession terms; mean arguments and the sums
//          follow J. Meeus, Astronomical Algorithms, 2nd ed. (1998), ch. 47;
//          nutation IAU 1980 (63 terms), mean obliquity IAU 1980 (ch. 22).
// Accuracy: main-problem terms kept down to 0.001" (longitude), 0.01"
//          (latitude) and 0.1 km (distance). Meeus ex. 47.a (1992-04-12)
//          agrees within 2" in longitude, 0.1" in latitude and 5 km.
#include <cstdint>

namespace pelmora {

struct PositionLune {
    double jjTu = 0.0;              // Julian day of the instant (UT)
    double tSiecles = 0.0;          // (jj - 2451545) / 36525
    double t2Siecles = 0.0;         // T^2
    double t3Siecles = 0.0;         // T^3
    double lambdaRad = 0.0;         // apparent ecliptic longitude, not reduced to one turn
    double betaRad = 0.0;           // ecliptic latitude
    double epsilonRad = 0.0;        // true obliquity of the ecliptic
    double distanceKm = 0.0;        // geocentric distance
    double parallaxeRad = 0.0;      // equatorial horizontal parallax (whole milli-arcseconds)
    double nutationLongitudeSecArc = 0.0;  // Delta psi
    double nutationObliquiteSecArc = 0.0;  // Delta epsilon
    double sommeLongitudeSecArc = 0.0;     // longitude series sum S
    double sommeLatitudeSecArc = 0.0;      // latitude series sum
};

PositionLune CalculLune(double jjTu);

} // namespace pelmora
