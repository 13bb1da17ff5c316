#include "reduction/TextesRefus.h"

#include "core/ControleChamps.h"
#include "reduction/TextesReduction.h"

#include <QStringList>
#include <cmath>

namespace pelmora {

QString texteMontre(const QString& texte)
{
    constexpr int LongueurTexteMontre = 20;
    const QString t = texte.trimmed();
    return t.size() > LongueurTexteMontre ? t.left(LongueurTexteMontre) + QChar(0x2026) : t;
}

QString nomChamp(ChampVisee champ, const TableMessages& msg)
{
    const auto index = static_cast<qsizetype>(champ);
    // A language file whose list is short or has a gap: the program's own
    // name in the interface language.
    for (const QString& liste : {msg.MSG(MsgNomsChamps), TexteIntegre(MsgNomsChamps, msg.langue()).value_or(QString())}) {
        const QStringList noms = liste.split(QLatin1Char('|'));
        if (index < noms.size() && !noms[index].trimmed().isEmpty())
            return noms[index].trimmed();
    }
    return {};
}

QString texteRefus(const Refus& refus, const TableMessages& msg)
{
    const QString nom = nomChamp(refus.champ, msg);
    const QString minimum = QString::number(refus.minimum), maximum = QString::number(refus.maximum);
    switch (refus.motif) {
    case MotifRefus::ChampVide:
        return msg.MSG(MsgChampVide).arg(nom, minimum, maximum);
    case MotifRefus::ValeurRefusee: {
        QString texte = msg.MSG(MsgValeurRefusee).arg(nom, texteMontre(refus.texte), minimum, maximum);
        if (FractionDansChampEntier(refus.champ, refus.texte)) {
            texte += QLatin1Char(' ') + msg.MSG(MsgNombreEntier);
            if (refus.champ == ChampVisee::MinutesSextant)
                texte += QLatin1Char(' ') + msg.MSG(MsgDixiemesSextant);
        }
        return texte;
    }
    case MotifRefus::DateInexistante:
        return msg.MSG(MsgDateInexistante).arg(texteMontre(refus.texte));
    case MotifRefus::AngleHorsLimite:
        return msg.MSG(MsgAngleHorsLimite).arg(nom, texteMontre(refus.texte), maximum);
    case MotifRefus::LectureNulle:
        return msg.MSG(refus.lectureVide ? MsgLectureVide : MsgLectureNulle);
    case MotifRefus::DateImpossible:
        return msg.MSG(MsgDateImpossible);
    case MotifRefus::AstreAChoisir:
        return msg.MSG(MsgAstreAChoisir);
    case MotifRefus::PositionIncalculable:
        return msg.MSG(MsgPositionIncalculable);
    }
    return {};
}

QString texteAstreSousHorizon(double hcDeg, const TableMessages& msg)
{
    const QString hauteur = (hcDeg < 0 ? QStringLiteral("-") : QString()) + texteDegresMinutes(std::fabs(hcDeg));
    return msg.MSG(MsgAstreSousHorizon).arg(hauteur);
}

} // namespace pelmora
