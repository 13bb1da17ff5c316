#include "core/Angles.h"

#include "core/Constantes.h"

namespace pelmora {

double ramene0a2PiDouze(double angleRad)
{
    return rameneDansTour(angleRad, kDeuxPiDouzeDecimales);
}

double ramene0a360Inclus(double angleDeg)
{
    if (angleDeg > 360) {
        const double reste = std::fmod(angleDeg, 360.0);
        return reste == 0 ? 360.0 : reste;
    }
    if (angleDeg < 0) {
        const double reste = std::fmod(angleDeg, 360.0);
        return reste == 0 ? 0.0 : reste + 360;
    }
    return angleDeg;
}

double longitudeNormaleDeg(double longitudeDeg)
{
    double longitude = std::fmod(longitudeDeg, 360.0);
    if (longitude <= -180.0)
        longitude += 360.0;
    else if (longitude > 180.0)
        longitude -= 360.0;
    return longitude;
}

double ACos(double x)
{
    if (std::isnan(x))
        return x;
    if (x >= 1)
        return 0.0;
    if (x <= -1)
        return 4 * std::atan(1.0);
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

double ASin(double x)
{
    if (std::isnan(x))
        return x;
    if (x >= 1)
        return 2 * std::atan(1.0);
    if (x <= -1)
        return -2 * std::atan(1.0);
    return std::atan(x / std::sqrt(1 - x * x));
}

} // namespace pelmora
