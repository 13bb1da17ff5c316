#pragma once
// TraceEchelle: the nautical-mile scale bar near the foot of the chart.
//
// Inputs: EchelleY (twips per nautical mile) and Zoom (nautical miles over
// the chart height, 8 to 3000) of the sheet being drawn; the surface's width
// W and height H, twips.
//
// The bar is L miles long, L = 10 * trunc(Zoom / 10) above Zoom 10, else 10;
// it runs from x0 = W / 6 at yb = H / 1.08, 2 pixels wide, captioned
// "Milles Nautiques " at its right end.  Ticks rise from the bar:
//   Zoom <= 500        numbers every 10 miles (20 when L > 250); ticks every
//                      mile (H / 90) and every 5 miles (H / 60)
//   500 < Zoom <= 1000  numbers every 50 (100 when L > 700); ticks every 5
//   1000 < Zoom <= 2000 numbers every 100 (200 when L > 1500); ticks every 10
//   Zoom > 2000        numbers every 250 (500 when L > 2500); ticks every 20
// numbered ticks H / 40 high, each number's top left corner at
// (x0 + d * EchelleY - W / 100 - 50, yb - H / 30 - W / 60).
// Everything is black; the surface is left with black text and a 1-pixel pen.
#include "chart/Surface.h"

namespace pelmora {

// Length of the scale bar, nautical miles.
int longueurEchelleMilles(int zoomMilles);

void TraceEchelle(Surface& surface, float echelleYTwipsParMin, int zoomMilles);

} // namespace pelmora
