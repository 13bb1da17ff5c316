#pragma once
// The sky projection: a body's coordinates to a point of the sky map, and
// back.
//
// The map is the picture Picture1 of the sky view, W x H twips, origin at its
// top left corner, x to the right, y downward. The pan scroll bar's value V
// (0 to 200) shifts everything right by P = W / 2 x V / 100 twips (W / 2 in
// single precision, V / 100 in double), then a point beyond the right edge
// (x > W, strictly) comes back once by W: V = 100 shifts by half the map, V =
// 200 by all of it, and a point shifted onto x = W stays there.
//
//   horizontal map: x = Az / 360 x W,        y = H - Alt / 90 x H
//   equatorial map: x = W - RA / 360 x W,    y = H - (Dec + 90) / 180 x H
//
// With V = 0 North (azimuth 0) is the left edge, East a quarter of the way,
// South the middle; right ascension grows from right to left (0 at the right
// edge), declination +90 is the top edge and -90 the bottom. A body below
// the horizon lies under the bottom edge (y > H), where the map cuts it off.
// y is never wrapped.
#include "chart/Surface.h"

namespace pelmora {

struct CadreCiel {
    double largeurTwips = 0.0;   // W
    double hauteurTwips = 0.0;   // H
    int defilement = 0;          // V, the pan scroll bar HScroll1, 0 to 200
    bool horizontale = true;     // Option1(1) "Horizontale"; else equatorial
};

struct AzimutHauteur {
    float azimutDeg = 0.0f;      // clockwise from North
    float hauteurDeg = 0.0f;
};

struct AscensionDeclinaison {
    double ascensionDroiteDeg = 0.0;
    double declinaisonDeg = 0.0;
};

// P, the pan in twips.
double decalageTwips(const CadreCiel& cadre);

// x + P, less W once when that passes W.
double decaleX(const CadreCiel& cadre, double xTwips);

// The map point of a body by azimuth and altitude (degrees), on the
// horizontal map's projection.
PointTwips projetteHorizontal(const CadreCiel& cadre, double azimutDeg, double hauteurDeg);

// The map point of a body by right ascension and declination (degrees), on
// the equatorial map's projection. The right ascension is first brought
// into [0, 360), so that a Sun between the December solstice and the March
// equinox (right ascension between -90 and 0 as its theory gives it) lands
// on the map like any other body.
PointTwips projetteEquatorial(const CadreCiel& cadre, double ascensionDroiteDeg, double declinaisonDeg);

// Map point to azimuth and altitude, the inverse of the horizontal
// projection as the readouts and the dials use it:
//   Az = 360 x / W - 360 P / W (first term in single precision, the pan term
//   in double, the result in single), raised by 360 once when below 0 and
//   then lowered by 360 once when above 360 (360 stays 360, 0 stays 0);
//   Alt = 90 - 90 y / H, single precision.
// So with V = 0, x = 0 reads 0, x = W / 2 reads 180 and x = W reads 360.
AzimutHauteur pointVersAzimutHauteur(const CadreCiel& cadre, double xTwips, double yTwips);

// Map point to right ascension and declination, the inverse of the
// equatorial projection: RA = 360 (W - x + P) / W brought into [0, 360),
// Dec = 180 (H - y) / H - 90.
AscensionDeclinaison pointVersAscensionDeclinaison(const CadreCiel& cadre, double xTwips, double yTwips);

} // namespace pelmora
