// Sums of the IAU 1980 nutation over the 63-row table, in table order.
#include "planets/Nutation.h"
#include "planets/TableNutation.h"

#include <cmath>

namespace pelmora {

namespace {

double argumentRang(const RangNutation& r, const ArgumentsNutation& a)
{
    return r.d * a.DRad + r.m * a.MRad + r.mPrime * a.MprimeRad + r.f * a.FRad + r.omega * a.OmegaRad;
}

} // namespace

double SommeNutationLongitude(const ArgumentsNutation& a, double tSiecles)
{
    double somme = 0.0;
    for (const RangNutation& r : RangsNutation)
        somme += (r.S + r.SPrime * tSiecles) * std::sin(argumentRang(r, a));
    return somme;
}

double SommeNutationObliquite(const ArgumentsNutation& a, double tSiecles)
{
    double somme = 0.0;
    for (const RangNutation& r : RangsNutation) {
        if (r.obliquite)
            somme += (r.C + r.CPrime * tSiecles) * std::cos(argumentRang(r, a));
    }
    return somme;
}

} // namespace pelmora
