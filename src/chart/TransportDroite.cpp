// A stored line drawn again from another point, for a running fix.
#include "chart/TransportDroite.h"

#include "chart/AffIntercept.h"
#include "core/Constantes.h"

#include <cmath>

namespace pelmora {

void TraceTransport(EtatCarte& etat, Surface& surface, const DroiteHauteur& droite,
                    const std::optional<RouteEstime>& route)
{
    CadreCarte& cadre = etat.cadre;
    if (!droite.existe || cadre.sansCarte() || !cadre.echellesPosees())
        return;
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    cadre.centreSurImage(W, H);
    const PointTwips point = cadre.positionVersTwips({droite.latEstimeeDeg, droite.lonEstimeeDeg});
    preparerIntercept(etat, H, droite.ZnDeg, droite.InterceptMilles);
    etat.transportEnCours = !route;
    AffIntercept(etat, surface, point.xTwips, point.yTwips, CouleurVerte, droite.InterceptMilles);
    etat.transportEnCours = false;
    if (!route) {
        surface.cercle(point.xTwips, point.yTwips, W / 200, CouleurVerte);
        return;
    }
    surface.cercle(point.xTwips, point.yTwips, W / 150, CouleurRouge);
    surface.styleTrait(StyleTrait::Pointilles);
    const double d = route->distanceMilles * cadre.echelleYTwipsParMin;
    const double theta = (route->capDeg - 90.0) * kPiDouzeDecimales / 180.0;
    surface.ligne(point.xTwips - d * std::cos(theta), point.yTwips - d * std::sin(theta), point.xTwips,
                  point.yTwips, CouleurRouge);
    surface.styleTrait(StyleTrait::Plein);
}

} // namespace pelmora
