#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ (clang++ only) into build-fuzz and runs
# each for FUZZ_SECONDS (default 60) from its seed corpus in fuzz/corpus/. New
# inputs go to build-fuzz/corpus/, never into the repository; a crash or a
# broken property leaves its input under build-fuzz/artifacts/ and fails.
# Without clang++ or libFuzzer's runtime the stage fails under CI (CI=true)
# and is skipped elsewhere. (Every ordinary build replays the seeds in ctest.)
set -euo pipefail
trap 'echo "fuzz: FAIL (step failed: $BASH_COMMAND)"' ERR
cd "$(dirname "$0")/../.."
. scripts/common.sh
secs=${FUZZ_SECONDS:-60}
dir=build-fuzz
if ! command -v clang++ >/dev/null; then
  kihagy fuzz "clang++ not found; install clang to fuzz"
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
  'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  kihagy fuzz "clang++ cannot link libFuzzer; install libclang-rt-dev"
fi

konfigural "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMEGORZES_FUZZ=ON >/dev/null
cmake --build "$dir" -j2 --target megorzes_fuzz

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fail=0
summary=()
for target in dekomp_sor_fuzz fugg_sor_fuzz sor_olvaso_fuzz futas_fuzz elemzes_fuzz ellenorzes_fuzz motor_fuzz; do
  corpus="$dir/corpus/$target"
  mkdir -p "$corpus" "$dir/artifacts"
  log="$dir/$target.log"
  echo "== fuzz $target for ${secs} s"
  if "$dir/fuzz/$target" "$corpus" "fuzz/corpus/$target" -dict=fuzz/megorzes.dict \
    -max_total_time="$secs" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$target-" >"$log" 2>&1; then
    status=ok
  else
    status=FAILED
    fail=1
    tail -n 40 "$log"
    ls -1 "$dir/artifacts/" | sed -n "/^$target-/s|^|  input kept: $dir/artifacts/|p"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
  files=$(find "$corpus" -type f | wc -l)
  line="$target: $status, ${runs:-?} executions in ${took:-?} s, corpus $files files"
  echo "$line"
  summary+=("$line")
done
printf '  %s\n' "${summary[@]}"
if [ "$fail" -ne 0 ]; then
  echo "fuzz: FAIL (see the inputs under $dir/artifacts/)"
  exit 1
fi
echo "fuzz: PASS (${#summary[@]} targets, ${secs} s each)"
