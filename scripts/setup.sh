#!/usr/bin/env bash
# Installs what is missing (Debian 12), configures and builds Pelmora.
# Usage: scripts/setup.sh [build-dir] [target...]
# With no target, everything is built (the program, the tests, the benchmarks).
# PELMORA_TACHES sets the number of parallel jobs (all processors by default).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build}
shift || true

"$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cibles=()
for cible in "$@"; do
  cibles+=(--target "$cible")
done
cmake --build "$construction" --parallel "${PELMORA_TACHES:-$(nproc)}" "${cibles[@]}"
