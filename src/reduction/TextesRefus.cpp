#include "reduction/TextesRefus.h"

#include "reduction/TextesReduction.h"

#include <QStringList>
#include <cmath>

namespace pelmora {

namespace {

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
    case MotifRefus::ValeurRefusee:
        return msg.MSG(MsgValeurRefusee).arg(nom, texteMontre(refus.texte), minimum, maximum);
    case MotifRefus::DateInexistante:
        return msg.MSG(MsgDateInexistante).arg(texteMontre(refus.texte));
    case MotifRefus::AngleHorsLimite:
        return msg.MSG(MsgAngleHorsLimite).arg(nom, texteMontre(refus.texte), maximum);
    case MotifRefus::LectureNulle:
        return msg.MSG(MsgLectureNulle);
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
