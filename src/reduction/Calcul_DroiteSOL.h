#pragma once
// Calcul_DroiteSOL: reduction of a Sun sight to a line of position.
//
// Given : the sight (date fields, HeureVisee, LatEstimee/LonEstimee, sextant
//         fields, height of eye, index correction, horizon, limb) and the
//         message table for the captions of the detail lines.
// Returns: Zn (true azimuth, degrees), Hc (computed altitude, degrees; the
//         Sun's own, which the main window keeps out of its shared Hc),
//         Intercept (nautical miles, positive toward the Sun), the detail
//         lines 0 to 7 (dip, refraction, parallax, Ho, Hc, LHA, GHA,
//         declination), the tooltip, the two result boxes, Text25, Text10
//         and Text11 as they must show.
//         No line (droite false) when the reading is 0, or when the height of
//         eye or the index correction cannot be read, or the year lies
//         outside −32768 to 32767 (each with a message).
// Method : the correction chain of CorrectionsHauteur.h in single precision
//          with the Sun's horizontal parallax 0.147' and semi-diameter
//          0.26666°, and the Sun's place, Hc and Zn from CalculSoleil
//          (core/Soleil.h). Intercept = 60 (Ho − Hc).
// Accuracy: that of the low-precision Sun theory, about 0.01° in place; on
//          the meridian Zn is 0 or 180, never a previous sight's.
#include "core/Visee.h"
#include "lang/TableMessages.h"

namespace pelmora {

ResultatReduction Calcul_DroiteSOL(const Visee& visee, const TableMessages& msg);

} // namespace pelmora
