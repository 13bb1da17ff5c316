// CadreCarte: the chart frame and its projection.
#include "chart/CadreCarte.h"

#include <cmath>

namespace pelmora {

int zoomDepuisDefilement(int valeurDefilement)
{
    // Round half to even, as the scroll bar's value has always been read.
    return static_cast<int>(std::nearbyint(valeurDefilement / 10.0));
}

bool CadreCarte::sansCarte() const
{
    return latCentreDeg == LatSansCarteDeg && lonCentreDeg == LonSansCarteDeg;
}

void CadreCarte::metSansCarte()
{
    latCentreDeg = LatSansCarteDeg;
    lonCentreDeg = LonSansCarteDeg;
}

bool CadreCarte::echellesPosees() const
{
    return echelleYTwipsParMin > 0.0f && echelleXTwipsParMin > 0.0f;
}

void CadreCarte::centreSurImage(double largeurTwips, double hauteurTwips)
{
    xCentreTwips = static_cast<float>(largeurTwips / 2);
    yCentreTwips = static_cast<float>(hauteurTwips / 2);
}

void CadreCarte::echellesFeuille(double hauteurTwips, double latitudeFeuilleDeg)
{
    echelleYTwipsParMin = static_cast<float>(hauteurTwips / zoomMilles);
    echelleXTwipsParMin = static_cast<float>(
        echelleYTwipsParMin * std::cos(static_cast<float>(latitudeFeuilleDeg) * kDegEnRad));
}

void CadreCarte::echellesMonde()
{
    echelleXTwipsParMin = static_cast<float>(std::sqrt(2.0) / 2.0);
    echelleYTwipsParMin = 1.0f;
}

PositionCarte CadreCarte::reference() const
{
    PositionCarte ref;
    ref.latitudeDeg = latCentreDeg > 90.0f ? 0.0 : latCentreDeg;
    ref.longitudeOuestDeg = lonCentreDeg > LonVueMondeDeg ? 0.0 : lonCentreDeg;
    return ref;
}

PointTwips CadreCarte::positionVersTwips(PositionCarte position) const
{
    return ProjectionFeuille(*this)(position);
}

PositionCarte CadreCarte::twipsVersPosition(PointTwips point) const
{
    const PositionCarte ref = reference();
    PositionCarte position;
    if (!echellesPosees())
        return ref;
    position.latitudeDeg = ref.latitudeDeg - (point.yTwips - yCentreTwips) / echelleYTwipsParMin / 60.0;
    position.longitudeOuestDeg = longitudeNormaleDeg(
        ref.longitudeOuestDeg - (point.xTwips - xCentreTwips) / echelleXTwipsParMin / 60.0);
    return position;
}

PointTwips CadreCarte::positionVersTwipsMonde(PositionCarte position, double hauteurTwips) const
{
    PointTwips point;
    point.yTwips = hauteurTwips * (90.0 - position.latitudeDeg) / 180.0;
    point.xTwips = xCentreTwips
        + longitudeNormaleDeg(-position.longitudeOuestDeg) * 60.0 * (std::sqrt(2.0) / 2.0);
    return point;
}

} // namespace pelmora
