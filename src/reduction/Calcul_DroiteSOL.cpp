#include "reduction/Calcul_DroiteSOL.h"

#include "core/LectureVisee.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionCommune.h"
#include "sun/Soleil.h"

#include <cmath>

namespace pelmora {

ResultatReduction Calcul_DroiteSOL(const Visee& visee)
{
    if (const std::optional<Refus> refus = refusSextant(visee))
        return sansDroite(*refus, true);
    // The year is taken as a 16-bit whole number; a year beyond that range
    // (only a damaged sight file can hold one) forms no date to compute for.
    const double annee = std::round(visee.lue.annee);
    if (!(annee >= -32768 && annee <= 32767))
        return sansDroite({ChampVisee::Annee, MotifRefus::DateImpossible}, true);

    ResultatReduction r;
    r.sextantLu = true;
    const float hs = static_cast<float>(visee.hsDeg);
    const float oeil = static_cast<float>(*visee.hauteurOeilM);
    const float collimation = static_cast<float>(*visee.collimationMinArc);
    r.hauteurOeilM = oeil;
    r.collimationMinArc = collimation;

    const CorrectionsHauteur<float> c = corrigeHauteur<float>(
        hs, oeil, collimation, visee.horizon, visee.bord, ParallaxeHorizontaleSoleilMinArc,
        static_cast<float>(DemiDiametreSoleilDeg));
    r.depressionDeg = c.depressionDeg;
    r.refractionDeg = c.refractionDeg;
    r.parallaxeDeg = c.parallaxeDeg;
    r.hauteurObserveeDeg = c.hauteurObserveeDeg;

    const ResultatSoleil soleil = CalculSoleil(visee.lue.jour, visee.lue.mois, static_cast<short>(annee),
                                               visee.heureViseeH, visee.latEstimeeDeg, visee.lonEstimeeDeg);
    r.declinaisonDeg = soleil.declinaisonDeg;
    r.angleHoraireLocalDeg = soleil.angleHoraireLocalDeg;
    r.angleHoraireGreenwichDeg = soleil.angleHoraireGreenwichDeg;

    const float intercept = static_cast<float>(60 * (double(c.hauteurObserveeDeg) - soleil.hauteurDeg));
    termineReduction(r, visee, TypeAstre::Soleil, -1, soleil.azimutDeg, soleil.hauteurDeg, intercept);
    return r;
}

} // namespace pelmora
