#!/usr/bin/env bash
# Sets up and builds the optimised program, without tests, in build/release.
# Arguments, if any, are the targets to build; without them everything is built.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/release"
# -O2: at -O3 g++ 12 raises array-bounds warnings (errors here) that it cannot prove.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DOI_SANITIZE=OFF -DOI_TESTS=OFF
cmake --build "$build" ${1:+--target "$@"}
