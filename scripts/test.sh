#!/usr/bin/env bash
# Builds megorzes (Release) with its tests and benchmark in build/ and runs
# every test; then runs each extra stage in scripts/ci.d/ (sanitizers,
# fuzzing, Windows and packages, ...) in name order. Every stage runs even
# when an earlier one failed; the summary lists each with its time, and the
# script fails when any failed. What CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh all
. scripts/common.sh
kezdet=$SECONDS
konfigural build -DCMAKE_BUILD_TYPE=Release -DMEGORZES_BUILD_TESTS=ON -DMEGORZES_BUILD_BENCH=ON
cmake --build build -j2
(cd build && ctest --output-on-failure --no-tests=error -j2)
osszegzes=("build and unit tests: ok, $((SECONDS - kezdet)) s")
hibas=0
for stage in scripts/ci.d/*.sh; do
  [ -e "$stage" ] || continue
  echo "== stage $stage"
  kezdet=$SECONDS
  if bash "$stage"; then
    eredmeny=ok
  else
    eredmeny=FAILED
    hibas=1
  fi
  osszegzes+=("$(basename "$stage"): $eredmeny, $((SECONDS - kezdet)) s")
done
echo "== summary"
printf '  %s\n' "${osszegzes[@]}"
if [ "$hibas" -ne 0 ]; then
  echo "test: FAIL (a stage failed; its output is above)"
  exit 1
fi
echo "test: PASS"
