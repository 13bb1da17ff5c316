#include "core/TempsSideral.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/JourJulien.h"
#include "core/Nombres.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pelmora {

double equationDesEquinoxesDeg(double nutationLongitudeDeg, double obliquiteVraieRad)
{
    return nutationLongitudeDeg * std::cos(obliquiteVraieRad);
}

double TempsSideralLocal(const DateHeureTu& instant, double lonEstDeg, double equationDesEquinoxesDeg)
{
    const double n = JoursDepuisJ2000Gregorien(instant);
    const double t = n / kJoursParSiecleJulien;
    double theta = 280.46061837 + 360.98564736629 * n + 0.000387933 * t * t - t * t * t / 38710000;
    theta = theta + equationDesEquinoxesDeg;
    theta = theta + lonEstDeg;
    return ramene0a360Inclus(theta);
}

PositionHorizontale HauteurAzimut(const DateHeureTu& instant, double adDeg, double decDeg,
                                  double latDeg, double lonEstDeg, double equationDesEquinoxesDeg)
{
    const double theta = TempsSideralLocal(instant, lonEstDeg, equationDesEquinoxesDeg);
    double angleHoraireLocal = ArrondiChiffresSignificatifs(theta - adDeg);
    if (angleHoraireLocal < 0)
        angleHoraireLocal = ArrondiChiffresSignificatifs(angleHoraireLocal + 360);
    angleHoraireLocal = ArrondiChiffresSignificatifs(angleHoraireLocal * kPiDouzeDecimales / 180);

    PositionHorizontale position;
    position.angleHoraireLocalRad = angleHoraireLocal;
    const double dec = decDeg * kPiDouzeDecimales / 180;
    const double lat = latDeg * kPiDouzeDecimales / 180;
    position.declinaisonRad = dec;
    position.latitudeRad = lat;

    const double sinHc = std::sin(dec) * std::sin(lat) + std::cos(lat) * std::cos(dec) * std::cos(angleHoraireLocal);
    const double hc = ASin(sinHc);
    const double cosZ = (std::sin(dec) - std::sin(lat) * std::sin(hc)) / (std::cos(lat) * std::cos(hc));
    const float z = static_cast<float>(ACos(cosZ));

    position.hauteurDeg = hc * 180 / kPiDouzeDecimales;
    float zn = static_cast<float>(static_cast<double>(z * 180.0f) / kPiDouzeDecimales);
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
