#pragma once
// Local mean sidereal time and the equatorial to horizontal conversion used
// by the planet and star reductions, the live positions, the visible-star
// list and the sky view.
//
// Time is Universal Time throughout: no correction from UT to dynamical time.
// Longitudes here are East positive; callers holding a West-positive
// longitude pass its negative.
#include "core/DateHeure.h"

#include <QString>

namespace pelmora {

// The equation of the equinoxes, degrees: apparent less mean sidereal time,
// Delta psi cos epsilon (nutation in longitude times the cosine of the true
// obliquity; J. Meeus, Astronomical Algorithms, 2nd ed. 1998, ch. 12). Up to
// about 0.0048 deg (1.15 s of time). A right ascension of the true equinox
// of date (the Moon's and the planets' apparent places, which include the
// nutation) takes its hour angle from the apparent sidereal time: the mean
// one plus this. A mean place (the stars, carried by precession alone) keeps
// the mean sidereal time.
double equationDesEquinoxesDeg(double nutationLongitudeDeg, double obliquiteVraieRad);

// TempsSideralLocal: local sidereal time, degrees, at the UT instant
// `instant` and the East-positive longitude lonEstDeg: the mean one, or the
// apparent one when the equation of the equinoxes is given (degrees, added
// before the reduction to [0, 360]).
// Method: days from J2000.0 (JoursDepuisJ2000Gregorien, core/JourJulien.h:
// the Gregorian calendar term applied to every date), then the IAU 1982
// expression of Greenwich mean sidereal time in degrees:
//   280.46061837 + 360.98564736629 N + 0.000387933 T^2 - T^3 / 38710000
// (Meeus, Astronomical Algorithms, 2nd ed. 1998, eq. 12.4), plus the
// longitude, reduced to [0, 360]: 360 is subtracted while above 360 and 360
// added while below 0, so a raw 720 gives 360 and a raw 0 stays 0.
// Accuracy: that of the IAU 1982 expression in UT1, taken here as UTC.
double TempsSideralLocal(const DateHeureTu& instant, double lonEstDeg, double equationDesEquinoxesDeg = 0.0);

// Horizontal place of a body and the values on the way.
struct PositionHorizontale {
    float azimutDeg = 0.0f;          // true azimuth Zn, clockwise from North, [0, 360]
    double hauteurDeg = 0.0;         // computed altitude Hc
    // Local hour angle in radians, exactly as carried to the altitude and
    // azimuth (the 15-significant-digit value the dead-reckoning end time
    // field FinEstime is given as text).
    double angleHoraireLocalRad = 0.0;
    double declinaisonRad = 0.0;     // declination, radians (pi = kPiDouzeDecimales)
    double latitudeRad = 0.0;        // latitude, radians (pi = kPiDouzeDecimales)
};

// HauteurAzimut: azimuth and altitude of a body of right ascension adDeg and
// declination decDeg (degrees, equator of date as the callers give it)
// seen at the UT instant `instant` from latitude latDeg (North positive) and
// longitude lonEstDeg (East positive). equationDesEquinoxesDeg is 0 for a
// mean place (a star) and Delta psi cos epsilon for an apparent place of the
// true equinox (a planet), so that the sidereal time is of the same equinox.
//   LHA = TempsSideralLocal - AD (+360 when negative), radians with pi =
//   3.141592653589, rounded to 15 significant digits;
//   sin Hc = sin Dec sin Lat + cos Lat cos Dec cos LHA;
//   cos Z = (sin Dec - sin Lat sin Hc) / (cos Lat cos Hc), Zn = Z, or
//   360 - Z when sin LHA > 0 (body west of the meridian).
// Zn is held in single precision, Hc in double precision.
// Awkward places: on the meridian Zn is 0 or 180; at the zenith Hc is 90 and
// Zn, undefined there, is still an angle in [0, 360] (90 when the
// declination equals the latitude); at the poles the azimuth follows from
// the rounded pi (the cosine of the latitude is tiny, not zero).
// Inputs are taken by value and are not changed.
PositionHorizontale HauteurAzimut(const DateHeureTu& instant, double adDeg, double decDeg,
                                  double latDeg, double lonEstDeg, double equationDesEquinoxesDeg = 0.0);

// The azimuth-altitude text "ZnXHc": Zn with up to 7 significant digits,
// "X", Hc with up to 15, both with the locale's decimal separator
// ("123,5X45,25" in French, "123.5X45.25" in English).
QString TexteAzimutHauteur(const PositionHorizontale& position);

} // namespace pelmora
