#!/usr/bin/env bash
# Installs what the build, the tests and the checked build need (Debian 12),
# and makes the French locale available, so that the French-locale tests run.
# A script that has already run it exports PELMORA_PAQUETS_PRETS=1, and the
# scripts it calls then skip it.
set -euo pipefail
[ -z "${PELMORA_PAQUETS_PRETS:-}" ] || exit 0

paquets=(build-essential cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
         fonts-dejavu-core poppler-utils qt6-translations-l10n locales clang libclang-rt-14-dev llvm acl)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

manquants=()
for paquet in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" || manquants+=("$paquet")
done
if ((${#manquants[@]})); then
  echo "Installing: ${manquants[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
  echo "Generating the locale fr_FR.UTF-8"
  "${sudo_cmd[@]}" sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^fr_FR\.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
