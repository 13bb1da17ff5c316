#include "reduction/TextesRefus.h"

#include "reduction/TextesReduction.h"

#include <QStringList>
#include <cmath>

namespace pelmora {

namespace {

// The French names, for an entry the language file leaves empty or short.
const char* const NomsFrancais[] = {
    "Jour", "Mois", "Année", "Heure", "Minutes", "Secondes", "Latitude (degrés)", "Latitude (minutes)",
    "Longitude (degrés)", "Longitude (minutes)", "Hauteur de l'oeil (mètres)", "Collimation (minutes)",
    "Hauteur lue (degrés)", "Hauteur lue (minutes)", "Hauteur lue (secondes ou centièmes)", "Astre",
};

constexpr int LongueurTexteMontre = 20;

QString texteMontre(const QString& texte)
{
    const QString t = texte.trimmed();
    return t.size() > LongueurTexteMontre ? t.left(LongueurTexteMontre) + QChar(0x2026) : t;
}

} // namespace

QString nomChamp(ChampVisee champ, const TableMessages& msg)
{
    const auto index = static_cast<qsizetype>(champ);
    const QStringList noms = msg.MSG(MsgNomsChamps).split(QLatin1Char('|'));
    if (index < noms.size() && !noms[index].trimmed().isEmpty())
        return noms[index].trimmed();
    return index < static_cast<qsizetype>(std::size(NomsFrancais)) ? QString::fromUtf8(NomsFrancais[index])
                                                                    : QString();
}

QString texteRefus(const Refus& refus, const TableMessages& msg)
{
    const QString nom = nomChamp(refus.champ, msg);
    const QString minimum = QString::number(refus.minimum), maximum = QString::number(refus.maximum);
    switch (refus.motif) {
    case MotifRefus::ChampVide:
        return texteMessage(msg, MsgChampVide,
                            QStringLiteral("%1 : le champ est vide. Tapez une valeur de %2 à %3."))
            .arg(nom, minimum, maximum);
    case MotifRefus::ValeurRefusee:
        return texteMessage(msg, MsgValeurRefusee,
                            QStringLiteral("%1 : « %2 » n'est pas accepté. Tapez une valeur de %3 à %4."))
            .arg(nom, texteMontre(refus.texte), minimum, maximum);
    case MotifRefus::DateInexistante:
        return texteMessage(msg, MsgDateInexistante,
                            QStringLiteral("La date %1 n'existe pas : vérifiez le jour, le mois et l'année."))
            .arg(texteMontre(refus.texte));
    case MotifRefus::LectureNulle:
        return texteMessage(msg, MsgLectureNulle,
                            QStringLiteral("La hauteur lue au sextant est nulle : tapez-la avant le calcul."));
    case MotifRefus::DateImpossible:
        return texteMessage(msg, MsgDateImpossible,
                            QStringLiteral("Date ou heure de la visée impossible : vérifiez le jour, le mois, "
                                           "l'année et l'heure."));
    case MotifRefus::AstreAChoisir:
        return texteMessage(msg, MsgAstreAChoisir, QStringLiteral("sélectionnez un astre dans la liste"));
    case MotifRefus::PositionIncalculable:
        return texteMessage(msg, MsgPositionIncalculable,
                            QStringLiteral("La position de la planète ne peut pas être calculée pour cette date."));
    }
    return {};
}

QString texteAstreSousHorizon(double hcDeg, const TableMessages& msg)
{
    const QString hauteur = (hcDeg < 0 ? QStringLiteral("-") : QString()) + texteDegresMinutes(std::fabs(hcDeg));
    return texteMessage(msg, MsgAstreSousHorizon,
                        QStringLiteral("Hauteur calculée %1 : à cette heure et en ce lieu, l'astre était sous "
                                       "l'horizon. La droite est tracée, mais un champ est sans doute faux : "
                                       "vérifiez l'heure, la date et la position estimée."))
        .arg(hauteur);
}

} // namespace pelmora
