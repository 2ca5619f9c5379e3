#!/usr/bin/env bash
# Benchmark smoke test: builds the benchmark and runs every input family once
# at its smallest size, through the benchmark driver and through the program
# itself (checking each family's known verdict). Nothing here is timed or
# compared with a time.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build -DMEGORZES_BUILD_BENCH=ON >/dev/null
cmake --build build --target megorzes megorzes_gen megorzes_bench
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

build/bench/megorzes_bench --fok=0:0 --dir="$dir" --benchmark_min_time=0 --tabla="$dir/tabla.md" >"$dir/bench.log"
cat "$dir/tabla.md"
for csalad in tankonyv megorzo nem_megorzo lanc szeles; do
  grep -q "^| $csalad |" "$dir/tabla.md" || { echo "no result for $csalad" >&2; exit 1; }
done

# The verdict bytes each family's smallest input must end with.
pozitiv='66fc6767f573e967f6727af5'
negativ='6e656d2066fc6767f573e967f5727af5'
for eset in "megorzo $pozitiv" "nem_megorzo $negativ" "lanc $pozitiv" "szeles $negativ" "tankonyv -"; do
  read -r csalad vart <<<"$eset"
  build/bench/megorzes_gen "$csalad" 0 1 "$dir/$csalad.txt"
  build/megorzes "$dir/$csalad.txt" "$dir/$csalad.out"
  [ "$vart" = - ] && continue
  kapott=$(tail -c $((${#vart} / 2)) "$dir/$csalad.out" | od -An -tx1 | tr -d ' \n')
  if [ "$kapott" != "$vart" ]; then
    echo "$csalad: verdict $kapott, expected $vart" >&2
    exit 1
  fi
done
echo "bench smoke: 5 passed, 0 failed"
