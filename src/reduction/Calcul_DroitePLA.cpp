#include "reduction/Calcul_DroitePLA.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/JourJulien.h"
#include "reduction/CorrectionsHauteur.h"
#include "core/LectureVisee.h"
#include "core/Nombres.h"
#include "reduction/ReductionEquatoriale.h"

#include <cmath>

namespace pelmora {

ResultatReduction Calcul_DroitePLA(const Visee& visee, const TableMessages& msg, const SourceHelio& source)
{
    ResultatReduction r;
    const std::optional<DebutReduction> debut =
        commenceReductionEquatoriale(visee, msg, visee.indexPlanete >= 0 && visee.indexPlanete <= 3, r);
    if (!debut)
        return r;
    const DateHeureTu& instant = debut->instant;
    const std::optional<PlacePlanete> place =
        CoordPlanete(NomsPlanetes[visee.indexPlanete], JourJulien(instant), source);
    if (!place || !(place->distanceKm > kRayonEquatorialTerreKm)) {
        r.message = texteMessage(msg, MsgPositionIncalculable,
                                 QStringLiteral("La position de la planète ne peut pas être calculée pour cette date."));
        return r;
    }

    const double ho = hauteurObserveeSansParallaxe(debut->reglages, visee, msg, r);
    const double distanceKm = std::floor(place->distanceKm * 1000 + 0.5) / 1000;
    const double parallaxeRad = ASin(kRayonEquatorialTerreKm / distanceKm);
    r.lignesDetail[2] =
        msg.MSG(16) + FormatNombre(parallaxeRad / kDegEnRad * 3600, QStringLiteral("0.00")) + QStringLiteral(" ''");
    termineReductionEquatoriale(r, msg, visee, instant, place->ascensionDroiteDeg, place->declinaisonDeg, ho);
    return r;
}

} // namespace pelmora
