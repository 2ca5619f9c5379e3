#!/usr/bin/env bash
# Benchmark smoke test: builds the benchmark and runs every input family once
# at its smallest size. Checked, not timed:
# - the benchmark driver compares the program's verdict and its own
#   in-process decision with the verdict the generator knows for each input,
#   and exits non-zero on any difference;
# - the program's output on each family's smallest input must end with the
#   verdict bytes listed below (for the random textbook family, the verdict
#   of the generator's textbook fixpoint);
# - every family the generator knows has a row in the driver's table and a
#   verdict here;
# - the design facts' benchmark (terv_bench) finds every repair and every
#   synthesis of the smallest inputs preserving and lossless.
# Then the search for slow inputs (bench/lassu_kereso.cpp) runs for about a
# minute from a seed that changes with every run (LASSU_MAG sets it) and
# prints the worst input it found, which stays in build/lassu/.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/common.sh
konfigural_ha_kell build -DMEGORZES_BUILD_BENCH=ON >/dev/null
cmake --build build -j2 --target megorzes megorzes_gen megorzes_bench terv_bench megorzes_lassu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

if ! build/bench/megorzes_bench --fok=0:0 --dir="$dir" --benchmark_min_time=0 --tabla="$dir/tabla.md" \
  >"$dir/bench.log" 2>"$dir/bench.err"; then
  cat "$dir/bench.err" >&2
  echo "bench smoke: FAIL (the benchmark driver found a wrong verdict or a failed run)" >&2
  exit 1
fi
cat "$dir/tabla.md"

# The verdict bytes an output file ends with.
pozitiv='66fc6767f573e967f6727af5'
negativ='6e656d2066fc6767f573e967f5727af5'
# Each family's verdict, known from how its inputs are built.
declare -A vart=(
  [megorzo]=$pozitiv
  [nem_megorzo]=$negativ
  [lanc]=$pozitiv
  [szeles]=$negativ
  [legyezo]=$pozitiv
  [tavoli_lanc]=$pozitiv
  [gyuru]=$pozitiv
  [kozpont]=$pozitiv
  [kullo]=$pozitiv
  [suru]=$pozitiv
  [egyenlo]=$pozitiv
  [szeles_ujra]=$pozitiv
  [kozpont_ures]=$pozitiv
  [kozos_farok]=$pozitiv
  [veletlen]=$pozitiv
  [kuszob_alatt]=$pozitiv
  [csalik]=$pozitiv
)
case $(build/bench/megorzes_gen --verdict tankonyv 0 1) in
  preserving) vart[tankonyv]=$pozitiv ;;
  "not preserving") vart[tankonyv]=$negativ ;;
  *) echo "bench smoke: FAIL (no textbook verdict from the generator)" >&2; exit 1 ;;
esac

db=0
for csalad in $(build/bench/megorzes_gen --families); do
  if [ -z "${vart[$csalad]:-}" ]; then
    echo "bench smoke: FAIL ($csalad has no expected verdict in this script)" >&2
    exit 1
  fi
  grep -q "^| $csalad |" "$dir/tabla.md" || { echo "bench smoke: FAIL (no result for $csalad)" >&2; exit 1; }
  build/bench/megorzes_gen "$csalad" 0 1 "$dir/$csalad.txt"
  build/megorzes "$dir/$csalad.txt" "$dir/$csalad.out" >/dev/null
  v=${vart[$csalad]}
  kapott=$(tail -c $((${#v} / 2)) "$dir/$csalad.out" | od -An -tx1 | tr -d ' \n')
  if [ "$kapott" != "$v" ]; then
    echo "bench smoke: FAIL ($csalad: verdict bytes $kapott, expected $v)" >&2
    exit 1
  fi
  db=$((db + 1))
done
if ! build/bench/terv_bench --fok=0:0 --benchmark_min_time=0 --tabla="$dir/terv.md" \
  >"$dir/terv.log" 2>"$dir/terv.err"; then
  cat "$dir/terv.err" >&2
  echo "bench smoke: FAIL (a repair or a synthesis of the design facts is not preserving and lossless)" >&2
  exit 1
fi
cat "$dir/terv.md"
for csalad in $(build/bench/megorzes_gen --families); do
  grep -q "^| $csalad |" "$dir/terv.md" || { echo "bench smoke: FAIL (no design facts for $csalad)" >&2; exit 1; }
done
echo "bench smoke: the verdicts of $db families checked, and their design facts"

mag=${LASSU_MAG:-$(( $(date +%s) % 100000 + 1 ))}
mkdir -p build/lassu
echo "== search for slow inputs, seed $mag (LASSU_MAG=$mag starts the same search)"
build/bench/megorzes_lassu --mag="$mag" --lepesek=1000000 --masodperc=60 --ki=build/lassu
