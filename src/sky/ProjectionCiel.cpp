#include "sky/ProjectionCiel.h"

#include "core/Angles.h"

namespace pelmora {

double decalageTwips(const CadreCiel& cadre)
{
    const float demiLargeur = static_cast<float>(cadre.largeurTwips / 2);
    return demiLargeur * (cadre.defilement / 100.0);
}

double decaleX(const CadreCiel& cadre, double xTwips)
{
    double x = xTwips + decalageTwips(cadre);
    if (x > cadre.largeurTwips)
        x -= cadre.largeurTwips;
    return x;
}

PointTwips projetteHorizontal(const CadreCiel& cadre, double azimutDeg, double hauteurDeg)
{
    const double W = cadre.largeurTwips;
    const double H = cadre.hauteurTwips;
    return {decaleX(cadre, azimutDeg / 360 * W), H - hauteurDeg / 90 * H};
}

PointTwips projetteEquatorial(const CadreCiel& cadre, double ascensionDroiteDeg, double declinaisonDeg)
{
    const double W = cadre.largeurTwips;
    const double H = cadre.hauteurTwips;
    return {decaleX(cadre, W - ramene0a360(ascensionDroiteDeg) / 360 * W), H - (declinaisonDeg + 90) / 180 * H};
}

AzimutHauteur pointVersAzimutHauteur(const CadreCiel& cadre, double xTwips, double yTwips)
{
    const double W = cadre.largeurTwips;
    const double H = cadre.hauteurTwips;
    const float terme = static_cast<float>(360 * xTwips / W);
    const float azimut = ramene0a360UnPas(static_cast<float>(terme - 360 * decalageTwips(cadre) / W));
    const float hauteur = static_cast<float>(90 - yTwips / H * 90);
    return {azimut, hauteur};
}

AscensionDeclinaison pointVersAscensionDeclinaison(const CadreCiel& cadre, double xTwips, double yTwips)
{
    const double W = cadre.largeurTwips;
    const double H = cadre.hauteurTwips;
    return {ramene0a360(360 * (W - xTwips + decalageTwips(cadre)) / W), 180 * (H - yTwips) / H - 90};
}

} // namespace pelmora
