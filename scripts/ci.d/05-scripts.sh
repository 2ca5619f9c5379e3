#!/usr/bin/env bash
# Checks the rules the scripts promise:
# - a build folder configured by hand with CMake's default generator is
#   reused by the scripts' configure step, and one the scripts made is reused
#   by a plain `cmake -S . -B DIR` (forcing another generator on it fails,
#   which is the mistake this guards against);
# - a stage whose tools are missing fails under CI=true and is skipped, with
#   a message, elsewhere (the static stage run with none of its tools).
set -euo pipefail
trap 'echo "scripts: FAIL (step failed: $BASH_COMMAND)"' ERR
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
csak_program=(-DMEGORZES_BUILD_TESTS=OFF -DMEGORZES_BUILD_BENCH=OFF)

generator() { sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$1/CMakeCache.txt"; }

# By hand first, with whatever generator CMake picks by default.
env -u CMAKE_GENERATOR cmake -S . -B "$tmp/kezi" "${csak_program[@]}" >/dev/null
kezi=$(generator "$tmp/kezi")
(
  . scripts/common.sh
  konfigural "$tmp/kezi" "${csak_program[@]}" >/dev/null
)
[ "$(generator "$tmp/kezi")" = "$kezi" ]
echo "a folder configured by hand ($kezi) is reused by the scripts"
for masik in Ninja "Unix Makefiles"; do
  [ "$masik" != "$kezi" ] || continue
  if cmake -S . -B "$tmp/kezi" -G "$masik" "${csak_program[@]}" >/dev/null 2>&1; then
    echo "scripts: FAIL (forcing $masik on a $kezi folder was expected to fail)"
    exit 1
  fi
  break
done

# The scripts first, then by hand.
(
  . scripts/common.sh
  konfigural "$tmp/szkript" "${csak_program[@]}" >/dev/null
)
szkript=$(generator "$tmp/szkript")
env -u CMAKE_GENERATOR cmake -S . -B "$tmp/szkript" "${csak_program[@]}" >/dev/null
cmake --build "$tmp/szkript" --target megorzes >/dev/null
echo "a folder the scripts configured ($szkript) is reused by hand and builds"

# The static stage with none of its tools on PATH: every other command is
# still found through links in a private bin folder.
mkdir "$tmp/bin"
for d in /usr/local/bin /usr/bin /bin; do
  for f in "$d"/*; do
    n=$(basename "$f")
    case "$n" in clang-format* | clang-tidy* | cppcheck*) continue ;; esac
    [ -e "$tmp/bin/$n" ] || ln -s "$f" "$tmp/bin/$n"
  done
done
rc=0
CI=true PATH=$tmp/bin bash scripts/ci.d/40-static.sh >"$tmp/ci.log" 2>&1 || rc=$?
if [ "$rc" -eq 0 ] || ! grep -q '^static: FAIL (cannot run under CI' "$tmp/ci.log"; then
  echo "scripts: FAIL (the static stage without its tools did not fail under CI=true, status $rc)"
  cat "$tmp/ci.log"
  exit 1
fi
rc=0
env -u CI PATH="$tmp/bin" bash scripts/ci.d/40-static.sh >"$tmp/helyi.log" 2>&1 || rc=$?
if [ "$rc" -ne 0 ] || ! grep -q 'SKIPPED' "$tmp/helyi.log"; then
  echo "scripts: FAIL (the static stage without its tools did not skip outside CI, status $rc)"
  cat "$tmp/helyi.log"
  exit 1
fi
echo "a stage without its tools fails under CI=true and is skipped, saying so, elsewhere"
echo "scripts: PASS"
