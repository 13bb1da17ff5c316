#include "core/Calcul_DroitePLA.h"

#include "core/Conversions.h"
#include "core/CorrectionsHauteur.h"
#include "core/LectureVisee.h"
#include "core/Nombres.h"
#include "core/ReductionEquatoriale.h"

#include <cmath>

namespace pelmora {

ResultatReduction Calcul_DroitePLA(const Visee& visee, const TableMessages& msg, const SourceHelio& source)
{
    ResultatReduction r;
    const std::optional<DebutReduction> debut =
        commenceReductionEquatoriale(visee, msg, visee.indexPlanete >= 0 && visee.indexPlanete <= 3, r);
    if (!debut)
        return r;
    const DateHeure& instant = debut->instant;
    const DateHeureTu instantTu{instant.annee, instant.mois, instant.jour,
                                instant.heure, instant.minute, instant.seconde};
    const std::optional<PlacePlanete> place =
        CoordPlanete(NomsPlanetes[visee.indexPlanete], JourJulien(instantTu), source);
    if (!place || !(place->distanceKm > RayonEquatorialTerreKm)) {
        r.message = texteMessage(msg, MsgPositionIncalculable,
                                 QStringLiteral("La position de la planète ne peut pas être calculée pour cette date."));
        return r;
    }

    const double distanceKm = std::floor(place->distanceKm * 1000 + 0.5) / 1000;
    const double parallaxeRad = ASin(RayonEquatorialTerreKm / distanceKm);
    const double ho = hauteurObserveeEquatoriale(debut->reglages, visee, msg, r, parallaxeRad / kDegEnRad * 60);
    r.lignesDetail[2] =
        msg.MSG(16) + FormatNombre(parallaxeRad / kDegEnRad * 3600, QStringLiteral("0.00")) + QStringLiteral(" ''");
    termineReductionEquatoriale(r, msg, visee, instant, place->ascensionDroiteDeg, place->declinaisonDeg, ho,
                                place->equationDesEquinoxesDeg);
    return r;
}

} // namespace pelmora
