#include "core/LectureVisee.h"

#include "core/Nombres.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace pelmora {

namespace {

// The calendar instant of the date and time fields, or none.
std::optional<DateHeureTu> instantCalendaire(const ChampsVisee& c)
{
    const auto entier = [](const QString& texte) -> std::optional<int> {
        const double valeur = std::floor(LitNombreSimple(texte));
        if (valeur < -1e6 || valeur > 1e6)
            return std::nullopt;
        return static_cast<int>(valeur);
    };
    const auto jour = entier(c.jour), mois = entier(c.mois), annee = entier(c.annee);
    const auto heure = entier(c.heure), minute = entier(c.minute), seconde = entier(c.seconde);
    if (!jour || !mois || !annee || !heure || !minute || !seconde)
        return std::nullopt;
    if (!QDate(*annee, *mois, *jour).isValid() || !QTime(*heure, *minute, *seconde).isValid())
        return std::nullopt;
    return DateHeureTu{*annee, *mois, *jour, *heure, *minute, *seconde};
}

} // namespace

std::optional<double> litReglageSextant(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return 0.0;
    return LitNombreSouple(texte);
}

Visee LitVisee(const ChampsVisee& c)
{
    Visee v;
    v.lue = {LitNombreSimple(c.jour), LitNombreSimple(c.mois), LitNombreSimple(c.annee),
             LitNombreSimple(c.heure), LitNombreSimple(c.minute), LitNombreSimple(c.seconde)};
    v.heureViseeH = (v.lue.heure / 24 + v.lue.minute / 1440 + v.lue.seconde / 86400) * 24;
    v.instant = instantCalendaire(c);

    double lat = LitNombreSimple(c.degresLatitude) + LitNombreSimple(c.minutesLatitude) / 60;
    if (c.sud)
        lat = -lat;
    double lon = LitNombreSimple(c.degresLongitude) + LitNombreSimple(c.minutesLongitude) / 60;
    if (c.est)
        lon = -lon;
    v.latEstimeeDeg = static_cast<float>(lat);
    v.lonEstimeeDeg = static_cast<float>(lon);

    const double degres = LitNombreSimple(c.degresSextant);
    const double minutes = LitNombreSimple(c.minutesSextant);
    v.degresMinutesNuls = degres == 0 && minutes == 0;
    if (c.fractionSextant.size() == 1)
        v.texteFraction = c.fractionSextant + QLatin1Char('0');
    else
        v.texteFraction = c.fractionSextant.isEmpty() ? QStringLiteral("00") : c.fractionSextant;
    const double fraction = LitNombreSimple(v.texteFraction);
    const bool secondes = c.unite == UniteFraction::Secondes;
    v.fractionEnRouge = secondes && fraction > 60;
    v.hsDeg = secondes ? degres + minutes / 60 + fraction / 60 / 60 : degres + minutes / 60 + fraction / 100 / 60;
    v.hauteurOeilM = litReglageSextant(c.hauteurOeil);
    v.collimationMinArc = litReglageSextant(c.collimation);

    v.horizon = c.horizon;
    v.bord = c.bord;
    v.type = c.type;
    v.etoile = c.etoile;
    v.indexPlanete = c.indexPlanete;
    return v;
}

std::optional<Refus> refusSextant(const Visee& visee)
{
    if (visee.hsDeg == 0)
        return Refus{ChampVisee::DegresSextant, MotifRefus::LectureNulle};
    if (!visee.hauteurOeilM)
        return Refus{ChampVisee::HauteurOeil, MotifRefus::HauteurOeilIllisible};
    if (!visee.collimationMinArc)
        return Refus{ChampVisee::Collimation, MotifRefus::CollimationIllisible};
    return std::nullopt;
}

} // namespace pelmora
