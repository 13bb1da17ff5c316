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

float HeureTUFraction(const Horloge& horloge)
{
    const TempsSysteme t = horloge.GetSystemTime();
    return static_cast<float>((t.heure + t.minute / 60.0 + t.seconde / 3600.0) / 24);
}

} // namespace pelmora
