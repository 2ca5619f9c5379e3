#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine, when it
# is missing. Needs root for apt-get; does nothing when all is present.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v ninja >/dev/null || need+=(ninja-build)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
if [ -f scripts/extra-packages.txt ]; then
  while read -r pkg check; do
    [ -z "$pkg" ] || [ "${pkg:0:1}" = "#" ] && continue
    [ -e "$check" ] || need+=("$pkg")
  done < scripts/extra-packages.txt
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}" </dev/null
fi
