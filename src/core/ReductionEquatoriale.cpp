#include "core/ReductionEquatoriale.h"

#include "core/Conversions.h"
#include "core/CorrectionsHauteur.h"
#include "core/LectureVisee.h"
#include "core/Nombres.h"
#include "core/TextesReduction.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace pelmora {

std::optional<DateHeure> instantVisee(const Visee& visee)
{
    const auto entier = [](const QString& texte) -> std::optional<int> {
        const double valeur = std::floor(LitNombreSimple(texte));
        if (valeur < -1e6 || valeur > 1e6)
            return std::nullopt;
        return static_cast<int>(valeur);
    };
    const auto jour = entier(visee.jour), mois = entier(visee.mois), annee = entier(visee.annee);
    const auto heure = entier(visee.heure), minute = entier(visee.minute), seconde = entier(visee.seconde);
    if (!jour || !mois || !annee || !heure || !minute || !seconde)
        return std::nullopt;
    if (!QDate(*annee, *mois, *jour).isValid() || !QTime(*heure, *minute, *seconde).isValid())
        return std::nullopt;
    return DateHeure{*annee, *mois, *jour, *heure, *minute, *seconde};
}

QString messageDateImpossible(const TableMessages& msg)
{
    return texteMessage(msg, MsgDateImpossible,
                        QStringLiteral("Date ou heure de la visée impossible : vérifiez le jour, le mois, "
                                       "l'année et l'heure."));
}

QString messageAstreAChoisir()
{
    return QStringLiteral("sélectionnez un astre dans la liste");
}

std::optional<DebutReduction> commenceReductionEquatoriale(const Visee& visee, const TableMessages& msg,
                                                           bool astreChoisi, ResultatReduction& resultat)
{
    if (!astreChoisi) {
        resultat.message = messageAstreAChoisir();
        return std::nullopt;
    }
    const std::optional<ReglagesLus> reglages = litReglages(visee, msg, resultat);
    if (!reglages)
        return std::nullopt;
    const std::optional<DateHeure> instant = instantVisee(visee);
    if (!instant) {
        resultat.message = messageDateImpossible(msg);
        return std::nullopt;
    }
    return DebutReduction{*reglages, *instant};
}

double hauteurObserveeEquatoriale(const ReglagesLus& reglages, const Visee& visee, const TableMessages& msg,
                                  ResultatReduction& resultat, double parallaxeHorizontaleMinArc)
{
    const CorrectionsHauteur<double> c =
        corrigeHauteur<double>(reglages.hsDeg, reglages.hauteurOeilM, reglages.collimationMinArc, visee.horizon,
                               Bord::Centre, parallaxeHorizontaleMinArc, 0.0);
    resultat.lignesDetail[0] = ligneMinutes(msg, 14, c.depressionDeg);
    resultat.lignesDetail[1] = ligneMinutes(msg, 15, c.refractionDeg);
    resultat.lignesDetail[3] = msg.MSG(17) + texteDegresMinutes(c.hauteurObserveeDeg);
    return c.hauteurObserveeDeg;
}

void termineReductionEquatoriale(ResultatReduction& resultat, const TableMessages& msg, const Visee& visee,
                                 const DateHeure& instant, double adDeg, double decDeg, double hoDeg,
                                 double equationDesEquinoxesDeg)
{
    const PositionHorizontale position = HauteurAzimut(instant, adDeg, decDeg, visee.latEstimeeDeg,
                                                       -double(visee.lonEstimeeDeg), equationDesEquinoxesDeg);
    const float zn = position.azimutDeg;
    const float hc = static_cast<float>(position.hauteurDeg);
    resultat.lignesDetail[6] = msg.MSG(33) + FormatHMS(adDeg);
    resultat.lignesDetail[7] = msg.MSG(18) + FormatDMS(position.declinaisonRad / kDegEnRad);
    resultat.lignesDetail[5] = msg.MSG(34);
    const float intercept = static_cast<float>(60 * (hoDeg - hc));
    termineReduction(resultat, msg, zn, hc, intercept, 4);
}

} // namespace pelmora
