#pragma once
// Every constant of the program's computations, once, named for what it is.
//
// Two rounded forms of pi are in use, each where its method prints it; each
// is kept as printed, so that the computations give the values their
// methods give:
//  - kDegEnRad = 0.017453292 (nine decimals, not the full pi / 180): the Sun
//    theory, the star precession, the sight reductions' corrections, the
//    Moon's place and altitude and the chart's scales turn degrees into
//    radians by multiplying by it and back by dividing by it;
//  - kPiDouzeDecimales = 3.141592653589: the altitude-azimuth routine, the
//    lunar theory, the chart's azimuth, compass rose and dials.
// The planet places take the full pi from the arctangent (see
// core/Angles.h, degresVersRadiansArcTan).
//
// Time: Julian days (jj) and Julian centuries of 36525 days.

namespace pelmora {

// Degrees to radians, nine decimals, as the low-precision solar theory
// prints it.
inline constexpr double kDegEnRad = 0.017453292;
// Pi and two pi to twelve decimals.
inline constexpr double kPiDouzeDecimales = 3.141592653589;
inline constexpr double kDeuxPiDouzeDecimales = 6.283185307178;
// Degrees per radian and radians per degree with that pi (the lunar
// theory's factors): 180 / pi and pi / 180.
inline constexpr double kDegParRadPiDouze = 180.0 / kPiDouzeDecimales;
inline constexpr double kRadParDegPiDouze = kPiDouzeDecimales / 180.0;
// One second of arc in radians, six significant digits, as the lunar
// theory rounds it.
inline constexpr double kSecArcEnRadLune = 4.84814E-06;

// Julian day of the epoch J2000.0 (2000 January 1.5) and of 1900 January 0.5,
// the epoch of the low-precision Sun theory.
inline constexpr double kJourJulienJ2000 = 2451545.0;
inline constexpr double kJourJulien1900 = 2415020.0;
// Days in a Julian century and in a Julian millennium.
inline constexpr double kJoursParSiecleJulien = 36525.0;
inline constexpr double kJoursParMillenaireJulien = 365250.0;

// Earth's equatorial radius, km: the IAU 1976 value (planet parallax) and
// the value the lunar theory's parallax is formed with (IERS 1989).
inline constexpr double kRayonEquatorialTerreKm = 6378.14;
inline constexpr double kRayonEquatorialTerreLuneKm = 6378.136;
// Kilometres in an astronomical unit (IAU 1976).
inline constexpr double kKmParUA = 149597870.0;

} // namespace pelmora
