#!/usr/bin/env bash
# Sets up, builds the benchmarks optimised and runs them on Qt's offscreen platform, listing
# every figure (the median of ROUNDS runs, 5 unless given, with their spread) beside its goal;
# then times the inspector beside wxWidgets' property grid (on the display, or on a virtual one
# started here), a Qt tree widget and the physical limit (the same rows drawn with one painter),
# and the demo program's start-up and memory beside the smallest Qt Widgets program, lists those
# ratios too and plots them into bench/peers.png. Arguments go to the benchmark program, for
# instance --benchmark_filter=paint; PEERS=0 leaves the side-by-side run out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/bench"
# -O2 as in the demo's build: at -O3 g++ 12 reports a false out-of-bounds access in the date parser.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DOI_BENCH=ON -DOI_TESTS=OFF
cmake --build "$build" --target inspector_bench ours_peer qt_peer wx_peer limit_peer demo_startup qt_minimal
rounds=${ROUNDS:-5}
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "uptime at the start: $(uptime)"
QT_QPA_PLATFORM=offscreen "$build/bench/inspector_bench" "--benchmark_repetitions=$rounds" "$@"
# Drawing is finer on a denser screen: the paint figure again with each window's image at twice the size.
echo "at device pixel ratio 2:"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$build/bench/inspector_bench" --benchmark_filter=paint \
  "--benchmark_repetitions=$rounds"
echo "uptime: $(uptime)"
[[ ${PEERS:-1} == 0 ]] && exit 0
if [[ -z ${DISPLAY:-} ]]; then
  # A free display number, written by the server once it is ready.
  rm -f "$build/xvfb.display"
  Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$build/xvfb.display" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb"' EXIT
  for _ in $(seq 100); do [[ -s $build/xvfb.display ]] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$build/xvfb.display")"
fi
echo
echo "beside other toolkits' grids and the physical limit (processor time), then start-up and memory"
python3 "$root/bench/peers/compare.py" --rounds "$rounds" --ours "$build/bench/ours_peer" \
  --limit "$build/bench/limit_peer" --qt "$build/bench/qt_peer" --wx "$build/bench/wx_peer" \
  --demo "$build/bench/demo_startup" --minimal "$build/bench/qt_minimal" --plot "$root/bench/peers.png"
echo "uptime at the end: $(uptime)"
