// Small angle routines of the Moon module.
#include "moon/AnglesLune.h"

#include <cmath>

namespace pelmora {

double Modulo2Pi(float xRad)
{
    const double x = xRad;
    return x - std::floor(x / DeuxPiLune) * DeuxPiLune;
}

double ArcTan2(double y, double x)
{
    if (x == 0.0) {
        if (y > 0.0)
            return PiLune / 2;
        return y < 0.0 ? 3 * PiLune / 2 : 0.0;
    }
    const double a = std::atan(y / x);
    if (x < 0)
        return a + PiLune;
    if (y < 0)
        return a + DeuxPiLune;
    return a;
}

double ArcCos(double x)
{
    if (x >= 1.0)
        return 0.0;
    if (x <= -1.0)
        return 4 * std::atan(1.0);
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

double ArcSin(double x)
{
    if (x >= 1.0)
        return 2 * std::atan(1.0);
    if (x <= -1.0)
        return -2 * std::atan(1.0);
    return std::atan(x / std::sqrt(1 - x * x));
}

} // namespace pelmora
