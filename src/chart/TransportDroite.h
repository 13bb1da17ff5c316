#pragma once
// A stored line drawn again from another point of the sheet, for a running
// fix. The line keeps its azimuth and intercept; only its estimated position
// is the new point (the target slot's estimated position, or the
// dead-reckoning point). Nothing is cleared and the frame does not move.
//
// With (x, y) the point projected by the frame:
//   - the intercept laid off from (x, y) along Zn and the line of position
//     through its end, in green (AffIntercept); an intercept of 0 gives the
//     line through the point;
//   - to another slot's position: no mile ticks, and a green circle of
//     radius W / 200 on the point;
//   - to the dead-reckoning point: the mile ticks below Zoom 250, a red
//     circle of radius W / 150 on the point, and the run that led there as a
//     dotted red line, Distance * EchelleY long, from the point back along the
//     reciprocal of the course (the chart's y grows downward: the start is
//     (x - d sin C, y + d cos C)).
// The pen is left solid.
#include "chart/EtatCarte.h"
#include "chart/Surface.h"
#include "core/DroiteHauteur.h"

#include <optional>

namespace pelmora {

// The run to the dead-reckoning point: course, degrees; distance, miles.
struct RouteEstime {
    double capDeg = 0.0;
    double distanceMilles = 0.0;
};

// Draws Droite (already moved to its new point) on the sheet; Route for the
// transport to the dead-reckoning point. Nothing without a sheet.
void TraceTransport(EtatCarte& etat, Surface& surface, const DroiteHauteur& droite,
                    const std::optional<RouteEstime>& route);

} // namespace pelmora
