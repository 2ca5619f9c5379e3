#!/usr/bin/env bash
# Windows and packages: cross-builds megorzes.exe with MinGW-w64 (static,
# warning-free), makes the Linux .tar.gz and the Windows .zip and lists them,
# checks `cmake --install`, then runs the end-to-end tests of the .exe under
# Wine (skipped, with a line beginning "SKIP", when Wine cannot start).
# Every step has a time limit. Everything goes under build-windows/.
set -euo pipefail
cd "$(dirname "$0")/../.."

top=build-windows
mingw=$top/mingw
linux=$top/linux
csomagok=$top/packages
rm -rf "$csomagok" "$top/install"

echo "-- cross-building megorzes.exe (MinGW-w64)"
timeout 300 cmake -S . -B "$mingw" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_CXX_FLAGS=-Werror --no-warn-unused-cli >/dev/null
timeout 900 cmake --build "$mingw"

# Linked statically: no MinGW runtime DLL may be needed on the target.
importok=$(x86_64-w64-mingw32-objdump -p "$mingw/megorzes.exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
echo "megorzes.exe imports:" $importok
for dll in $importok; do
  case "${dll,,}" in
    libstdc++* | libgcc* | libwinpthread* | libssp*)
      echo "FAIL: megorzes.exe needs $dll, which a bare Windows lacks"
      exit 1
      ;;
  esac
done

echo "-- Linux build for the .tar.gz"
timeout 300 cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMEGORZES_BUILD_TESTS=OFF >/dev/null
timeout 900 cmake --build "$linux" --target megorzes

echo "-- cmake --install"
timeout 120 cmake --install "$linux" --prefix "$top/install" >/dev/null
docdir=$top/install/share/doc/megorzes
"$top/install/bin/megorzes" "$docdir/examples/pelda.txt" "$top/install/pelda.ki.txt"
printf 'A,B\nB,C\n\nA->B\nB->C\n\n\x66\xfc\x67\x67\xf5\x73\xe9\x67\xf6\x72\x7a\xf5' >"$top/install/pelda.vart.txt"
cmp "$top/install/pelda.vart.txt" "$top/install/pelda.ki.txt"
echo "installed program gives the expected output on its installed example"

echo "-- packages"
timeout 300 cpack --config "$linux/CPackConfig.cmake" -B "$csomagok" >/dev/null
timeout 300 cpack --config "$mingw/CPackConfig.cmake" -B "$csomagok" >/dev/null
tgz=$(ls "$csomagok"/megorzes-*-Linux-*.tar.gz)
zip=$(ls "$csomagok"/megorzes-*-win64.zip)
echo "$tgz:"
tar tzvf "$tgz"
echo "$zip:"
python3 -m zipfile -l "$zip"

# Every package holds the program, the usage text, the examples and, when
# the tree has one, the README.
hiany=0
ellenoriz() {  # archive listing, expected member
  if ! grep -qx "[^/]*/$2" <<<"$1"; then
    echo "FAIL: $2 is missing from the package"
    hiany=1
  fi
}
tartalom=$(tar tzf "$tgz")
for tag in bin/megorzes share/doc/megorzes/HASZNALAT.txt share/doc/megorzes/examples/pelda.txt; do
  ellenoriz "$tartalom" "$tag"
done
[ ! -f README.md ] || ellenoriz "$tartalom" share/doc/megorzes/README.md
tartalom=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip")
for tag in megorzes.exe HASZNALAT.txt examples/pelda.txt; do
  ellenoriz "$tartalom" "$tag"
done
[ ! -f README.md ] || ellenoriz "$tartalom" README.md
[ "$hiany" = 0 ]

echo "-- megorzes.exe under Wine"
timeout 900 python3 tests/wine_e2e.py "$mingw/megorzes.exe" "$top/wine" --zip "$zip" \
  --linux-exe "$linux/megorzes"
