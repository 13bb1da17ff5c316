#pragma once
// The steps every sight reduction shares: the sextant reading and its stop
// at 0, the reading of the height of eye and the index correction, and the
// closing texts (tooltip, computed-altitude line, result boxes).
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <optional>

namespace pelmora {

// The sextant settings of a sight once read.
struct ReglagesLus {
    double hsDeg = 0.0;            // sextant reading Hs, degrees
    double hauteurOeilM = 0.0;     // height of eye, metres
    double collimationMinArc = 0.0; // index correction, minutes of arc
};

// Reads the sextant fields into `resultat` (Text25 normalised and its
// colour), then the height of eye and the index correction. Empty when no
// line can come of the sight: a reading of 0 (nothing else changes) or an
// unreadable height of eye or index correction (resultat.message says
// which). resultat.droite is left false.
std::optional<ReglagesLus> litReglages(const Visee& visee, const TableMessages& msg,
                                       ResultatReduction& resultat);

// Detail line of a value in degrees shown in minutes of arc: MSG(n) and
// the picture "00.00", then " '".
QString ligneMinutes(const TableMessages& msg, int n, double valeurDeg);

// The closing of a line: Zn, Hc and the intercept, the tooltip of the
// sextant reading, line `ligneHc` (MSG(19) and Hc with its sign) and the two
// result boxes; the line exists from here on.
void termineReduction(ResultatReduction& resultat, const TableMessages& msg, float znDeg, double hcDeg,
                      float interceptMilles, int ligneHc);

} // namespace pelmora
