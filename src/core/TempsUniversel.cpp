#include "core/TempsUniversel.h"

#include "core/Nombres.h"

namespace pelmora {

TextesHeureTU TextesHeureTUDepuis(const TempsSysteme& temps)
{
    const QString image = QStringLiteral("00");
    TextesHeureTU textes;
    textes.temps = temps;
    textes.HeureGMT = FormatNombre(temps.heure, image) + QLatin1Char(':')
        + FormatNombre(temps.minute, image) + QLatin1Char(':') + FormatNombre(temps.seconde, image);
    textes.JourGMT = FormatNombre(temps.jour, image);
    textes.MoisGMT = FormatNombre(temps.mois, image);
    textes.AnneeGMT = FormatNombre(temps.annee, image);
    return textes;
}

TextesHeureTU LitDateHeureTU(const Horloge& horloge)
{
    return TextesHeureTUDepuis(horloge.GetSystemTime());
}

DateHeureTu dateHeureHorloge(const Horloge& horloge)
{
    const TempsSysteme t = horloge.GetSystemTime();
    return {t.annee, t.mois, t.jour, t.heure, t.minute, t.seconde};
}

float HeureTUFraction(const Horloge& horloge)
{
    return static_cast<float>(heuresTu(dateHeureHorloge(horloge)) / 24);
}

} // namespace pelmora
