#pragma once
// Calcul_DroiteSOL: reduction of a Sun sight to a line of position.
//
// Given : the sight read (core/LectureVisee.h): the date fields as read,
//         the UT in hours, the estimated position, the sextant reading,
//         height of eye, index correction, horizon and limb.
// Returns: the line (Zn, true azimuth, degrees; Intercept, nautical miles,
//         positive toward the Sun) and the numbers of the detail lines: dip,
//         refraction, parallax in altitude, Ho, Hc (double precision), LHA,
//         GHA, declination, and the height of eye and index correction as
//         used (single precision). DetailsSoleil (TextesReduction.h) writes
//         them out.
//         No line when the reading is 0 (LectureNulle), when the height of
//         eye or the index correction cannot be read, or when the year lies
//         outside −32768 to 32767 (DateImpossible on the year).
// Method : the correction chain of CorrectionsHauteur.h in single precision
//          with the Sun's horizontal parallax 0.147' and semi-diameter
//          0.26666°, and the Sun's place, Hc and Zn from CalculSoleil
//          (core/Soleil.h). Intercept = 60 (Ho − Hc).
// Accuracy: that of the low-precision Sun theory, about 0.01° in place; on
//          the meridian Zn is 0 or 180, never a previous sight's.
#include "core/ResultatReduction.h"
#include "core/Visee.h"

namespace pelmora {

ResultatReduction Calcul_DroiteSOL(const Visee& visee);

} // namespace pelmora
