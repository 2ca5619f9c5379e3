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

# beallitva DIR [-DNAME=VALUE...]: true when DIR is configured and its cache
# holds every value given. A stage that finds the folder it shares with
# test.sh (or another stage) set up this way skips its configure step; the
# build itself re-runs CMake when a CMakeLists.txt changed.
beallitva() {
  local dir=$1 a nev ertek
  shift
  [ -f "$dir/CMakeCache.txt" ] || return 1
  for a in "$@"; do
    a=${a#-D}
    nev=${a%%=*}
    nev=${nev%%:*}
    ertek=${a#*=}
    grep -qxF "$nev:$(sed -n "s/^$nev:\([A-Z]*\)=.*/\1/p" "$dir/CMakeCache.txt")=$ertek" "$dir/CMakeCache.txt" ||
      return 1
  done
}

# konfigural_ha_kell DIR [-DNAME=VALUE...]: konfigural, unless beallitva.
konfigural_ha_kell() {
  beallitva "$@" || konfigural "$@"
}

# idokorlattal SECONDS FUNCTION [ARGS...]: one of this file's functions under
# a time limit, like `timeout` for a command.
idokorlattal() {
  local t=$1
  shift
  timeout "$t" bash -c '. scripts/common.sh && "$@"' idokorlattal "$@"
}

# The MinGW-w64 cross build that the packaging stage makes and the web stage
# reuses for its .zip: one folder, one set of options.
MINGW_BUILD=build-windows/mingw
mingw_konfigural() { # [CMAKE ARGS...]
  local opciok=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror "$@")
  beallitva "$MINGW_BUILD" "${opciok[@]}" && return 0
  cmake -S . -B "$MINGW_BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    --no-warn-unused-cli "${opciok[@]}"
}
