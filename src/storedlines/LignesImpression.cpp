#include "storedlines/LignesImpression.h"

#include <QLocale>
#include <cmath>

#include "core/Nombres.h"

namespace pelmora {

QString texteValeurRangee(double valeur)
{
    if (!std::isfinite(valeur))
        return {};
    QString texte = FormatNombre(valeur, QStringLiteral("0.##"));
    const QString separateur = QLocale().decimalPoint();
    if (texte.endsWith(separateur))
        texte.chop(separateur.size());
    return texte;
}

TextesRangee textesRangee(int numero, const LigneImpression& l)
{
    TextesRangee t;
    t.titre = QStringLiteral("    %1°  Droite :").arg(numero);
    t.heure = l.heure + QStringLiteral(" : ") + l.minute + QStringLiteral(" : ") + l.seconde;
    const ChampsPositionEstimee& p = l.position;
    t.latitude = p.degresLatitude + QStringLiteral("° ") + p.minutesLatitude + QLatin1Char('\'')
                 + (p.nord ? QStringLiteral(" N") : QStringLiteral(" S"));
    t.longitude = p.degresLongitude + QStringLiteral("° ") + p.minutesLongitude + QLatin1Char('\'')
                  + (p.est ? QStringLiteral(" E") : QStringLiteral(" W"));
    t.azimut = texteValeurRangee(l.droite.ZnDeg);
    t.intercept = texteValeurRangee(l.droite.InterceptMilles);
    return t;
}

void LignesImpressionEnregistrees::afficheRangee(int rangee, int numero, const LigneImpression& ligne)
{
    journal.append(QStringLiteral("affiche %1 (%2)").arg(rangee).arg(numero));
    if (rangee < 0 || rangee >= NombreRangees)
        return;
    rangees[rangee] = {true, true, numero, ligne};
}

void LignesImpressionEnregistrees::cacheRangee(int rangee)
{
    journal.append(QStringLiteral("cache %1").arg(rangee));
    if (rangee >= 0 && rangee < NombreRangees)
        rangees[rangee].visible = false;
}

void LignesImpressionEnregistrees::cacheRangees()
{
    journal.append(QStringLiteral("cache toutes"));
    for (Rangee& r : rangees)
        r.visible = false;
}

} // namespace pelmora
