#pragma once
// The three periodic series of the truncated ELP 2000-82B lunar theory,
// summed in the theory's order of evaluation.
//
// Given : the fundamental arguments of CalculLune (radians) and T.
// Returns: the longitude sum (arcseconds, 405 sine terms), the latitude sum
//          (arcseconds, 201 sine terms) and the distance (kilometres, the
//          constant 385000.56 plus 105 cosine terms).
// Main terms: generated from the ELP 2000-82B main-problem files
// (TablesLune.cpp); planetary terms and terms in zeta (the mean longitude
// plus precession): J. Meeus, Astronomical Algorithms, 2nd ed., ch. 47, as
// carried by the theory with their phases (degrees).
namespace pelmora {

struct ArgumentsLune {
    double DRad = 0.0;        // mean elongation, reduced to one turn
    double MRad = 0.0;        // Sun's mean anomaly, not reduced
    double MprimeRad = 0.0;   // Moon's mean anomaly, reduced
    double FRad = 0.0;        // argument of latitude, reduced
    double zetaRad = 0.0;     // mean longitude + general precession, not reduced
    double venusRad = 0.0;    // mean longitudes of Venus, the Earth, Mars, Jupiter
    double terreRad = 0.0;
    double marsRad = 0.0;
    double jupiterRad = 0.0;
    double tSiecles = 0.0;    // Julian centuries from J2000
};

double SommeLongitudeLune(const ArgumentsLune& a);
double SommeLatitudeLune(const ArgumentsLune& a);
double SommeDistanceLune(const ArgumentsLune& a);

// The parts of the longitude sum outside the main problem (arcseconds):
// the thirteen planetary terms and the seventeen terms in zeta.
double SommeLongitudePlanetaire(const ArgumentsLune& a);
double SommeLongitudeZeta(const ArgumentsLune& a);

} // namespace pelmora
