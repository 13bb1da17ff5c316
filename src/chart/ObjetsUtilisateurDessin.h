#pragma once
// Drawing the user places on the chart: each place is a circle of its radius
// in dark green with its name, at every zoom and in the world view too.
#include "chart/ObjetsUtilisateur.h"
#include "chart/RendLaMain.h"
#include "chart/Surface.h"

#include <vector>

namespace pelmora {

class CadreCarte;

inline constexpr Couleur CouleurObjetUtilisateur = 0x006400;   // RGB(0, 100, 0)

// Draws the places within the chart's half-height and half-width of the
// frame's reference point: a circle of the place's radius and its name, in
// dark green. The text colour is black afterwards. rendLaMain, when given,
// runs after every 10,000th place (drawn or not) and stops the drawing when
// it returns false. Returns the number drawn.
int DessineObjetsUtilisateur(const std::vector<ObjetUtilisateur>& objets, const CadreCarte& cadre,
                             Surface& surface, const RendLaMain& rendLaMain = {});

} // namespace pelmora
