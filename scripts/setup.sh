#!/usr/bin/env bash
# Installs, with apt-get, what is missing on a Debian or Ubuntu machine for
# one of three purposes, and says what and why before it installs:
#   setup.sh build   CMake, a C++ compiler and Ninja: enough to build and run
#                    the program (scripts/run_example.sh)
#   setup.sh test    build + the two header-only libraries of the report
#                    (megorzes-elemez), GoogleTest, Google Benchmark, python3,
#                    make, /usr/bin/time, pdflatex and xmllint: the unit
#                    tests, the end-to-end tests, the benchmark and the
#                    checks of the scripts
#   setup.sh all     test + every CI stage's tools (scripts/extra-packages.txt);
#                    the default, used by scripts/test.sh
# Runs apt-get as root, or through sudo when not root. Does nothing when all
# is present.
set -euo pipefail
cd "$(dirname "$0")/.."

cel=${1:-all}
case "$cel" in
  build | test | all) ;;
  *)
    echo "usage: scripts/setup.sh [build|test|all]" >&2
    exit 2
    ;;
esac

need=()
why=()
igeny() { # package reason
  need+=("$1")
  why+=("  $1: $2")
}

# The folder of the clang runtime libraries (the fuzzer runtime lives there),
# whatever clang version is installed.
fuzzer_runtime_van() {
  local res
  command -v clang++ >/dev/null || return 1
  res=$(clang++ -print-resource-dir 2>/dev/null) || return 1
  [ -n "$(find "$res/lib" -name 'libclang_rt.fuzzer*.a' 2>/dev/null | head -n 1)" ]
}

# A check is an absolute path that must exist, "fuzzer-runtime", or a
# command that must be on PATH.
megvan() { # check
  case "$1" in
    /*) [ -e "$1" ] ;;
    fuzzer-runtime) fuzzer_runtime_van ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

megvan cmake || igeny cmake "configures the build"
megvan g++ || igeny g++ "the C++17 compiler"
megvan ninja || igeny ninja-build "runs the build"
if [ "$cel" != build ]; then
  # Header-only libraries of the report (megorzes-elemez).
  megvan /usr/include/nlohmann/json.hpp || igeny nlohmann-json3-dev "JSON, for the report of megorzes-elemez"
  megvan /usr/include/CLI/CLI.hpp || igeny libcli11-dev "option parsing, for megorzes-elemez"
  [ -f /usr/include/gtest/gtest.h ] || igeny libgtest-dev "GoogleTest, for the unit tests"
  [ -f /usr/include/benchmark/benchmark.h ] || igeny libbenchmark-dev "Google Benchmark, for bench/"
  megvan python3 || igeny python3 "runs the end-to-end and size scripts"
  megvan /usr/bin/time || igeny time "measures peak memory in the size stage"
  megvan make || igeny make "CMake's default generator, which the scripts' own check uses"
  # The exercise sheets' tests compile the LaTeX (inputenc, fontenc, lmodern,
  # geometry: all in texlive-latex-base) and validate the Moodle quiz.
  megvan pdflatex || igeny texlive-latex-base "pdflatex, compiles the exercise sheets in the tests"
  megvan xmllint || igeny libxml2-utils "xmllint, validates the Moodle quiz in the tests"
fi
if [ "$cel" = all ]; then
  while read -r pkg check reason; do
    [ -z "$pkg" ] || [ "${pkg:0:1}" = "#" ] && continue
    megvan "$check" || igeny "$pkg" "$reason"
  done <scripts/extra-packages.txt
fi

if [ ${#need[@]} -eq 0 ]; then
  echo "setup: everything for '$cel' is installed"
  exit 0
fi

echo "setup: installing with apt-get for '$cel':"
printf '%s\n' "${why[@]}"
if ! command -v apt-get >/dev/null; then
  echo "setup: apt-get not found; install the packages above (or their equivalents) by hand" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  root=()
elif command -v sudo >/dev/null; then
  root=(sudo)
  echo "setup: not root, running apt-get through sudo"
else
  echo "setup: installing needs root: run as root, or install sudo" >&2
  exit 1
fi
# Another apt-get may hold the lock (a CI image still setting up): wait for it.
apt=("${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
# The build tools alone without the packages they merely recommend: a first
# run stays quick.
extra=()
[ "$cel" != build ] || extra=(--no-install-recommends)
"${apt[@]}" install -y -qq "${extra[@]}" "${need[@]}" </dev/null
echo "setup: installed ${need[*]}"
