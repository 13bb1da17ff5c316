#pragma once
// Calcul_DroiteLUN: reduction of a Moon sight to a line of position.
//
// Given : the sight read (core/LectureVisee.h): the date and UT fields as
//         read (no check: the Moon theory takes them as they stand), the
//         estimated position, the sextant reading, height of eye, index
//         correction, horizon and limb.
// Returns: the line (Zn; Intercept, nautical miles, positive toward the
//         Moon) and the numbers of the detail lines: dip, refraction, Ho, Hc
//         (the Moon's topocentric computed altitude, parallax included,
//         single precision), the topocentric declination and right ascension
//         (hours), the semi-diameter (minutes of arc), and the index
//         correction as used. DetailsLune (TextesReduction.h) writes them
//         out. No line when the reading is 0 or a setting is unreadable.
// Method : the Moon's place from CalculLune for the UT of the fields (no ΔT),
//          seen from the estimated position by HauteurAzimutLune; the
//          correction chain of CorrectionsHauteur.h in double precision with
//          no parallax term (it is in Hc) and the Moon's semi-diameter by
//          limb. Intercept = 60 (Ho − Hc).
#include "core/ResultatReduction.h"
#include "core/Visee.h"

namespace pelmora {

ResultatReduction Calcul_DroiteLUN(const Visee& visee);

} // namespace pelmora
