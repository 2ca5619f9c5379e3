#!/usr/bin/env bash
# The browser page. Builds it with Debian's Emscripten into build-web/ (the
# page itself in build-web/oldal/), runs the browser tests (web/test/) in
# Debian's headless Chromium through puppeteer-core from npm (no browser is
# downloaded) against the native megorzes in build/, and checks that the
# Linux .tar.gz and the Windows .zip carry the page as web/. The packages are
# made from the programs already built, in build/ and in the packaging
# stage's MinGW build (built there when missing), configured with the page
# for the while and without it again at the end. Installs what it needs with
# apt-get and npm; a tool that is still missing fails the stage under CI
# (CI=true) and skips it elsewhere. Every step has a time limit.
set -euo pipefail
trap 'echo "web: FAIL (step failed: $BASH_COMMAND)"' ERR
cd "$(dirname "$0")/../.."
. scripts/common.sh

kell=()
command -v em++ >/dev/null || kell+=(emscripten)
[ -x /usr/bin/chromium ] || kell+=(chromium)
command -v npm >/dev/null || kell+=(npm)
[ -f /usr/include/nlohmann/json.hpp ] || kell+=(nlohmann-json3-dev)
if [ ${#kell[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "-- installing ${kell[*]}"
    export DEBIAN_FRONTEND=noninteractive
    timeout 900 apt-get -o DPkg::Lock::Timeout=900 update -qq
    timeout 1800 apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${kell[@]}" </dev/null
  else
    kihagy web "${kell[*]} missing, and apt-get cannot install them without root"
  fi
fi

# Debian's em++ runs JavaScript tools that need Debian's Node.js modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

echo "-- the page (Emscripten)"
timeout 300 emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
timeout 1800 cmake --build build-web -j2 --target megorzes_oldal
ls -l build-web/oldal

echo "-- the native program and the benchmark's input generator, the judges of the tests"
idokorlattal 300 konfigural_ha_kell build -DCMAKE_BUILD_TYPE=Release -DMEGORZES_BUILD_BENCH=ON >/dev/null
timeout 900 cmake --build build -j2 --target megorzes megorzes_gen

echo "-- browser tests (headless Chromium)"
(cd web && timeout 600 npm ci --no-audit --no-fund)
MEGORZES_OLDAL=build-web/oldal MEGORZES_EXE=build/megorzes MEGORZES_GEN=build/bench/megorzes_gen \
  MEGORZES_PELDAK=examples MEGORZES_KEP=build-web/kepernyo.png \
  timeout 1800 node --test-reporter=spec web/test/oldal_test.js
echo "screenshot of the worked example: build-web/kepernyo.png"

echo "-- the page in the packages"
oldal=$PWD/build-web/oldal
csomagok=build-web/csomagok
rm -rf "$csomagok"
hiany=0
ellenoriz() { # listing of the package's paths, expected path
  if ! grep -qx "$2" <<<"$1"; then
    echo "FAIL: $2 is missing from the package"
    hiany=1
  fi
}
# The folders go back to packages without the page however the stage ends.
visszaallit() {
  konfigural build -DMEGORZES_OLDAL= >/dev/null 2>&1 || true
  if [ -f "$MINGW_BUILD/CMakeCache.txt" ]; then
    cmake -S . -B "$MINGW_BUILD" -DMEGORZES_OLDAL= >/dev/null 2>&1 || true
  fi
}
trap visszaallit EXIT
idokorlattal 300 konfigural build -DMEGORZES_OLDAL="$oldal" >/dev/null
timeout 900 cmake --build build -j2 --target megorzes megorzes-elemez
timeout 300 cpack -G TGZ --config build/CPackConfig.cmake -B "$csomagok" >/dev/null
tgz=$(ls "$csomagok"/megorzes-*-Linux-*.tar.gz)
tartalom=$(tar tzf "$tgz" | sed 's|^[^/]*/||')
for fajl in index.html oldal.css oldal.js munkas_forras.js; do
  ellenoriz "$tartalom" "share/megorzes/web/$fajl"
done
echo "$tgz holds share/megorzes/web/"

if command -v x86_64-w64-mingw32-g++-posix >/dev/null || command -v x86_64-w64-mingw32-g++ >/dev/null; then
  idokorlattal 300 mingw_konfigural -DMEGORZES_OLDAL="$oldal" >/dev/null
  timeout 900 cmake --build "$MINGW_BUILD" -j2 --target megorzes megorzes-elemez
  timeout 300 cpack --config "$MINGW_BUILD/CPackConfig.cmake" -B "$csomagok" >/dev/null
  zip=$(ls "$csomagok"/megorzes-*-win64.zip)
  tartalom=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip" |
    sed 's|^[^/]*/||')
  for fajl in index.html oldal.css oldal.js munkas_forras.js; do
    ellenoriz "$tartalom" "web/$fajl"
  done
  echo "$zip holds web/"
else
  kihagy_lepest web "MinGW-w64 not found, the .zip is not checked"
fi
[ "$hiany" = 0 ]
echo "web: PASS"
