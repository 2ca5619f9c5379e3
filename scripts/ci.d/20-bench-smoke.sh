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
# Then the growth guard: for every family the generator knows, the engine's
# steps at the two largest rungs within 256 KiB (bench/novekedes_main.cpp),
# failing when they grow more per doubling of the input than the table below
# allows. Steps are counted, not timed, so the guard gives the same answer on
# every machine.
# Then the search for slow inputs (bench/lassu_kereso.cpp) runs for about a
# minute from a seed that changes with every run (LASSU_MAG sets it) and
# prints the worst input it found, which stays in build/lassu/; then the
# growth search (--novekedes) for a minute of CPU time and up to 6 s more per
# tuning to make its worst templates smaller, which prints them and leaves
# their inputs there too.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/common.sh
konfigural_ha_kell build -DMEGORZES_BUILD_BENCH=ON >/dev/null
cmake --build build -j2 --target megorzes megorzes_gen megorzes_bench terv_bench megorzes_lassu megorzes_novekedes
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
  [vetito_lanc]=$pozitiv
  [farok_gyuru]=$pozitiv
  [utkozo]=$pozitiv
  [kozpont_legyezo]=$pozitiv
  [ujrazaro]=$negativ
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

# The growth of the engine's steps per doubling of the input that every
# family must stay within: work linear in the input grows 2x, n log n about
# 2.1x at these sizes; 2.5x leaves room for rungs whose bytes do not grow in
# step with their size and for fixed costs, and stops anything quadratic
# (4x) or worse. A family allowed more is listed with its own limit and the
# reason; tighten a limit once the engine no longer needs it.
hatar=2.5
declare -A kivetel=(
  # The share of dependencies that need a fixpoint grows with n by the
  # family's construction (at n = 500 most lie inside one sub-schema), so
  # the problem itself grows faster than the input here (7.9x between the
  # two rungs the guard reads, 3.3x from rung 2 to 3), while its steps stay
  # below one per input byte (0.2 and 0.8).
  [suru]=9.0
)
# A family whose two rungs take longer than this many seconds fails too: a
# step count that large is a shape gone wrong.
idokorlat=120
nov_args=(--hatar="$hatar")
for csalad in "${!kivetel[@]}"; do nov_args+=(--kivetel="$csalad:${kivetel[$csalad]}"); done
echo "== growth of the engine's steps per doubling of the input (limit ${hatar}x; exceptions: $(
  for c in "${!kivetel[@]}"; do printf '%s %sx ' "$c" "${kivetel[$c]}"; done))"
tul=()
echo "| family | sizes | bytes | steps | steps per byte | growth per doubling | limit |"
echo "|---|---|---:|---:|---:|---:|---:|"
for csalad in $(build/bench/megorzes_gen --families); do
  rc=0
  timeout "$idokorlat" build/bench/megorzes_novekedes --fejlec-nelkul "${nov_args[@]}" "$csalad" || rc=$?
  if [ "$rc" -ne 0 ]; then
    if [ "$rc" -eq 124 ]; then echo "| $csalad | (more than $idokorlat s) | | | | | |"; fi
    tul+=("$csalad")
  fi
done
if [ "${#tul[@]}" -gt 0 ]; then
  echo "bench smoke: FAIL (growth per doubling above the limit, a wrong verdict, or too slow: ${tul[*]})" >&2
  exit 1
fi
echo "bench smoke: every family's steps grow within its limit per doubling"

mag=${LASSU_MAG:-$(( $(date +%s) % 100000 + 1 ))}
mkdir -p build/lassu
echo "== search for slow inputs, seed $mag (LASSU_MAG=$mag starts the same search)"
build/bench/megorzes_lassu --mag="$mag" --lepesek=1000000 --masodperc=60 --ki=build/lassu
echo "== growth search (templates grown by doubling), seed $mag"
build/bench/megorzes_lassu --novekedes --mag="$mag" --lepesek=1000000 --masodperc=60 --ki=build/lassu
