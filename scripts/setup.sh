#!/usr/bin/env bash
# Installs what is missing (Debian 12), configures and builds Pelmora.
# Usage: scripts/setup.sh [build-dir]; PELMORA_TACHES sets the number of
# parallel jobs (all processors by default).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build}

"$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$construction" --parallel "${PELMORA_TACHES:-$(nproc)}"
