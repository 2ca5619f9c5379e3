#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmark, no report) in build-example/ and runs
# it on the bundled example; prints the output file with the verdict
# converted from Windows-1250 for a UTF-8 terminal. Installs only what the
# build needs (scripts/setup.sh build) when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
. scripts/common.sh
konfigural build-example -DCMAKE_BUILD_TYPE=Release -DMEGORZES_BUILD_TESTS=OFF -DMEGORZES_BUILD_BENCH=OFF -DMEGORZES_BUILD_ELEMEZ=OFF >/dev/null
cmake --build build-example --target megorzes
build-example/megorzes examples/pelda.txt build-example/pelda.ki.txt
echo "== build-example/megorzes examples/pelda.txt build-example/pelda.ki.txt gave:"
iconv -f CP1250 -t UTF-8 build-example/pelda.ki.txt
echo
