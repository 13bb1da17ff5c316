#!/usr/bin/env bash
# The checked build: Clang with AddressSanitizer and UndefinedBehaviorSanitizer
# (any undefined behaviour ends the program) and the libFuzzer targets of
# tests/fuzz; no benchmarks. Usage: scripts/construit-verifie.sh [build-dir]
# (build-verifie by default); PELMORA_TACHES as for setup.sh,
# PELMORA_FUZZ_SECONDES the short fuzzing run of each target in its tests (20).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build-verifie}

"$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DPELMORA_SANITIZERS=ON -DPELMORA_FUZZ=ON -DPELMORA_FUZZ_SECONDES="${PELMORA_FUZZ_SECONDES:-20}" \
  -DPELMORA_BENCHMARKS=OFF
cmake --build "$construction" --parallel "${PELMORA_TACHES:-$(nproc)}"
