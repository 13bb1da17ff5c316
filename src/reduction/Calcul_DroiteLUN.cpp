#include "reduction/Calcul_DroiteLUN.h"

#include "core/JourJulien.h"
#include "core/LectureVisee.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionCommune.h"

namespace pelmora {

ResultatReduction Calcul_DroiteLUN(const Visee& visee)
{
    if (const std::optional<Refus> refus = refusSextant(visee))
        return sansDroite(*refus, true);

    const PositionLune lune = CalculLune(JourJulienLune(visee.lue));
    const HauteurAzimutLuneResultat vue = HauteurAzimutLune(lune, visee.latEstimeeDeg, -visee.lonEstimeeDeg);
    const float hc = vue.HcLuneDeg;
    const float zn = vue.ZnLuneDeg;

    ResultatReduction r;
    r.sextantLu = true;
    const float collimation = static_cast<float>(*visee.collimationMinArc);
    r.collimationMinArc = collimation;
    const CorrectionsHauteur<double> c =
        corrigeHauteur<double>(visee.hsDeg, *visee.hauteurOeilM, collimation, visee.horizon, visee.bord, 0.0,
                               vue.demiDiametreLuneMinArc / 60.0);
    r.depressionDeg = c.depressionDeg;
    r.refractionDeg = c.refractionDeg;
    r.hauteurObserveeDeg = c.hauteurObserveeDeg;
    r.demiDiametreMinArc = vue.demiDiametreLuneMinArc;
    r.declinaisonDeg = vue.declinaisonDeg;
    r.ascensionDroiteH = vue.ascensionDroiteH;

    const float intercept = static_cast<float>(60 * (c.hauteurObserveeDeg - hc));
    termineReduction(r, visee, TypeAstre::Lune, -1, zn, hc, intercept);
    return r;
}

} // namespace pelmora
