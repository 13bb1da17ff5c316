#include "core/LectureVisee.h"

#include "core/ControleChamps.h"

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

// The refusal of one field by its reading and bounds (core/ControleChamps.h),
// or none when it holds a value they accept. An empty field is refused
// unless VidePermis (the seconds field with no character at all is 00).
std::optional<Refus> refusDuChamp(ChampVisee champ, const QString& texte, bool horizonNormal, UniteFraction unite,
                                  bool videPermis)
{
    const BornesChamp bornes = BornesDe(champ, horizonNormal, unite);
    // The seconds field alone reads 00 when it holds nothing at all.
    if (TexteVide(texte) && !(champ == ChampVisee::FractionSextant && texte.isEmpty())) {
        if (videPermis)
            return std::nullopt;
        return Refus{champ, MotifRefus::ChampVide, bornes.minimum, bornes.maximum, texte};
    }
    if (ValeurChamp(champ, texte, horizonNormal, unite))
        return std::nullopt;
    // The seconds field as the reading takes it: one digit is the tens.
    const bool dizaines = champ == ChampVisee::FractionSextant && texte.size() == 1;
    return Refus{champ, MotifRefus::ValeurRefusee, bornes.minimum, bornes.maximum,
                 dizaines ? texte + QLatin1Char('0') : texte};
}

QString deuxChiffres(double valeur)
{
    return QStringLiteral("%1").arg(static_cast<int>(valeur), 2, 10, QLatin1Char('0'));
}

// Degrees, minutes and the sextant's fraction, each accepted, that together
// pass MaximumDeg: the first of the minutes and the fraction that is not 0
// is named, with the angle as the navigator reads it (90° 59', 90° 00' 30'',
// 90° 00.50' in hundredths).
std::optional<Refus> refusAngle(double degres, double minutes, std::optional<double> fraction, UniteFraction unite,
                                int maximumDeg, ChampVisee champMinutes)
{
    const double fractionMinArc =
        !fraction ? 0.0 : unite == UniteFraction::Secondes ? *fraction / 60 : *fraction / 100;
    if (degres + (minutes + fractionMinArc) / 60 <= maximumDeg)
        return std::nullopt;
    QString angle = QString::number(static_cast<int>(degres)) + QStringLiteral("° ") + deuxChiffres(minutes);
    if (fraction && unite == UniteFraction::Centiemes)
        angle += QLatin1Char('.') + deuxChiffres(*fraction) + QLatin1Char('\'');
    else if (fraction)
        angle += QStringLiteral("' ") + deuxChiffres(*fraction) + QStringLiteral("''");
    else
        angle += QLatin1Char('\'');
    const ChampVisee champ = minutes > 0 || !fraction ? champMinutes : ChampVisee::FractionSextant;
    return Refus{champ, MotifRefus::AngleHorsLimite, 0, maximumDeg, angle};
}

// The first field at fault, in the navigator's order: each field by its
// reading and bounds, then what only fields together can tell (a date that
// exists, a latitude, a longitude and a sextant reading within their limit
// with their minutes). With VidePermis, an empty field passes, and so does
// whatever it belongs to.
std::optional<Refus> refusDesChamps(const ChampsVisee& c, bool videPermis)
{
    const bool horizonNormal = c.horizon == Horizon::Normal;
    const auto lu = [](const QString& texte, ChampVisee champ) { return LectureChamp(champ, texte); };
    const auto remplis = [](std::initializer_list<const QString*> textes) {
        for (const QString* t : textes)
            if (TexteVide(*t))
                return false;
        return true;
    };
    // No sextant reading at all (degrees and minutes empty, the seconds
    // empty or 0): a position noted before the reading, refused as a
    // reading of 0 is, once every other field has passed.
    const bool sansLecture = TexteVide(c.degresSextant) && TexteVide(c.minutesSextant) &&
                             LectureChamp(ChampVisee::FractionSextant, c.fractionSextant) == 0.0;
    for (const auto& [champ, texte] : textesDesChamps(c)) {
        const bool champSextant = champ == ChampVisee::DegresSextant || champ == ChampVisee::MinutesSextant;
        if (auto refus = refusDuChamp(champ, *texte, horizonNormal, c.unite, videPermis || (champSextant && sansLecture)))
            return refus;
        std::optional<Refus> ensemble;
        switch (champ) {
        case ChampVisee::Annee:
            if (remplis({&c.jour, &c.mois, &c.annee})) {
                const QDate date(static_cast<int>(*lu(c.annee, ChampVisee::Annee)),
                                 static_cast<int>(*lu(c.mois, ChampVisee::Mois)),
                                 static_cast<int>(*lu(c.jour, ChampVisee::Jour)));
                if (!date.isValid())
                    ensemble = Refus{ChampVisee::Jour, MotifRefus::DateInexistante, 0, 0,
                                     c.jour.trimmed() + QLatin1Char('/') + c.mois.trimmed() + QLatin1Char('/') +
                                         c.annee.trimmed()};
            }
            break;
        case ChampVisee::LatitudeMin:
            if (remplis({&c.degresLatitude, &c.minutesLatitude}))
                ensemble = refusAngle(*lu(c.degresLatitude, ChampVisee::LatitudeDeg),
                                      *lu(c.minutesLatitude, ChampVisee::LatitudeMin), std::nullopt, c.unite,
                                      BornesDe(ChampVisee::LatitudeDeg).maximum, ChampVisee::LatitudeMin);
            break;
        case ChampVisee::LongitudeMin:
            if (remplis({&c.degresLongitude, &c.minutesLongitude}))
                ensemble = refusAngle(*lu(c.degresLongitude, ChampVisee::LongitudeDeg),
                                      *lu(c.minutesLongitude, ChampVisee::LongitudeMin), std::nullopt, c.unite,
                                      BornesDe(ChampVisee::LongitudeDeg).maximum, ChampVisee::LongitudeMin);
            break;
        case ChampVisee::FractionSextant:
            if (remplis({&c.degresSextant, &c.minutesSextant}))
                ensemble = refusAngle(*lu(c.degresSextant, ChampVisee::DegresSextant),
                                      *lu(c.minutesSextant, ChampVisee::MinutesSextant),
                                      lu(c.fractionSextant, ChampVisee::FractionSextant), c.unite,
                                      BornesDe(ChampVisee::DegresSextant, horizonNormal).maximum,
                                      ChampVisee::MinutesSextant);
            break;
        default:
            break;
        }
        if (ensemble)
            return ensemble;
    }
    return std::nullopt;
}

} // namespace

Visee LitVisee(const ChampsVisee& c)
{
    // Each field by its one reading; a field that holds no value counts 0
    // here, and the sight is refused below.
    const auto lu = [](ChampVisee champ, const QString& texte) { return LectureChamp(champ, texte).value_or(0.0); };
    const std::optional<double> jour = LectureChamp(ChampVisee::Jour, c.jour),
                                mois = LectureChamp(ChampVisee::Mois, c.mois),
                                annee = LectureChamp(ChampVisee::Annee, c.annee),
                                heure = LectureChamp(ChampVisee::Heure, c.heure),
                                minute = LectureChamp(ChampVisee::Minute, c.minute),
                                seconde = LectureChamp(ChampVisee::Seconde, c.seconde);
    Visee v;
    v.lue = {jour.value_or(0.0),  mois.value_or(0.0),   annee.value_or(0.0),
             heure.value_or(0.0), minute.value_or(0.0), seconde.value_or(0.0)};
    v.heureViseeH = (v.lue.heure / 24 + v.lue.minute / 1440 + v.lue.seconde / 86400) * 24;
    if (jour && mois && annee && heure && minute && seconde)
        v.instant = instantCalendaire(v.lue);

    double lat = lu(ChampVisee::LatitudeDeg, c.degresLatitude) + lu(ChampVisee::LatitudeMin, c.minutesLatitude) / 60;
    if (c.sud)
        lat = -lat;
    double lon =
        lu(ChampVisee::LongitudeDeg, c.degresLongitude) + lu(ChampVisee::LongitudeMin, c.minutesLongitude) / 60;
    if (c.est)
        lon = -lon;
    v.latEstimeeDeg = static_cast<float>(lat);
    v.lonEstimeeDeg = static_cast<float>(lon);

    const double degres = lu(ChampVisee::DegresSextant, c.degresSextant);
    const double minutes = lu(ChampVisee::MinutesSextant, c.minutesSextant);
    v.degresMinutesNuls = degres == 0 && minutes == 0;
    if (c.fractionSextant.size() == 1)
        v.texteFraction = c.fractionSextant + QLatin1Char('0');
    else
        v.texteFraction = c.fractionSextant.isEmpty() ? QStringLiteral("00") : c.fractionSextant;
    const double fraction = lu(ChampVisee::FractionSextant, c.fractionSextant);
    const bool secondes = c.unite == UniteFraction::Secondes;
    v.fractionEnRouge = secondes && fraction > 60;
    v.hsDeg = secondes ? degres + minutes / 60 + fraction / 60 / 60 : degres + minutes / 60 + fraction / 100 / 60;
    v.hauteurOeilM = LectureChamp(ChampVisee::HauteurOeil, c.hauteurOeil);
    v.collimationMinArc = LectureChamp(ChampVisee::Collimation, c.collimation);

    v.horizon = c.horizon;
    v.bord = c.bord;
    v.type = c.type;
    v.etoile = c.etoile;
    v.indexPlanete = c.indexPlanete;

    v.refus = refusDesChamps(c, false);
    if (!v.refus && v.hsDeg == 0) {
        v.refus = Refus{ChampVisee::DegresSextant, MotifRefus::LectureNulle};
        v.refus->lectureVide = TexteVide(c.degresSextant) && TexteVide(c.minutesSextant);
    }
    return v;
}

std::optional<Refus> refusDesValeurs(const ChampsVisee& champs)
{
    return refusDesChamps(champs, true);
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
