# shellcheck shell=bash
# Sourced by the scripts: how they configure a build folder and how a stage
# that cannot run reports it.
#
# Build folders: no script names a CMake generator. A folder keeps the
# generator it was first configured with (by hand or by a script); a folder
# that a script creates gets Ninja when ninja is installed and CMAKE_GENERATOR
# is not set. So `cmake -S . -B build` by hand and the scripts share `build`
# in either order.

if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
  export CMAKE_GENERATOR=Ninja
fi

# konfigural DIR [CMAKE ARGS...]: configures the source tree into DIR.
konfigural() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@"
}

# kihagy STAGE REASON: a stage that cannot run. Under CI (CI=true) that is a
# failure, so a missing tool can never pass as a green run; elsewhere the
# stage is skipped and says so.
kihagy() {
  if [ "${CI:-}" = true ]; then
    echo "$1: FAIL (cannot run under CI: $2)"
    exit 1
  fi
  echo "$1: SKIPPED ($2; under CI=true this fails)"
  exit 0
}

# kihagy_lepest STAGE REASON: one step of a stage cannot run. Under CI that
# fails the stage; elsewhere the step is skipped and says so, and the stage
# goes on with its other steps.
kihagy_lepest() {
  if [ "${CI:-}" = true ]; then
    echo "$1: FAIL (cannot run under CI: $2)"
    exit 1
  fi
  echo "$1: SKIPPED a step ($2; under CI=true this fails)"
}
