#!/usr/bin/env bash
# Static checks of the project's own code: clang-format (the repo's
# .clang-format), clang-tidy (the repo's .clang-tidy, with the main build's
# compile_commands.json; the page's binding, web/binding.cpp, compiles only
# with Emscripten and is left to the other two) and cppcheck. Any finding
# fails. A tool that is not installed fails the stage under CI (CI=true) and
# is skipped elsewhere.
set -euo pipefail
trap 'echo "static: FAIL (step failed: $BASH_COMMAND)"' ERR
cd "$(dirname "$0")/../.."
. scripts/common.sh
fail=0
ran=()
skipped=()
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'web/*.cpp')
mapfile -t units < <(git ls-files 'src/*.cpp' 'tests/*.cpp')

if command -v clang-format >/dev/null; then
  if clang-format --dry-run --Werror "${sources[@]}"; then ran+=(clang-format); else fail=1; ran+=("clang-format FAILED"); fi
else
  skipped+=(clang-format)
fi

if command -v clang-tidy >/dev/null; then
  if [ ! -f build/compile_commands.json ]; then
    konfigural build -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  # Generated headers are none, so the compile database alone is enough.
  tidy() { # compile-database-dir files...
    local db=$1
    shift
    printf '%s\n' "$@" | xargs -P 2 -n 1 clang-tidy -p "$db" --quiet 2>/dev/null
  }
  ok=1
  tidy build "${units[@]}" || ok=0
  # The fuzz targets only exist in the fuzz build; check them when it is there.
  if [ -f build-fuzz/compile_commands.json ]; then
    mapfile -t fuzz_units < <(git ls-files 'fuzz/*.cpp')
    tidy build-fuzz "${fuzz_units[@]}" || ok=0
  fi
  if [ "$ok" -eq 1 ]; then ran+=(clang-tidy); else fail=1; ran+=("clang-tidy FAILED"); fi
else
  skipped+=(clang-tidy)
fi

if command -v cppcheck >/dev/null; then
  # useStlAlgorithm only suggests another style for plain loops. The engine's
  # epoch counters test for wrap-around (++korszak_ == 0), which cppcheck
  # wrongly calls always false. Test case structs are read through gtest's
  # GetParam(), which cppcheck does not follow (unusedStructMember).
  if cppcheck --enable=warning,style,performance,portability --std=c++17 --language=c++ \
    --library=googletest --inline-suppr --error-exitcode=1 --quiet \
    --suppress=useStlAlgorithm \
    --suppress=knownConditionTrueFalse:src/engine/lezaro.cpp \
    --suppress=knownConditionTrueFalse:src/engine/fuggosegorzo.cpp \
    --suppress='unusedStructMember:tests/*' \
    -I src -I tests src tests fuzz web/binding.cpp; then
    ran+=(cppcheck)
  else
    fail=1
    ran+=("cppcheck FAILED")
  fi
else
  skipped+=(cppcheck)
fi

summary="ran: ${ran[*]:-none}; skipped (not installed): ${skipped[*]:-none}"
if [ "${CI:-}" = true ] && [ ${#skipped[@]} -gt 0 ]; then
  echo "static: FAIL (cannot run under CI without ${skipped[*]}; $summary)"
  exit 1
fi
if [ "$fail" -ne 0 ]; then
  echo "static: FAIL ($summary)"
  exit 1
fi
if [ ${#skipped[@]} -gt 0 ]; then
  echo "static: PASS with tools SKIPPED ($summary; under CI=true this fails)"
else
  echo "static: PASS ($summary)"
fi
