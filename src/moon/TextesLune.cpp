// Texts of the Moon's topocentric declination and right ascension.
#include "moon/TextesLune.h"

#include "core/Nombres.h"

#include <cmath>

namespace pelmora {

namespace {

// Whole part "00", minutes "00", seconds rounded to hundredths.
struct Sexagesimal {
    QString entier, minutes, secondes;
};

Sexagesimal decoupe(double v)
{
    const double entier = std::floor(v);
    const double m = (v - entier) * 60;
    const double s = (m - std::floor(m)) * 60;
    return {FormatNombre(entier, QStringLiteral("00")), FormatNombre(std::floor(m), QStringLiteral("00")),
            TexteNombre(std::floor(s * 100 + 0.5) / 100)};
}

} // namespace

QString TexteDecLune(double declinaisonDeg)
{
    const Sexagesimal d = decoupe(std::fabs(declinaisonDeg));
    return QStringLiteral("D = ") + (declinaisonDeg < 0 ? QLatin1Char('-') : QLatin1Char('+')) + d.entier
           + QStringLiteral("° ") + d.minutes + QStringLiteral("' ") + d.secondes + QStringLiteral("''");
}

QString TexteADLune(double ascensionDroiteH, const QString& legende)
{
    const Sexagesimal a = decoupe(ascensionDroiteH);
    return legende + a.entier + QStringLiteral(" h ") + a.minutes + QStringLiteral(" m ") + a.secondes
           + QLatin1Char('s');
}

} // namespace pelmora
