#!/usr/bin/env bash
# Sets up, builds with the sanitizers (the benchmarks too, which it does not run) and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/sanitize"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOI_SANITIZE=ON -DOI_TESTS=ON -DOI_BENCH=ON
cmake --build "$build"
cd "$build"
ctest --output-on-failure --timeout 600 "$@"
