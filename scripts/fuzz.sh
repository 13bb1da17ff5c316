#!/usr/bin/env bash
# A long fuzzing run: builds the checked build and runs every fuzz target (or
# the ones named) for the given seconds each, all at once, keeping what they
# find in build-verifie/tests/fuzz/corpus/<Name>/ and any input that fails in
# build-verifie/tests/fuzz/artefacts/.
# Usage: scripts/fuzz.sh [seconds (3600)] [Name...]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
secondes=${1:-3600}
shift || true
construction=$racine/build-verifie
export QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1

"$racine/scripts/construit-verifie.sh" "$construction"
noms=("$@")
if ((${#noms[@]} == 0)); then
  for source in "$racine"/tests/fuzz/Fuzz*.cpp; do
    nom=$(basename "$source" .cpp)
    noms+=("${nom#Fuzz}")
  done
fi
artefacts=$construction/tests/fuzz/artefacts/
mkdir -p "$artefacts"
pids=()
for nom in "${noms[@]}"; do
  trouves=$construction/tests/fuzz/corpus/$nom
  mkdir -p "$trouves"
  "$construction/bin/Fuzz$nom" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artefacts" "$trouves" "$racine/tests/fuzz/corpus/$nom" > "$construction/fuzz-$nom.log" 2>&1 &
  pids+=($!)
  echo "Fuzz$nom: ${secondes} s, log in $construction/fuzz-$nom.log"
done
echec=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "Fuzz${noms[$i]} FAILED: see $construction/fuzz-${noms[$i]}.log and $artefacts"
    echec=1
  fi
done
exit $echec
