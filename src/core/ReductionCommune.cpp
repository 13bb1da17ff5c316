#include "core/ReductionCommune.h"

#include "core/LectureVisee.h"
#include "core/TextesReduction.h"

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
        resultat.message = msg.MSG(MsgHauteurOeilIllisible);
        return std::nullopt;
    }
    const std::optional<double> collimation = litReglageSextant(visee.collimation);
    if (!collimation) {
        resultat.message = msg.MSG(MsgCollimationIllisible);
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
