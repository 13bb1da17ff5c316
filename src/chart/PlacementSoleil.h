#pragma once
// PlaceSoleil: where the Sun's image goes on the chart for the Sun's ground
// point (the live position's LatSoleil, LonSoleil).
#include "chart/CadreCarte.h"

namespace pelmora {

// Where the Sun's image goes (480 × 480 twips, centred on the ground point).
struct PlacementSoleil {
    enum class Etat {
        Inchange,   // no plotting sheet drawn yet (a scale is 0): the image stays
        HorsCarte,  // the ground point lies off the sheet: image left at −2000
        SurCarte,   // image centred on the point
    };
    Etat etat = Etat::Inchange;
    PointTwips point;                 // XPoint, YPoint when on the sheet
    double gaucheTwips = 0.0;         // image left and top when on the sheet
    double hautTwips = 0.0;
};
inline constexpr double GaucheSoleilHorsCarteTwips = -2000;

// PlaceSoleil: the ground point (degrees, North and West positive) on the
// chart of size largeur × hauteur twips, through the chart frame's
// projection (around (0, 0) without a sheet). Off the sheet when the
// latitude lies more than half the sheet's height from the centre, or the
// longitude (the short way round) more than half its width.
PlacementSoleil PlaceSoleil(float LatSoleil, float LonSoleil, const CadreCarte& cadre, double largeurTwips,
                            double hauteurTwips);

} // namespace pelmora
