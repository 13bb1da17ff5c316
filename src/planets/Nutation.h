#pragma once
// The IAU 1980 theory of nutation truncated to its 63 terms of 0.0003" and
// more (J. Meeus, Astronomical Algorithms, 2nd ed., table 22.A), evaluated on
// fundamental arguments the caller supplies: the Moon and the planets each
// use their own D, M, M', F and Omega.
namespace pelmora {

struct ArgumentsNutation {
    double DRad = 0.0;       // mean elongation of the Moon from the Sun
    double MRad = 0.0;       // mean anomaly of the Sun
    double MprimeRad = 0.0;  // mean anomaly of the Moon
    double FRad = 0.0;       // Moon's argument of latitude
    double OmegaRad = 0.0;   // longitude of the Moon's ascending node
};

// Sums in units of 0.0001"; T in Julian centuries from J2000.
// Longitude: sum over the 63 rows of (S + S'T) sin(arg), in table order.
double SommeNutationLongitude(const ArgumentsNutation& a, double tSiecles);
// Obliquity: sum over the 38 rows with a coefficient of (C + C'T) cos(arg).
double SommeNutationObliquite(const ArgumentsNutation& a, double tSiecles);

} // namespace pelmora
