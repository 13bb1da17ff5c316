#include "reduction/ReductionCommune.h"

#include "core/LectureVisee.h"
#include "reduction/TextesReduction.h"

namespace pelmora {

std::optional<ReglagesLus> litReglages(const Visee& visee, const TableMessages& msg,
                                       ResultatReduction& resultat)
{
    const LectureSextant sextant = litSextant(visee);
    resultat.texteFraction = sextant.texteFraction;
    resultat.fractionEnRouge = sextant.fractionEnRouge;
    if (sextant.hsDeg == 0)
        return std::nullopt;

    const std::optional<double> oeil = litReglageSextant(visee.hauteurOeil);
    if (!oeil) {
        resultat.message = texteMessage(msg, MsgHauteurOeilIllisible,
                                        QStringLiteral("Hauteur de l'oeil illisible : tapez un nombre de mètres, "
                                                       "par exemple 2,5."));
        return std::nullopt;
    }
    const std::optional<double> collimation = litReglageSextant(visee.collimation);
    if (!collimation) {
        resultat.message = texteMessage(msg, MsgCollimationIllisible,
                                        QStringLiteral("Collimation illisible : tapez un nombre de minutes d'arc, "
                                                       "par exemple -1,5."));
        return std::nullopt;
    }
    return ReglagesLus{sextant.hsDeg, *oeil, *collimation};
}

QString ligneMinutes(const TableMessages& msg, int n, double valeurDeg)
{
    return msg.MSG(n) + texteCorrectionMinutes(valeurDeg);
}

void termineReduction(ResultatReduction& resultat, const TableMessages& msg, float znDeg, double hcDeg,
                      float interceptMilles, int ligneHc)
{
    resultat.droite = true;
    resultat.ZnDeg = znDeg;
    resultat.HcDeg = static_cast<float>(hcDeg);
    resultat.InterceptMilles = interceptMilles;
    resultat.infoBulleHauteur = infoBulleHauteurCalculee(hcDeg);
    resultat.lignesDetail[ligneHc] = msg.MSG(19) + texteHauteurCalculeeSignee(hcDeg);
    resultat.affichageIntercept = texteAffichageIntercept(interceptMilles);
    resultat.affichageAzimut = texteAffichageAzimut(znDeg);
}

} // namespace pelmora
