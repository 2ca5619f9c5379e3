#!/usr/bin/env bash
# Builds everything with AddressSanitizer (LeakSanitizer included) and UBSan
# into build-sanitize and runs the whole test suite there (the benchmark,
# which no test runs, is left out). A sanitizer report
# ends the process with status 86, so it can never pass for the program's own
# failure status 1; nothing is suppressed.
set -euo pipefail
trap 'echo "sanitize: FAIL (step failed: $BASH_COMMAND)"' ERR
cd "$(dirname "$0")/../.."
. scripts/common.sh
dir=build-sanitize
export ASAN_OPTIONS=detect_leaks=1:exitcode=86:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86
export LSAN_OPTIONS=exitcode=86
cxx_arg=()
command -v clang++ >/dev/null && cxx_arg=(-DCMAKE_CXX_COMPILER=clang++)
konfigural "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEGORZES_SANITIZE=ON -DMEGORZES_BUILD_TESTS=ON \
  -DMEGORZES_BUILD_BENCH=OFF "${cxx_arg[@]}" >/dev/null
cmake --build "$dir" -j2
if (cd "$dir" && ctest --output-on-failure --no-tests=error -j2); then
  echo "sanitize: PASS (ASan+UBSan+LSan, $(cd "$dir" && ctest -N | sed -n 's/^Total Tests: //p') tests)"
else
  echo "sanitize: FAIL"
  exit 1
fi
