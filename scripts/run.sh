#!/usr/bin/env bash
# Sets up, builds the program alone (not the tests nor the benchmarks) and starts it.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup.sh" "$racine/build" pelmora
exec "$racine/build/bin/pelmora" "$@"
