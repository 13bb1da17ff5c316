#pragma once
// An independent evaluation of VSOP87D for the tests: the published files
// read straight from ../shared/data/vsop87d, every term summed. It checks the
// planet place chain without the program's own series.
#include "planets/EphemPlanete.h"

namespace pelmora::test {

// Heliocentric L, B (degrees, L in [0, 360)) and R (AU) from the files.
SourceHelio SourceVsop87Fichiers();

} // namespace pelmora::test
