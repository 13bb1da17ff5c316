#pragma once
// An independent evaluation of VSOP87D for the tests: the published files
// read straight from the shared data folder (data/vsop87d), every term summed. It checks the
// planet place chain without the program's own series.
#include <gtest/gtest.h>

#include "planets/EphemPlanete.h"

namespace pelmora::test {

// Heliocentric L, B (degrees, L in [0, 360)) and R (AU) from the files.
SourceHelio SourceVsop87Fichiers();

// True when the published files are there to be read.
bool FichiersVsop87Presents();

} // namespace pelmora::test

// A test that compares with the published files is skipped, and says why,
// on a machine that does not have them.
#define PELMORA_EXIGE_FICHIERS_VSOP87()                                                          \
    if (!::pelmora::test::FichiersVsop87Presents())                                              \
    GTEST_SKIP() << "VSOP87D files not found in " PELMORA_SHARED_DIR "/data/vsop87d"

namespace pelmora::test {

} // namespace pelmora::test
