#include "reduction/Calcul_DroiteLUN.h"

#include "reduction/CorrectionsHauteur.h"
#include "core/JourJulien.h"
#include "core/Nombres.h"
#include "reduction/ReductionCommune.h"
#include "reduction/TextesReduction.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"
#include "moon/TextesLune.h"

namespace pelmora {

ResultatReduction Calcul_DroiteLUN(const Visee& visee, const TableMessages& msg)
{
    ResultatReduction r;
    const std::optional<ReglagesLus> reglages = litReglages(visee, msg, r);
    if (!reglages)
        return r;

    DateHeureLue instant;
    instant.heure = LitNombreSimple(visee.heure);
    instant.minute = LitNombreSimple(visee.minute);
    instant.seconde = LitNombreSimple(visee.seconde);
    instant.jour = LitNombreSimple(visee.jour);
    instant.mois = LitNombreSimple(visee.mois);
    instant.annee = LitNombreSimple(visee.annee);
    const PositionLune lune = CalculLune(JourJulienLune(instant));
    const HauteurAzimutLuneResultat vue = HauteurAzimutLune(lune, visee.latEstimeeDeg, -visee.lonEstimeeDeg);
    const float hc = vue.HcLuneDeg;
    const float zn = vue.ZnLuneDeg;

    const float collimation = static_cast<float>(reglages->collimationMinArc);
    r.texteCollimation = TexteNombre(collimation, 7);
    const CorrectionsHauteur<double> c =
        corrigeHauteur<double>(reglages->hsDeg, reglages->hauteurOeilM, collimation, visee.horizon, visee.bord,
                               0.0, vue.demiDiametreLuneMinArc / 60.0);
    r.lignesDetail[0] = ligneMinutes(msg, 14, c.depressionDeg);
    r.lignesDetail[1] = ligneMinutes(msg, 15, c.refractionDeg);
    r.lignesDetail[7] = msg.MSG(31)
        + FormatNombre(double(vue.demiDiametreLuneMinArc) + vue.demiDiametreLuneMinArc, QStringLiteral("00.00"))
        + QStringLiteral(" '");
    r.lignesDetail[2] = msg.MSG(17) + texteDegresMinutes(c.hauteurObserveeDeg);

    const float intercept = static_cast<float>(60 * (c.hauteurObserveeDeg - hc));
    termineReduction(r, msg, zn, hc, intercept, 3);
    r.lignesDetail[4] = msg.MSG(32);
    r.lignesDetail[5] = TexteDecLune(vue.declinaisonDeg);
    r.lignesDetail[6] = TexteADLune(vue.ascensionDroiteH, msg.MSG(33));
    return r;
}

} // namespace pelmora
