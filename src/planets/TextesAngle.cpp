// Sexagesimal angle texts, decimal logarithm and AU to km.
#include "planets/TextesAngle.h"

#include "core/Constantes.h"
#include "core/Nombres.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pelmora {

namespace {

// True when x, written with 15 significant digits, reads exactly 60.
bool litSoixante(double x)
{
    return ArrondiChiffresSignificatifs(x) == 60.0;
}

} // namespace

QString FormatAngle(double valeurDeg, const QString& mode, bool signe)
{
    double a = valeurDeg;
    QString texteSigne = a >= 0 ? QStringLiteral("+") : QStringLiteral("-");
    if (a >= 0 && !signe)
        texteSigne.clear();
    a = std::fabs(a);
    const bool dms = mode.trimmed().toUpper() == QLatin1String("DMS");

    double x = dms ? a * 3600.0 : a * 240.0;
    double premier = std::floor(x / 3600.0);
    x -= premier * 3600.0;
    double minutes = std::floor(x / 60.0);
    double secondes = x - minutes * 60.0;
    if (litSoixante(secondes)) {
        minutes += 1.0;
        secondes = 0.0;
    }
    if (minutes == 60.0) {
        premier += 1.0;
        minutes = 0.0;
    }

    QString texte = texteSigne;
    if (dms) {
        texte += FormatNombre(premier, QStringLiteral("#0")) + QStringLiteral("° ")
                 + FormatNombre(minutes, QStringLiteral("0#")) + QStringLiteral("' ")
                 + FormatNombre(secondes, QStringLiteral("0#.0")) + QLatin1Char('"');
    } else {
        texte += FormatNombre(premier, QStringLiteral("0#")) + QStringLiteral("h ")
                 + FormatNombre(minutes, QStringLiteral("0#")) + QStringLiteral("m ")
                 + FormatNombre(secondes, QStringLiteral("0#.0")) + QLatin1Char('s');
    }
    texte = texte.trimmed();
    return (QString(16, QLatin1Char(' ')) + texte).right(16);
}

double Log10(double x)
{
    return std::log(x) / 2.30258509299405;
}

double UAenKm(double distanceUA)
{
    return distanceUA * kKmParUA;
}

} // namespace pelmora
