#!/usr/bin/env bash
# Runs the Release program on four large inputs (one 100 MB line; 1,000,000
# short lines; a dependency with 100,000 names on each side; a sub-schema of
# 100,000 names), compares each output file byte for byte with the one that
# scripts/size_inputs.py derived from how the input was built, and measures
# peak memory with /usr/bin/time -v. Fails when an output differs, the run
# fails, or peak memory exceeds 4 x the input size + 16 MiB.
set -euo pipefail
trap 'echo "size: FAIL (step failed: $BASH_COMMAND)"' ERR
cd "$(dirname "$0")/../.."
. scripts/common.sh
exe=build/megorzes
if [ ! -x "$exe" ]; then
  konfigural build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --target megorzes
fi
[ -x /usr/bin/time ] || kihagy size "/usr/bin/time missing: install the Debian package time"
command -v python3 >/dev/null || kihagy size "python3 missing"
dir=build/size
rm -rf "$dir"
python3 scripts/size_inputs.py "$dir"

fail=0
table=("| input | input size | peak RSS | RSS / input | wall time |" "|---|---|---|---|---|")
for in_file in "$dir"/*.in; do
  name=$(basename "$in_file" .in)
  out="$dir/$name.out"
  rc=0
  /usr/bin/time -v -o "$dir/$name.time" "$exe" "$in_file" "$out" >"$dir/$name.stdout" || rc=$?
  size=$(stat -c %s "$in_file")
  rss_kb=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$dir/$name.time")
  wall=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$dir/$name.time")
  ratio=$(awk -v r="$rss_kb" -v s="$size" 'BEGIN { printf "%.2f", r * 1024 / s }')
  verdict=ok
  if [ "$rc" -ne 0 ] || [ -s "$dir/$name.stdout" ]; then
    verdict="FAILED (exit $rc, stdout: $(head -c 100 "$dir/$name.stdout"))"
  elif ! cmp -s "$out" "$dir/$name.expected"; then
    verdict="FAILED (output differs: $(cmp "$out" "$dir/$name.expected" 2>&1 | head -n 1 || true))"
  elif [ "$((rss_kb * 1024))" -gt "$((4 * size + 16 * 1024 * 1024))" ]; then
    verdict="FAILED (peak memory above 4 x input + 16 MiB)"
  fi
  [ "$verdict" = ok ] || fail=1
  echo "$name: $verdict, input $size bytes, peak RSS $rss_kb KiB ($ratio x input), $wall"
  table+=("| $name | $(awk -v s="$size" 'BEGIN { printf "%.1f MB", s / 1e6 }') | $(awk -v r="$rss_kb" 'BEGIN { printf "%.1f MB", r * 1024 / 1e6 }') | $ratio | $wall |")
done
printf '%s\n' "${table[@]}" | tee "$dir/memory-table.md"
if [ "$fail" -ne 0 ]; then
  echo "size: FAIL (inputs and outputs kept in $dir)"
  exit 1
fi
rm -f "$dir"/*.in "$dir"/*.out "$dir"/*.expected
echo "size: PASS (4 large inputs, exact output, memory within 4 x input + 16 MiB)"
