#include "core/LectureVisee.h"

#include "core/ControleChamps.h"
#include "core/Nombres.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace pelmora {

namespace {

// The calendar instant of the date and time fields as read, or none.
std::optional<DateHeureTu> instantCalendaire(const DateHeureLue& lue)
{
    const auto entier = [](double lu) -> std::optional<int> {
        const double valeur = std::floor(lu);
        if (valeur < -1e6 || valeur > 1e6)
            return std::nullopt;
        return static_cast<int>(valeur);
    };
    const auto jour = entier(lue.jour), mois = entier(lue.mois), annee = entier(lue.annee);
    const auto heure = entier(lue.heure), minute = entier(lue.minute), seconde = entier(lue.seconde);
    if (!jour || !mois || !annee || !heure || !minute || !seconde)
        return std::nullopt;
    if (!QDate(*annee, *mois, *jour).isValid() || !QTime(*heure, *minute, *seconde).isValid())
        return std::nullopt;
    return DateHeureTu{*annee, *mois, *jour, *heure, *minute, *seconde};
}

// The refusal of one field, or none when it holds a value its bounds accept.
// A date field by the plain reading and whole; any other by the reading of
// its check on leaving.
std::optional<Refus> refusDuChamp(ChampVisee champ, const QString& texte, const BornesChamp& bornes)
{
    Refus refus{champ, MotifRefus::ValeurRefusee, bornes.minimum, bornes.maximum, texte};
    if (texte.trimmed().isEmpty()) {
        refus.motif = MotifRefus::ChampVide;
        return refus;
    }
    const bool date = champ == ChampVisee::Jour || champ == ChampVisee::Mois || champ == ChampVisee::Annee;
    if (date) {
        const std::optional<double> v = NombreSimple(texte);
        if (!v || *v != std::floor(*v) || *v < bornes.minimum || *v > bornes.maximum)
            return refus;
        return std::nullopt;
    }
    if (!ValeurAcceptee(texte, bornes))
        return refus;
    return std::nullopt;
}

// The first field at fault, in the navigator's order; Lue holds the fields'
// plain readings.
std::optional<Refus> refusDesChamps(const ChampsVisee& c, const DateHeureLue& lue, const QString& texteFraction)
{
    const bool horizonNormal = c.horizon == Horizon::Normal;
    const std::pair<ChampVisee, const QString*> champs[] = {
        {ChampVisee::Jour, &c.jour},
        {ChampVisee::Mois, &c.mois},
        {ChampVisee::Annee, &c.annee},
        {ChampVisee::Heure, &c.heure},
        {ChampVisee::Minute, &c.minute},
        {ChampVisee::Seconde, &c.seconde},
        {ChampVisee::LatitudeDeg, &c.degresLatitude},
        {ChampVisee::LatitudeMin, &c.minutesLatitude},
        {ChampVisee::LongitudeDeg, &c.degresLongitude},
        {ChampVisee::LongitudeMin, &c.minutesLongitude},
        {ChampVisee::HauteurOeil, &c.hauteurOeil},
        {ChampVisee::Collimation, &c.collimation},
        {ChampVisee::DegresSextant, &c.degresSextant},
        {ChampVisee::MinutesSextant, &c.minutesSextant},
        {ChampVisee::FractionSextant, &texteFraction},
    };
    for (const auto& [champ, texte] : champs) {
        if (auto refus = refusDuChamp(champ, *texte, BornesDe(champ, horizonNormal, c.unite)))
            return refus;
        // The date as a whole, once its three fields are each accepted.
        if (champ == ChampVisee::Annee) {
            const QDate date(static_cast<int>(lue.annee), static_cast<int>(lue.mois), static_cast<int>(lue.jour));
            if (!date.isValid())
                return Refus{ChampVisee::Jour, MotifRefus::DateInexistante, 0, 0,
                             c.jour.trimmed() + QLatin1Char('/') + c.mois.trimmed() + QLatin1Char('/') +
                                 c.annee.trimmed()};
        }
    }
    return std::nullopt;
}

} // namespace

Visee LitVisee(const ChampsVisee& c)
{
    Visee v;
    v.lue = {LitNombreSimple(c.jour), LitNombreSimple(c.mois), LitNombreSimple(c.annee),
             LitNombreSimple(c.heure), LitNombreSimple(c.minute), LitNombreSimple(c.seconde)};
    v.heureViseeH = (v.lue.heure / 24 + v.lue.minute / 1440 + v.lue.seconde / 86400) * 24;
    v.instant = instantCalendaire(v.lue);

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
    v.hauteurOeilM = LitNombreSouple(c.hauteurOeil);
    v.collimationMinArc = LitNombreSouple(c.collimation);

    v.horizon = c.horizon;
    v.bord = c.bord;
    v.type = c.type;
    v.etoile = c.etoile;
    v.indexPlanete = c.indexPlanete;

    v.refus = refusDesChamps(c, v.lue, v.texteFraction);
    if (!v.refus && v.hsDeg == 0)
        v.refus = Refus{ChampVisee::DegresSextant, MotifRefus::LectureNulle};
    return v;
}

std::optional<Refus> refusSextant(const Visee& visee)
{
    if (visee.refus)
        return visee.refus;
    if (visee.hsDeg == 0)
        return Refus{ChampVisee::DegresSextant, MotifRefus::LectureNulle};
    for (const auto& [champ, valeur] : {std::pair{ChampVisee::HauteurOeil, &visee.hauteurOeilM},
                                        std::pair{ChampVisee::Collimation, &visee.collimationMinArc}})
        if (!*valeur) {
            const BornesChamp bornes = BornesDe(champ);
            return Refus{champ, MotifRefus::ValeurRefusee, bornes.minimum, bornes.maximum};
        }
    return std::nullopt;
}

} // namespace pelmora
