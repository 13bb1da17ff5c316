#include "reduction/Calcul_DroiteSOL.h"

#include "core/Conversions.h"
#include "reduction/CorrectionsHauteur.h"
#include "core/Nombres.h"
#include "reduction/ReductionCommune.h"
#include "reduction/ReductionEquatoriale.h"
#include "sun/Soleil.h"
#include "reduction/TextesReduction.h"

#include <cmath>

namespace pelmora {

ResultatReduction Calcul_DroiteSOL(const Visee& visee, const TableMessages& msg)
{
    ResultatReduction r;
    const std::optional<ReglagesLus> reglages = litReglages(visee, msg, r);
    if (!reglages)
        return r;
    // The year is taken as a 16-bit whole number; a year beyond that range
    // (only a damaged sight file can hold one) forms no date to compute for.
    const double annee = std::round(LitNombreSimple(visee.annee));
    if (!(annee >= -32768 && annee <= 32767)) {
        r.message = messageDateImpossible(msg);
        return r;
    }
    const float hs = static_cast<float>(reglages->hsDeg);
    const float oeil = static_cast<float>(reglages->hauteurOeilM);
    const float collimation = static_cast<float>(reglages->collimationMinArc);
    r.texteCollimation = TexteNombre(collimation, 7);
    r.texteHauteurOeil = TexteNombre(oeil, 7);

    const CorrectionsHauteur<float> c = corrigeHauteur<float>(
        hs, oeil, collimation, visee.horizon, visee.bord, ParallaxeHorizontaleSoleilMinArc,
        static_cast<float>(DemiDiametreSoleilDeg));
    r.lignesDetail[0] = ligneMinutes(msg, 14, c.depressionDeg);
    r.lignesDetail[1] = ligneMinutes(msg, 15, c.refractionDeg);
    r.lignesDetail[2] = ligneMinutes(msg, 16, c.parallaxeDeg);
    r.lignesDetail[3] = msg.MSG(17) + texteDegresMinutes(c.hauteurObserveeDeg);

    const ResultatSoleil soleil =
        CalculSoleil(LitNombreSimple(visee.jour), LitNombreSimple(visee.mois), static_cast<short>(annee),
                     visee.heureViseeH, visee.latEstimeeDeg, visee.lonEstimeeDeg);
    r.lignesDetail[7] = msg.MSG(18) + FormatDMS(soleil.declinaisonDeg);
    r.lignesDetail[5] = msg.MSG(28) + TexteNombre(soleil.angleHoraireLocalDeg, 7) + QStringLiteral("° ");
    r.lignesDetail[6] = msg.MSG(29) + TexteNombre(soleil.angleHoraireGreenwichDeg, 7) + QStringLiteral("° ");

    const float intercept = static_cast<float>(60 * (double(c.hauteurObserveeDeg) - soleil.hauteurDeg));
    termineReduction(r, msg, soleil.azimutDeg, soleil.hauteurDeg, intercept, 4);
    return r;
}

} // namespace pelmora
