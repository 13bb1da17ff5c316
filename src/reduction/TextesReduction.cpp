#include "reduction/TextesReduction.h"

#include "core/Nombres.h"

#include <cmath>

namespace pelmora {

QString texteCorrectionMinutes(double correctionDeg)
{
    return FormatNombre(correctionDeg * 60, QStringLiteral("00.00")) + QStringLiteral(" '");
}

QString texteDegresMinutes(double angleDeg)
{
    const double degres = std::floor(angleDeg);
    const double minutes = std::floor((angleDeg - degres) * 60);
    return TexteNombre(degres) + QStringLiteral("° ") + TexteNombre(minutes) + QStringLiteral("'");
}

QString texteHauteurCalculeeSignee(double hcDeg)
{
    return (hcDeg < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + texteDegresMinutes(std::fabs(hcDeg));
}

QString infoBulleHauteurCalculee(double hcDeg)
{
    return QStringLiteral("He =  ") + texteDegresMinutes(hcDeg);
}

QString texteAffichageIntercept(double interceptMilles)
{
    return FormatNombre(interceptMilles, QStringLiteral("#0.0#"));
}

QString texteAffichageAzimut(double znDeg)
{
    return FormatNombre(znDeg, QStringLiteral("##0.0#"));
}

} // namespace pelmora
