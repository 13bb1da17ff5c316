#pragma once
// Drawing the cities on the chart.
//
// City classes (0 the most important): below 3 a circle of 4 nautical miles
// in magenta and a red name at every zoom; 3 a blue circle of 2 nautical
// miles and a red name below Zoom 1000; 4 or more the same with a dark blue
// name.
#include "chart/RendLaMain.h"
#include "chart/Surface.h"
#include "chart/Villes.h"

#include <vector>

namespace pelmora {

class CadreCarte;

// Colours of the cities (&HBBGGRR).
inline constexpr Couleur CouleurCercleGrandeVille = 0xFF00FF;
inline constexpr Couleur CouleurCercleVille = 0xFF0000;
inline constexpr Couleur CouleurNomVille = 255;
inline constexpr Couleur CouleurNomPetiteVille = 0x640000;   // RGB(0, 0, 100)
// Zoom from which only the cities of class below 3 are named.
inline constexpr int ZoomSansNomsVilles = 1000;

// Draws the cities that stand within the chart's half-height and half-width
// of the frame's reference point: a circle at each and, on a sheet, its
// name with its top left corner at the city. Without a sheet (LatCentre
// above 90) no name is printed. Longitude differences are taken the short
// way round. The surface's text colour is given back as it was. rendLaMain,
// when given, runs after every 10,000th city (drawn or not) and stops the
// drawing when it returns false. Returns the number of cities drawn.
int DessineVilles(const std::vector<Ville>& villes, const CadreCarte& cadre, Surface& surface,
                  const RendLaMain& rendLaMain = {});

// True when (latitude, West longitude) lies within the chart's half-height
// and half-width of the frame's reference point (a point on the limit is in).
bool dansLaCarte(const CadreCarte& cadre, const Surface& surface, double latitudeDeg,
                 double longitudeOuestDeg);

} // namespace pelmora
