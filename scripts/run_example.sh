#!/usr/bin/env bash
# Builds megorzes and runs it on the bundled example; prints the output file
# with the verdict converted from Windows-1250 for a UTF-8 terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target megorzes
build/megorzes examples/pelda.txt build/pelda.ki.txt
iconv -f CP1250 -t UTF-8 build/pelda.ki.txt
echo
