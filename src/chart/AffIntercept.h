#pragma once
// AffIntercept: the intercept and the line of position of one sight, drawn
// from its estimated-position point.
//
// With H the chart height, A = etat.angleAzimutRad = (90 - Zn) * pi / 180,
// u = (cos A, -sin A) the azimuth direction on the chart (toward the body,
// y down) and v = (sin A, cos A) the direction of the line (toward Zn + 90):
//   - the intercept point P = (xR, yR) + etat.longueurInterceptTwips * u;
//   - the line of position from P + (H / 3) v to P - (H / 3) v in `couleur`;
//   - below Zoom 250 and while no transport to another line is running, a
//     magenta tick across the intercept at each whole mile k = 1 .. trunc(|I|)
//     from the point toward the line (spacing EchelleY), H / 50 each side;
//   - the label: the intercept with the picture "#0.0#" and " '", its top left
//     corner at P + (H / 10) v, in the surface's current text colour.
// An intercept of 0 is a line through the estimated position: the line and
// its label are drawn, no tick.
//
// The caller sets etat.angleAzimutRad, etat.longueurInterceptTwips and the
// frame's EchelleY and Zoom first (preparerIntercept does the first two).
// Nothing of etat is changed.
#include "chart/EtatCarte.h"
#include "chart/Surface.h"

namespace pelmora {

// AngleAzimut = (90 - Zn) * pi / 180; LongueurIntercept = H / Zoom * I.
void preparerIntercept(EtatCarte& etat, double hauteurTwips, float ZnDeg, float InterceptMilles);

// True when the intercept gets its mile ticks: Zoom below 250.
bool traitsIntercept(int zoomMilles);

void AffIntercept(const EtatCarte& etat, Surface& surface, double xRTwips, double yRTwips,
                  Couleur couleur, float InterceptMilles);

// The label of an intercept: "#0.0#" and " '" (3.7 -> "3,7 '", 0.5 -> "0,5 '" in French).
QString texteIntercept(float InterceptMilles);

} // namespace pelmora
