// The angle of a vector for the Moon's topocentric place.
#include "moon/AnglesLune.h"

#include "core/Constantes.h"

#include <cmath>

namespace pelmora {

double ArcTan2(double y, double x)
{
    if (x == 0.0) {
        if (y > 0.0)
            return kPiDouzeDecimales / 2;
        return y < 0.0 ? 3 * kPiDouzeDecimales / 2 : 0.0;
    }
    const double a = std::atan(y / x);
    if (x < 0)
        return a + kPiDouzeDecimales;
    if (y < 0)
        return a + kDeuxPiDouzeDecimales;
    return a;
}

} // namespace pelmora
