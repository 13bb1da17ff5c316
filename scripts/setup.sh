#!/usr/bin/env bash
# Installs what is missing (Debian 12), configures and builds Pelmora.
# Usage: scripts/setup.sh [build-dir] [target...]
# With no target, everything is built (the program, the tests, the benchmarks).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build}
shift || true

# qt6-translations-l10n: Qt's own texts (the message boxes' buttons) in French.
paquets=(build-essential cmake ninja-build qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev
         libbenchmark-dev fonts-dejavu-core poppler-utils)
manquants=()
for paquet in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" || manquants+=("$paquet")
done
if ((${#manquants[@]})); then
  echo "Installing: ${manquants[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cibles=()
for cible in "$@"; do
  cibles+=(--target "$cible")
done
cmake --build "$construction" --parallel "$(nproc)" "${cibles[@]}"
