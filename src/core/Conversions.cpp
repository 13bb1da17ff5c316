#include "core/Conversions.h"

#include "core/Nombres.h"

#include <cmath>

namespace pelmora {

double HeuresEnDegres(double heuresH, double minutes, double secondesS)
{
    return (heuresH + minutes / 60 + secondesS / 3600) * 15;
}

double DMSEnDegres(double degres, double minutes, double secondes)
{
    if (std::signbit(degres))
        return -(std::fabs(degres) + minutes / 60 + secondes / 3600);
    return degres + minutes / 60 + secondes / 3600;
}

double DMSEnDegres(const QString& degres, double minutes, double secondes)
{
    const double valeur = std::fabs(LitNombreSimple(degres));
    const bool negatif = degres.trimmed().startsWith(QLatin1Char('-'));
    return DMSEnDegres(negatif ? -valeur : valeur, minutes, secondes);
}

double DegresEnHeures(double xDeg)
{
    return xDeg * 24 / 360;
}

DegresMinutes DegresMinutesArrondis(double xDeg)
{
    const double absolu = std::fabs(xDeg);
    DegresMinutes dm{std::trunc(absolu), 0.0};
    dm.minutes = std::round((absolu - dm.degres) * 60);
    if (dm.minutes >= 60) {
        dm.degres += 1;
        dm.minutes = 0;
    }
    return dm;
}

namespace {

// Degrees (or hours), minutes and seconds of an angle, split before any
// rounding; every field carries the sign of the angle.
QString texteSexagesimal(double x, const char* uniteD, const char* uniteM, const char* uniteS)
{
    double a = std::fabs(x);
    double d = std::floor(a);
    a = (a - d) * 60;
    double m = std::floor(a);
    double s = (a - m) * 60;
    if (x < 0) {
        d = -d;
        m = -m;
        s = -s;
    }
    const QString image = QStringLiteral("00");
    return FormatNombre(d, image) + QString::fromUtf8(uniteD) + FormatNombre(m, image)
        + QString::fromUtf8(uniteM) + FormatNombre(s, image) + QString::fromUtf8(uniteS);
}

} // namespace

QString FormatDMS(double xDeg)
{
    return texteSexagesimal(xDeg, "\u00B0", "'", "''");
}

QString FormatHMS(double xDeg)
{
    return texteSexagesimal(DegresEnHeures(xDeg), "h", "m", "s");
}

} // namespace pelmora
