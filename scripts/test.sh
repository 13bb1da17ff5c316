#!/usr/bin/env bash
# Sets up, builds and runs every test (widget tests on the offscreen platform):
# the normal build (GCC) in build/, under the machine's locale and the French
# one, then the checked build (Clang, sanitizers)
# in build-verifie/: the whole suite again, each fuzz target over its seeds
# and a short run of each (PELMORA_FUZZ_SECONDES, 20 s by default).
# PELMORA_TACHES sets the number of parallel jobs (all processors by default).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
taches=${PELMORA_TACHES:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

# The packages checked once, for both builds.
"$racine/scripts/paquets.sh"
export PELMORA_PAQUETS_PRETS=1
"$racine/scripts/setup.sh" "$racine/build"
ctest --test-dir "$racine/build" --output-on-failure --parallel "$taches" --timeout 300
# Once more under the French locale (decimal comma, French names of days):
# what a user sees must hold under any locale, not only the machine's.
LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 ctest --test-dir "$racine/build" --output-on-failure --parallel "$taches" --timeout 300

"$racine/scripts/construit-verifie.sh" "$racine/build-verifie"
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$racine/build-verifie" --output-on-failure --parallel "$taches" --timeout 600
