#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for SECONDS (default 60).
# New inputs found go to build/fuzz/corpus/<target>; crashes to build/fuzz/crashes/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
# The picture readers draw through the window system, which needs no display this way.
export QT_QPA_PLATFORM=offscreen
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Leaks inside third-party caches (fontconfig and the like) are the tests' known ones.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
bash "$root/scripts/setup.sh"
seconds="${1:-60}"
shift || true
build="$root/build/fuzz"
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(layout numbers datetime settings bmp ico emf wmf); fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOI_FUZZ=ON -DOI_TESTS=OFF
cmake --build "$build" --target "${targets[@]/#/fuzz_}"
mkdir -p "$build/crashes"
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -artifact_prefix="$build/crashes/$t-" \
    "$build/corpus/$t" "$root/fuzz/corpus/$t"
done
