#!/usr/bin/env bash
# Builds megorzes (Release) and runs every test; then runs each extra stage in
# scripts/ci.d/ (sanitizers, fuzzing, Windows, ...) in name order.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure -j2
for stage in scripts/ci.d/*.sh; do
  [ -e "$stage" ] || continue
  echo "== stage $stage"
  bash "$stage"
done
