#pragma once
// The plotting sheet's graduations: the fine grid, the whole-degree lines
// with their labels, the minute labels, the axis captions, and the written
// estimated position with its compass rose.
//
// The graduations are placed from the estimated position as its fields give
// it (degrees and minutes read with the plain reading), not from the frame's
// centre: the whole-degree parallel just south of a North position lies at
// y = YCentre + mLat * EchelleY, the whole-degree meridian just west of an
// East position at x = XCentre - mLon * EchelleX (signs mirrored for South
// and West).  Positions in twips of the chart, y down.
//
// Fine grid spacing (Pas, minutes of arc) and period of its darker lines (k):
//   Zoom >= 1000: 60'   300..999: 30'   90..299: 10'   30..89: 5' (k 2)
//   below 30: 1' (k 5); k = 100 from 10' up (only the i = 0 lines darker).
// Whole-degree lines: black, 2 pixels below Zoom 800, every degree up to
// Zoom 900 and every fifth degree (on multiples of 5) above.  Latitude labels
// blue at x = 500, longitude labels red above the grid; a value past the pole
// (above 90) reads 180 - value, past the antimeridian (above 180) 360 - value.
// Minute labels (grey, every 10') only up to Zoom 250: along the top counted
// from Greenwich (dLon <= 10), from the meridian 2° west/east of the position
// (10 < dLon < 170) or from the 180° meridian (dLon >= 170); along the left
// from the equator (dLat <= 5), from the parallel 2° toward the equator
// (5 < dLat <= 85), none above 85°.
//
// At least the whole degrees on either side of the position are drawn, so a
// close sheet always shows the degree lines around it.
// Near a pole the longitude scale tends to 0: the whole-degree meridians are
// then bounded to 180 on each side of the position (the whole world), never
// more.
#include "chart/CadreCarte.h"
#include "chart/EtatCarte.h"
#include "chart/Surface.h"

#include <QString>

namespace pelmora {

inline constexpr Couleur CouleurGrilleFonce = couleurRvb(150, 150, 150);
inline constexpr Couleur CouleurMinutes = couleurRvb(128, 128, 128);
inline constexpr Couleur CouleurRose = couleurRvb(220, 220, 220);

// Fine grid spacing, minutes of arc, for a zoom.
int pasGrilleMin(int zoomMilles);
// Every k-th fine line is darker.
int periodeLignesFoncees(int pasMin);

// The graduated grid with its degree and minute labels (drawn only when the
// sheet has its grid).
void TraceGrille(Surface& surface, const CadreCarte& cadre, const ChampsPositionEstimee& champs,
                 Couleur couleurGrille);

// Captions of the axes: the longitude's along the top, the latitude's down
// the left edge (one character per line).
struct CaptionsAxes {
    QString longitude;
    QString latitude;
};
CaptionsAxes captionsAxes(const ChampsPositionEstimee& champs);

// The estimated position written beside its mark and the compass rose
// (grid off, or Zoom below 100).
void TracePositionEtRose(Surface& surface, const CadreCarte& cadre,
                         const ChampsPositionEstimee& champs);

} // namespace pelmora
