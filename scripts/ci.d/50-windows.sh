#!/usr/bin/env bash
# Packages and Windows. Linux: from the Release build in build/ (what
# test.sh has just built and tested; the programs are built there when
# missing), checks `cmake --install`, makes the .tar.gz and the Debian
# package and checks what each holds; the unpacked .deb must run its example right, and lintian must
# find no error in it (each warning it gives must be explained in
# packaging/README.md). Windows:
# cross-builds megorzes.exe with MinGW-w64 (static, warning-free), makes the
# .zip, and runs the end-to-end tests of the .exe under Wine. The same for
# megorzes-elemez and megorzes-feladat beside it. A step whose
# tools are missing (MinGW, Wine, dpkg-deb, lintian) fails under CI (CI=true) and is
# skipped with a message elsewhere. Every step has a time limit. Everything
# else goes under build-windows/; the web stage reuses its MinGW build.
set -euo pipefail
trap 'echo "packages: FAIL (step failed: $BASH_COMMAND)"' ERR
cd "$(dirname "$0")/../.."
. scripts/common.sh

top=build-windows
mingw=$MINGW_BUILD
linux=build
csomagok=$top/packages
rm -rf "$csomagok" "$top/install" "$top/deb"

# The output that the packaged example pelda.txt must give on Linux.
mkdir -p "$top"
vart=$top/pelda.vart.txt
printf 'A,B\nB,C\n\nA->B\nB->C\n\n\x66\xfc\x67\x67\xf5\x73\xe9\x67\xf6\x72\x7a\xf5' >"$vart"

hiany=0
ellenoriz() { # listing of the package's paths, expected path
  if ! grep -qx "$2" <<<"$1"; then
    echo "FAIL: $2 is missing from the package"
    hiany=1
  fi
}

echo "-- the Linux programs for the packages (build/, Release)"
if [ -f "$linux/CMakeCache.txt" ]; then
  # Without the page: the web stage puts it into its own packages.
  idokorlattal 300 konfigural_ha_kell "$linux" -DCMAKE_BUILD_TYPE=Release -DMEGORZES_OLDAL= >/dev/null
else
  idokorlattal 300 konfigural "$linux" -DCMAKE_BUILD_TYPE=Release -DMEGORZES_BUILD_TESTS=OFF \
    -DMEGORZES_BUILD_BENCH=OFF >/dev/null
fi
timeout 900 cmake --build "$linux" -j2 --target megorzes megorzes-elemez megorzes-feladat

echo "-- cmake --install"
timeout 120 cmake --install "$linux" --prefix "$top/install" >/dev/null
"$top/install/bin/megorzes" "$top/install/share/doc/megorzes/examples/pelda.txt" "$top/install/pelda.ki.txt"
cmp "$vart" "$top/install/pelda.ki.txt"
echo "installed program gives the expected output on its installed example"
"$top/install/bin/megorzes-elemez" --json "$top/install/share/doc/megorzes/examples/elemzes_pelda.txt" |
  python3 -c 'import json, sys; j = json.load(sys.stdin); assert (j["preserving"], j["lossless"]) == (False, True), j'
echo "installed report program reports on its installed example"
"$top/install/bin/megorzes-feladat" --kind keys --count 2 --seed 1 --out "$top/install/feladatok"
"$top/install/bin/megorzes-elemez" --json "$top/install/feladatok/02.txt" >/dev/null
echo "installed exercise generator writes exercises that the report program reads"

echo "-- Linux packages (.tar.gz, .deb)"
timeout 300 cpack --config "$linux/CPackConfig.cmake" -B "$csomagok" >/dev/null
tgz=$(ls "$csomagok"/megorzes-*-Linux-*.tar.gz)
echo "$tgz:"
tar tzvf "$tgz"
tartalom=$(tar tzf "$tgz" | sed 's|^[^/]*/||')
for tag in bin/megorzes share/man/man1/megorzes.1.gz share/doc/megorzes/HASZNALAT.txt \
  share/doc/megorzes/README.md share/doc/megorzes/LICENSE share/doc/megorzes/docs/report.md \
  share/doc/megorzes/examples/pelda.txt bin/megorzes-elemez \
  share/man/man1/megorzes-elemez.1.gz share/doc/megorzes/examples/elemzes_pelda.txt bin/megorzes-feladat \
  share/man/man1/megorzes-feladat.1.gz; do
  ellenoriz "$tartalom" "$tag"
done

deb=$(ls "$csomagok"/megorzes_*_*.deb)
case "$(basename "$deb")" in
  megorzes_[0-9]*_amd64.deb | megorzes_[0-9]*_arm64.deb) ;;
  *)
    echo "FAIL: unexpected Debian package name $deb"
    hiany=1
    ;;
esac
if command -v dpkg-deb >/dev/null; then
  echo "$deb:"
  dpkg-deb --info "$deb"
  dpkg-deb --contents "$deb"
  [ "$(dpkg-deb --field "$deb" Package)" = megorzes ]
  tartalom=$(dpkg-deb --contents "$deb" | awk '{ print $NF }' | sed 's|^\./||')
  for tag in usr/bin/megorzes usr/share/man/man1/megorzes.1.gz usr/share/doc/megorzes/HASZNALAT.txt \
    usr/share/doc/megorzes/README.md usr/share/doc/megorzes/docs/report.md \
    usr/share/doc/megorzes/copyright usr/share/doc/megorzes/changelog.Debian.gz \
    usr/share/doc/megorzes/examples/pelda.txt usr/bin/megorzes-elemez \
    usr/share/man/man1/megorzes-elemez.1.gz usr/bin/megorzes-feladat usr/share/man/man1/megorzes-feladat.1.gz; do
    ellenoriz "$tartalom" "$tag"
  done
  if grep -qx usr/share/doc/megorzes/LICENSE <<<"$tartalom"; then
    echo "FAIL: the .deb carries LICENSE beside its copyright file"
    hiany=1
  fi
  dpkg-deb --extract "$deb" "$top/deb"
  "$top/deb/usr/bin/megorzes" "$top/deb/usr/share/doc/megorzes/examples/pelda.txt" "$top/deb/pelda.ki.txt"
  cmp "$vart" "$top/deb/pelda.ki.txt"
  echo "the program unpacked from the .deb gives the expected output on its example"
  if command -v groff >/dev/null; then
    # The manual page must render without a warning.
    figyelmeztetes=$(for oldal in megorzes megorzes-elemez megorzes-feladat; do
      gzip -dc "$top/deb/usr/share/man/man1/$oldal.1.gz" | groff -man -Tutf8 -K utf8 -ww -z 2>&1
    done)
    if [ -n "$figyelmeztetes" ]; then
      echo "FAIL: the manual page has troff warnings:"
      echo "$figyelmeztetes"
      hiany=1
    fi
  else
    kihagy_lepest packages "groff not found, the manual page is not rendered"
  fi
else
  kihagy_lepest packages "dpkg-deb not found, the Debian package is not checked"
fi

echo "-- lintian on the .deb"
if command -v lintian >/dev/null; then
  # No error may stay; a warning may, when packaging/README.md explains it.
  lintian_naplo=$top/lintian.log
  rc=0
  timeout 600 lintian --fail-on error "$deb" >"$lintian_naplo" 2>&1 || rc=$?
  cat "$lintian_naplo"
  if [ "$rc" -ne 0 ]; then
    echo "FAIL: lintian found errors in $deb (status $rc)"
    hiany=1
  fi
  while read -r cimke; do
    if ! grep -q "\`$cimke\`" packaging/README.md; then
      echo "FAIL: lintian warns $cimke, which packaging/README.md does not explain"
      hiany=1
    fi
  done < <(sed -n 's/^W: megorzes[^:]*: \([^ ]*\).*/\1/p' "$lintian_naplo" | sort -u)
else
  kihagy_lepest packages "lintian not found, the Debian package is not checked by it"
fi

echo "-- cross-building megorzes.exe (MinGW-w64)"
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null && ! command -v x86_64-w64-mingw32-g++ >/dev/null; then
  kihagy_lepest windows "MinGW-w64 not found: apt-get install g++-mingw-w64-x86-64"
  [ "$hiany" = 0 ]
  echo "packages: PASS (Linux packages only; Windows skipped)"
  exit 0
fi
idokorlattal 300 mingw_konfigural -DMEGORZES_OLDAL= >/dev/null
timeout 900 cmake --build "$mingw" -j2

# Linked statically: no MinGW runtime DLL may be needed on the target.
for exe in megorzes.exe megorzes-elemez.exe megorzes-feladat.exe; do
  importok=$(x86_64-w64-mingw32-objdump -p "$mingw/$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
  echo "$exe imports: ${importok//$'\n'/ }"
  for dll in $importok; do
    case "${dll,,}" in
      libstdc++* | libgcc* | libwinpthread* | libssp*)
        echo "FAIL: $exe needs $dll, which a bare Windows lacks"
        exit 1
        ;;
    esac
  done
done

echo "-- Windows package (.zip)"
timeout 300 cpack --config "$mingw/CPackConfig.cmake" -B "$csomagok" >/dev/null
zip=$(ls "$csomagok"/megorzes-*-win64.zip)
echo "$zip:"
python3 -m zipfile -l "$zip"
tartalom=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip" |
  sed 's|^[^/]*/||')
for tag in megorzes.exe megorzes-elemez.exe megorzes-feladat.exe HASZNALAT.txt README.md LICENSE docs/report.md examples/pelda.txt \
  examples/elemzes_pelda.txt; do
  ellenoriz "$tartalom" "$tag"
done
[ "$hiany" = 0 ]

echo "-- megorzes.exe under Wine"
naplo=$top/wine_e2e.log
timeout 900 python3 tests/wine_e2e.py "$mingw/megorzes.exe" "$top/wine" --zip "$zip" \
  --linux-exe "$linux/megorzes" --elemez "$mingw/megorzes-elemez.exe" --linux-elemez "$linux/megorzes-elemez" |
  tee "$naplo"
if grep -q '^SKIP' "$naplo"; then
  kihagy_lepest windows "Wine cannot start, the Windows end-to-end tests did not run"
  echo "packages: PASS (Linux and Windows packages; Wine tests skipped)"
  exit 0
fi
echo "packages: PASS (Linux .tar.gz and .deb, Windows .zip, Wine tests)"
