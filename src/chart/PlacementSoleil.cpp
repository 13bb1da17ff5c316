// PlaceSoleil: the Sun's image at its ground point on the chart.
#include "chart/PlacementSoleil.h"

#include <cmath>

namespace pelmora {

PlacementSoleil PlaceSoleil(float LatSoleil, float LonSoleil, const CadreCarte& cadre, double largeurTwips,
                            double hauteurTwips)
{
    PlacementSoleil placement;
    if (cadre.echelleXTwipsParMin == 0 || cadre.echelleYTwipsParMin == 0)
        return placement;
    const PositionCarte reference = cadre.reference();
    placement.etat = PlacementSoleil::Etat::HorsCarte;
    placement.gaucheTwips = GaucheSoleilHorsCarteTwips;
    if (std::fabs(LatSoleil - reference.latitudeDeg) > hauteurTwips / (cadre.echelleYTwipsParMin * 60.0) / 2)
        return placement;
    if (std::fabs(ecartLongitudeDeg(reference.longitudeOuestDeg, LonSoleil))
        > largeurTwips / (cadre.echelleXTwipsParMin * 60.0) / 2)
        return placement;
    placement.etat = PlacementSoleil::Etat::SurCarte;
    placement.point = cadre.positionVersTwips(PositionCarte{LatSoleil, LonSoleil});
    placement.gaucheTwips = placement.point.xTwips - 240;
    placement.hautTwips = placement.point.yTwips - 240;
    return placement;
}

} // namespace pelmora
