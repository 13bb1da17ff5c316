#include "reduction/Calcul_DroitePLA.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/JourJulien.h"
#include "reduction/ReductionCommune.h"
#include "reduction/ReductionEquatoriale.h"

#include <cmath>

namespace pelmora {

ResultatReduction Calcul_DroitePLA(const Visee& visee, const SourceHelio& source)
{
    const DebutReduction debut =
        commenceReductionEquatoriale(visee, visee.indexPlanete >= 0 && visee.indexPlanete <= 3);
    if (!debut.instant)
        return debut.resultat;
    const DateHeureTu& instant = *debut.instant;
    const std::optional<PlacePlanete> place =
        CoordPlanete(NomsPlanetes[visee.indexPlanete], JourJulien(instant), source);
    if (!place || !(place->distanceKm > kRayonEquatorialTerreKm))
        return sansDroite({ChampVisee::Astre, MotifRefus::PositionIncalculable}, true);

    ResultatReduction r = debut.resultat;
    const double distanceKm = std::floor(place->distanceKm * 1000 + 0.5) / 1000;
    const double parallaxeRad = ASin(kRayonEquatorialTerreKm / distanceKm);
    const double ho = hauteurObserveeEquatoriale(visee, r, parallaxeRad / kDegEnRad * 60);
    r.parallaxeHorizontaleSecArc = parallaxeRad / kDegEnRad * 3600;
    termineReductionEquatoriale(r, visee, TypeAstre::Planete, visee.indexPlanete, instant,
                                place->ascensionDroiteDeg, place->declinaisonDeg, ho, place->equationDesEquinoxesDeg);
    return r;
}

} // namespace pelmora
