#!/usr/bin/env bash
# Sets up, builds and runs every test (widget tests on the offscreen platform).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup.sh" "$racine/build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$racine/build" --output-on-failure --parallel "$(nproc)" --timeout 300
