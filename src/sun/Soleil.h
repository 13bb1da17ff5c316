#pragma once
// CalculSoleil: the Sun's place and its altitude and azimuth for a place,
// from a low-precision solar theory referred to 1900 January 0.5
// (JD 2415020), as the Sun sight reduction, the live Sun position and the
// Moon limb suggestion use it.
//
// Theory: mean anomaly, longitude with the equation of centre and a single
// constant for aberration (-0.00569 deg, no nutation), obliquity 23.452294 -
// 0.01301 T: Newcomb's elements referred to 1900, as in the low-precision
// solar coordinates of Meeus, Astronomical Formulae for Calculators (1979).
// Sidereal time: 6.6460656 + 2400.051262 T + 1.0027389 UT hours.
// Accuracy: about 0.01 deg in right ascension and declination near the
// present (checked against Meeus, Astronomical Algorithms, ex. 25.a for 1992
// and the 2024 equinoxes and solstices: within 0.008 deg).
//
// Every sine, cosine and tangent takes degrees times kDegEnRad = 0.017453292,
// and arctangents come back to degrees by dividing by it. The values held in
// single precision are rounded to float when stored and later steps use the
// rounded value; no equation of time, semi-diameter or parallax here.

namespace pelmora {

// Every value of the computation, in the order it is formed. S is the
// precision of the values the sight reduction holds in single precision
// (float there); the live position holds them all in double.
template <typename S>
struct ResultatSoleilEn {
    S jourJulien0hTu = 0;            // JD0, Julian day at 0 h UT of the date (exact in float)
    double siecles = 0.0;            // T, Julian centuries from JD 2415020 to 0 h UT
    double sieclesInstant = 0.0;     // T', T plus the UT as a fraction of a century
    double tempsSideralH = 0.0;      // GMST, Greenwich mean sidereal time, hours [0, 24)
    S anomalieMoyenneDeg = 0;        // M, not reduced to [0, 360)
    S longitudeDeg = 0;              // L, apparent longitude, not reduced
    S obliquiteDeg = 0;              // epsilon, obliquity of the ecliptic
    S ascensionDroiteDeg = 0;        // alpha, (-90, 270)
    S declinaisonDeg = 0;            // delta
    S angleHoraireGreenwichDeg = 0;  // GHA, [0, 360)
    S angleHoraireLocalDeg = 0;      // LHA, [0, 360]
    double hauteurDeg = 0.0;         // Hc, computed altitude
    S azimutDeg = 0;                 // Zn, true azimuth clockwise from North, [0, 360]
};
using ResultatSoleil = ResultatSoleilEn<float>;
using ResultatSoleilDouble = ResultatSoleilEn<double>;

// CalculSoleil(D, Mo, Y, UT, phi, lambda):
//   jour       D, day of month (0 accepted: the day before the first)
//   mois       Mo, 1 to 12 (0 accepted: December of the year before)
//   annee      Y, year, four digits (the caller rounds the year field)
//   heureTuH   UT, time of day in decimal hours
//   latitudeDeg  phi, North positive
//   longitudeOuestDeg  lambda, West positive
// Before 1582 October 15 the date is a Julian-calendar date.
// At the zenith of the place Hc is 90 and Zn, undefined there, is still an
// angle in [0, 360] (90 or 270 when the latitude equals the declination); on
// the meridian Zn is 0 or 180 (the geometric limits).
ResultatSoleil CalculSoleil(double jour, double mois, short annee, double heureTuH,
                            float latitudeDeg, float longitudeOuestDeg);

// The same computation with every value held in double precision, for the
// live position of the Sun.
ResultatSoleilDouble CalculSoleilDouble(double jour, double mois, short annee, double heureTuH,
                                        double latitudeDeg, double longitudeOuestDeg);

} // namespace pelmora
