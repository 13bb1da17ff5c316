// FK5 corrections, nutation in longitude and true obliquity for the planet
// places (J. Meeus, Astronomical Algorithms, 2nd ed., eq. 32.3, ch. 22).
#include "planets/CorrectionsEcliptique.h"
#include "planets/Nutation.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/JourJulien.h"

#include <cmath>

namespace pelmora {

namespace {

// Fundamental arguments of the nutation (Meeus, ch. 22), T in centuries.
ArgumentsNutation argumentsNutation(double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    ArgumentsNutation a;
    a.DRad = degresVersRadiansArcTan(297.85036 + 445267.11148 * t - 0.0019142 * t2 + t3 / 189474.0);
    a.MRad = degresVersRadiansArcTan(357.52772 + 35999.05034 * t - 0.0001603 * t2 - t3 / 300000.0);
    a.MprimeRad = degresVersRadiansArcTan(134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0);
    a.FRad = degresVersRadiansArcTan(93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0);
    a.OmegaRad = degresVersRadiansArcTan(125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0);
    return a;
}

// L' = L - 1.397 T - 0.00031 T^2, in radians.
double longitudeFK5Rad(double jj, double lDeg)
{
    const double t = sieclesDepuisJ2000(jj);
    return degresVersRadiansArcTan(lDeg - 1.397 * t - 0.00031 * t * t);
}

} // namespace

double CorrFK5Long(double jj, double lDeg, double bDeg)
{
    const double lp = longitudeFK5Rad(jj, lDeg);
    const double dl = -0.09033 + 0.03916 * (std::cos(lp) + std::sin(lp)) * std::tan(degresVersRadiansArcTan(bDeg));
    return dl / 3600.0;
}

double CorrFK5Lat(double jj, double lDeg)
{
    const double lp = longitudeFK5Rad(jj, lDeg);
    const double db = 0.03916 * (std::cos(lp) - std::sin(lp));
    return db / 3600.0;
}

double NutationLong(double jj)
{
    const double t = sieclesDepuisJ2000(jj);
    return SommeNutationLongitude(argumentsNutation(t), t) / 36000000.0;
}

double NutationObliquite(double jj)
{
    const double t = sieclesDepuisJ2000(jj);
    return SommeNutationObliquite(argumentsNutation(t), t) / 36000000.0;
}

double ObliquiteMoyenne(double jj)
{
    // Laskar's polynomial (Meeus eq. 22.3), U in units of 10,000 years, term
    // by term, each power of U from the previous one.
    static constexpr double coefficients[] = {-4680.93, -1.55, 1999.25, -51.38, -249.67,
                                              -39.05, 7.12, 27.87, 5.79, 2.45};
    const double u = (jj - kJourJulienJ2000) / (10 * kJoursParMillenaireJulien);
    double epsilon0 = 84381.448;
    double puissance = 1.0;
    for (double c : coefficients) {
        puissance *= u;
        epsilon0 += c * puissance;
    }
    return epsilon0 / 3600.0;
}

double ObliquiteVraie(double jj)
{
    return ObliquiteMoyenne(jj) + NutationObliquite(jj);
}

} // namespace pelmora
