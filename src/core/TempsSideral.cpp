#include "core/TempsSideral.h"

#include "core/Conversions.h"
#include "core/Nombres.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pelmora {

namespace {

// Brings an angle into [0, 360] the way repeated subtraction or addition of
// 360 does: a positive value lands in (0, 360] (720 gives 360), a negative
// one in [0, 360), and 0 stays 0. fmod is exact, so the result is the one
// the repetition gives.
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

} // namespace

double equationDesEquinoxesDeg(double nutationLongitudeDeg, double obliquiteVraieRad)
{
    return nutationLongitudeDeg * std::cos(obliquiteVraieRad);
}

double TempsSideralLocal(const DateHeure& instant, double lonEstDeg, double equationDesEquinoxesDeg)
{
    double y = instant.annee;
    double m = instant.mois;
    if (m == 1 || m == 2) {
        y = y - 1;
        m = m + 12;
    }
    const double a = std::floor(y / 100);
    const double b = 2 - a + std::floor(a / 4);
    const double n = b + std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) - 730550.5 + instant.jour
        + (instant.heure + instant.minute / 60.0 + instant.seconde / 3600.0) / 24;
    const double t = n / 36525;
    double theta = 280.46061837 + 360.98564736629 * n + 0.000387933 * t * t - t * t * t / 38710000;
    theta = theta + equationDesEquinoxesDeg;
    theta = theta + lonEstDeg;
    return ramene0a360Inclus(theta);
}

PositionHorizontale HauteurAzimut(const DateHeure& instant, double adDeg, double decDeg,
                                  double latDeg, double lonEstDeg, double equationDesEquinoxesDeg)
{
    const double theta = TempsSideralLocal(instant, lonEstDeg, equationDesEquinoxesDeg);
    double angleHoraireLocal = ArrondiChiffresSignificatifs(theta - adDeg);
    if (angleHoraireLocal < 0)
        angleHoraireLocal = ArrondiChiffresSignificatifs(angleHoraireLocal + 360);
    angleHoraireLocal = ArrondiChiffresSignificatifs(angleHoraireLocal * kPiAzimut / 180);

    PositionHorizontale position;
    position.angleHoraireLocalRad = angleHoraireLocal;
    const double dec = decDeg * kPiAzimut / 180;
    const double lat = latDeg * kPiAzimut / 180;
    position.declinaisonRad = dec;
    position.latitudeRad = lat;

    const double sinHc = std::sin(dec) * std::sin(lat) + std::cos(lat) * std::cos(dec) * std::cos(angleHoraireLocal);
    const double hc = ASin(sinHc);
    const double cosZ = (std::sin(dec) - std::sin(lat) * std::sin(hc)) / (std::cos(lat) * std::cos(hc));
    const float z = static_cast<float>(ACos(cosZ));

    position.hauteurDeg = hc * 180 / kPiAzimut;
    float zn = static_cast<float>(static_cast<double>(z * 180.0f) / kPiAzimut);
    if (std::sin(angleHoraireLocal) > 0)
        zn = 360.0f - zn;
    position.azimutDeg = zn;
    return position;
}

QString TexteAzimutHauteur(const PositionHorizontale& position)
{
    return TexteNombre(position.azimutDeg, 7) + QLatin1Char('X') + TexteNombre(position.hauteurDeg, 15);
}

} // namespace pelmora
