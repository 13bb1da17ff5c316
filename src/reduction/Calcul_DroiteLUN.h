#pragma once
// Calcul_DroiteLUN: reduction of a Moon sight to a line of position.
//
// Given : the sight (date and UT fields, the estimated position as read by
//         LitPositionEstimee, sextant fields, height of eye, index
//         correction, horizon, limb) and the message table.
// Returns: Zn, Hc (the Moon's topocentric computed altitude, parallax
//         included), Intercept (nautical miles, positive toward the Moon),
//         detail lines 0 to 7 (dip, refraction, Ho, Hc, MSG 32, declination
//         text, right ascension text, the Moon's diameter), the tooltip, the
//         two boxes, Text25 and Text11 as they must show (Text10 is left as
//         typed). No line when the reading is 0 or a setting is unreadable.
// Method : the Moon's place from CalculLune for the UT of the fields (no ΔT),
//          seen from the estimated position by HauteurAzimutLune; the
//          correction chain of CorrectionsHauteur.h in double precision with
//          no parallax term (it is in Hc) and the Moon's semi-diameter by
//          limb. Intercept = 60 (Ho − Hc).
#include "core/Visee.h"
#include "lang/TableMessages.h"

namespace pelmora {

ResultatReduction Calcul_DroiteLUN(const Visee& visee, const TableMessages& msg);

} // namespace pelmora
