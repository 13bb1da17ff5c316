#!/usr/bin/env bash
# Sets up, builds and starts Pelmora.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup.sh" "$racine/build"
exec "$racine/build/bin/pelmora" "$@"
