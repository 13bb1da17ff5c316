#pragma once
// Drawing a map layer's points on the chart through the chart frame.
#include "chart/CoucheCarte.h"
#include "chart/RendLaMain.h"
#include "chart/Surface.h"

#include <vector>

namespace pelmora {

class CadreCarte;

// The world view, used when no plotting sheet exists (LonCentre 200 or
// more): EchelleY = H / 10,800 twips per minute, so that 90° N lies on the
// top edge and 90° S on the bottom edge whatever the chart's height, and
// EchelleX = sqrt(2) / 2 (single precision), so that 360° of longitude span
// about 15,274 twips centred on XCentre, as CadreCarte::positionVersTwipsMonde
// places them. Layers, cities, places and the cursor readout all project
// through these scales around latitude 0 and longitude 0.
void echellesVueMonde(CadreCarte& cadre, double hauteurTwips);

// Affiche: draws the segments between consecutive points of a layer (points
// 0 to 60,000) in the given colour, with the surface's current line width
// and style, projected through the chart frame around its reference point.
//  - the first point (0, 0) ends the data;
//  - no segment to or from a point with X > 1 (pen up), nor to a point with
//    X = 0;
//  - a segment is drawn only when both ends lie within the chart widened by
//    a margin of 100 * E twips on every side, E = EchelleY * 60 * 180 / H
//    (no clipping at the edge);
//  - a segment whose ends the projection puts more than 180° of longitude
//    apart is not drawn: it would join two sides of the 180° meridian
//    across the chart.
// The segments go to the surface in batches (Surface::traits), each run of
// joined segments in one piece; every segment drawn before a yield is on the
// surface when it comes. rendLaMain, when given, runs after the segment of
// every point i with i mod 10,000 = 1. Returns the number of segments drawn.
int Affiche(const std::vector<PointNormalise>& points, Couleur couleur, const CadreCarte& cadre,
            Surface& surface, const RendLaMain& rendLaMain = {});

} // namespace pelmora
