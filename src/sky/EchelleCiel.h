#pragma once
// The scale along the foot of the sky map, and the dome mask.
//
// TraceEchelleCiel: a short yellow tick every 15 degrees of azimuth on the
// horizontal map, or every hour of right ascension on the equatorial map,
// each with its value printed under it. For a = -180, -165, ..., 180 (25
// columns; -180 and 180 fall on the same place) and h = 3 to 7:
//   x = a / 360 x W + P, brought into (0, W] (a tick at 0 stands at W);
//   y = H - h / 90 x H (the horizontal map's altitude scale on both maps);
// consecutive points of a column are joined (never the first point of a
// column to the last of the one before). The label of column a, az = a +
// 360 when a < 0, else a, is printed bold in &HFFFF80 with its top 200
// twips under the altitude-4 point:
//   horizontal map: az and "°", size 18 for multiples of 45, else 8, its
//   left edge 15 x the size (points) left of the tick;
//   equatorial map: (360 - az) / 15 with the picture "00" and "h", size 8,
//   200 twips left of the tick: 12h, 11h, ..., 01h, 24h, 23h, ..., 12h (the
//   right ascension of the column, in hours; no label reads 00h).
//
// MasqueDome: paints, line by line in the button-face colour, the parts of
// the map left and right of a dome whose half-width at altitude h is
// W / 2 x cos h (h from 1 to 89.8 in steps of 0.3, 297 lines a side); the
// band below altitude 1 is left as it is. No window draws it.
#include "chart/Surface.h"
#include "sky/ProjectionCiel.h"

namespace pelmora {

inline constexpr Couleur CouleurEchelleCiel = 0x00FFFF;        // ticks, yellow
inline constexpr Couleur CouleurLegendesEchelle = 0xFFFF80;    // labels
inline constexpr Couleur CouleurFaceBouton = 0xF0F0F0;         // the system's button face

void TraceEchelleCiel(Surface& surface, const CadreCiel& cadre);

void MasqueDome(Surface& surface);

} // namespace pelmora
