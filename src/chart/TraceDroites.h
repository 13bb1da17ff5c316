#pragma once
// The plotting sheet: TraceDroites draws a new sheet around the estimated
// position of a line and moves the chart frame to it; AjouDroites adds a
// further line to the sheet already drawn, without moving or rescaling it.
// Both take the line of position as the reduction made it
// (core/DroiteHauteur.h); a new sheet is graduated from the estimated
// position as the sight's fields show it (ChampsPositionEstimee).
//
// TraceDroites, in this order (W, H the surface's size in twips):
//   colour of the body; XCentre = W / 2, YCentre = H / 2; clear;
//   AngleAzimut = (90 - Zn) * pi / 180; LongueurIntercept = H / Zoom * I;
//   EchelleY = H / Zoom; EchelleX = EchelleY * cos(LatEstimee * 0.017453292);
//   the grid (unless the sheet is without grid); the axis captions;
//   the estimated-position mark (circle W / 200 and a dash-dot cross of
//   H / 25 and W / 30); the written position and the rose when the grid is
//   off or Zoom is below 100; the intercept and line of position in red; the
//   scale bar; the frame moves to the position (LatCentre, LonCentre =
//   LatEstimee, LonEstimee; DiviseurFleche = Zoom / 100 + 5); the azimuth
//   arrow in the body's colour, 2 pixels, W / DiviseurFleche long.
// A sight without a line draws nothing and leaves the frame as it was.
//
// The azimuth arrow (both routines): shaft from the point toward Zn (North
// up, East right) and as far behind it, two barbs at 5° either side of the
// shaft running back from the tip, 900 twips long up to Zoom 20, 800 up to
// 700, 500 up to 2000 and 300 above; Zn printed at the tip with the picture
// "##0.##" and " °".
#include "chart/EtatCarte.h"
#include "chart/GrilleCarte.h"
#include "chart/Surface.h"
#include "core/DroiteHauteur.h"

#include <optional>

namespace pelmora {

// Length of the arrow's barbs, twips, signed (negative: back from the tip).
double longueurBarbesTwips(int zoomMilles);
// Zn as printed at the arrow's tip: "##0.##" and " °" (0.5 -> "0,5 °" in French).
QString texteAzimut(float ZnDeg);

// The azimuth arrow from (x, y), in `couleur`, and Zn at its tip. Sets
// etat.diviseurFleche and etat.angleAzimutRad = (Zn - 90) * pi / 180; leaves
// a solid 1-pixel pen.
void TraceFlecheAzimut(EtatCarte& etat, Surface& surface, double xTwips, double yTwips,
                       float ZnDeg, Couleur couleur);

// Draws a new sheet for the line. Returns the axis captions when a sheet was
// drawn, nothing when the sight has no line (then nothing changed).
std::optional<CaptionsAxes> TraceDroites(EtatCarte& etat, Surface& surface, const DroiteHauteur& droite,
                                         const ChampsPositionEstimee& graduation);

// Adds the line to the sheet on the chart. Without a sheet (the frame holds
// the no-chart marker) a new sheet is drawn instead, graduated from
// `graduation`; returns true when anything was drawn.
bool AjouDroites(EtatCarte& etat, Surface& surface, const DroiteHauteur& droite,
                 const ChampsPositionEstimee& graduation);

} // namespace pelmora
