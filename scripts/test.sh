#!/usr/bin/env bash
# Builds megorzes (Release) with its tests and benchmark in build/ and runs
# every test; then runs each extra stage in scripts/ci.d/ (sanitizers,
# fuzzing, Windows and packages, ...) in name order. What CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh all
. scripts/common.sh
konfigural build -DCMAKE_BUILD_TYPE=Release -DMEGORZES_BUILD_TESTS=ON -DMEGORZES_BUILD_BENCH=ON
cmake --build build -j2
(cd build && ctest --output-on-failure --no-tests=error -j2)
for stage in scripts/ci.d/*.sh; do
  [ -e "$stage" ] || continue
  echo "== stage $stage"
  bash "$stage"
done
