#!/usr/bin/env bash
# Builds megorzes (Release) with its tests and benchmark in build/ and runs
# every test; then runs each extra stage in scripts/ci.d/ (sanitizers,
# fuzzing, Windows and packages, ...) in name order. Every stage runs even
# when an earlier one failed; the summary lists each with its wall time and
# the CPU time of its processes, and the script fails when any failed. What
# CI runs. The stages reuse what an earlier step built (build/ and the
# MinGW build of the packaging stage) instead of building it again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh all
. scripts/common.sh
idok=$(mktemp)
trap 'rm -f "$idok"' EXIT
# The CPU seconds (user + system) of this script's finished child processes
# so far, into cpu_most (a daemon a stage leaves running is not counted).
# `times` runs in this shell: in a command substitution it would see only
# the substitution's own children.
cpu() {
  times >"$idok"
  cpu_most=$(awk 'NR == 2 {
    t = 0
    for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] }
    printf "%d", t
  }' "$idok")
}
kezdet=$SECONDS
cpu
cpu_kezdet=$cpu_most
konfigural build -DCMAKE_BUILD_TYPE=Release -DMEGORZES_BUILD_TESTS=ON -DMEGORZES_BUILD_BENCH=ON
cmake --build build -j2
(cd build && ctest --output-on-failure --no-tests=error -j2)
cpu
osszegzes=("build and unit tests: ok, $((SECONDS - kezdet)) s, CPU $((cpu_most - cpu_kezdet)) s")
hibas=0
for stage in scripts/ci.d/*.sh; do
  [ -e "$stage" ] || continue
  echo "== stage $stage"
  kezdet=$SECONDS
  cpu
  cpu_kezdet=$cpu_most
  if bash "$stage"; then
    eredmeny=ok
  else
    eredmeny=FAILED
    hibas=1
  fi
  cpu
  osszegzes+=("$(basename "$stage"): $eredmeny, $((SECONDS - kezdet)) s, CPU $((cpu_most - cpu_kezdet)) s")
done
echo "== summary (wall time, and CPU time of the stage's processes)"
printf '  %s\n' "${osszegzes[@]}"
if [ "$hibas" -ne 0 ]; then
  echo "test: FAIL (a stage failed; its output is above)"
  exit 1
fi
echo "test: PASS"
