#pragma once
// The steps every sight reduction shares: the refusal that ends it, and the
// line of position that closes it.
#include "core/ResultatReduction.h"
#include "core/Visee.h"

namespace pelmora {

// A result without a line, for the reason given.
ResultatReduction sansDroite(const Refus& refus, bool sextantLu);

// The closing of a reduction: the line of position at the sight's estimated
// position, with Zn brought into [0, 360) degrees, the intercept and the body, and the Hc the intercept
// was formed with, flagged when that Hc puts the body below the horizon.
// The body is the reduction's own (type), whatever
// body the sight's options name.
void termineReduction(ResultatReduction& resultat, const Visee& visee, TypeAstre type, int indexAstre, float znDeg,
                      double hcDeg, float interceptMilles);

} // namespace pelmora
