#!/usr/bin/env bash
# Sets up, builds the benchmarks optimised and runs them on Qt's offscreen platform; the last
# lines list every figure beside its goal. Arguments go to the benchmark program, for
# instance --benchmark_filter=paint.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/bench"
# -O2 as in the demo's build: at -O3 g++ 12 reports a false out-of-bounds access in the date parser.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DOI_BENCH=ON -DOI_TESTS=OFF
cmake --build "$build" --target inspector_bench
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
QT_QPA_PLATFORM=offscreen "$build/bench/inspector_bench" "$@"
