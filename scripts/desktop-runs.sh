#!/usr/bin/env bash
# Runs the desktop checks many times in a row on the release build: under openbox, and as a
# native Wayland client of Weston, and under openbox at a scale of 2. A fault that shows once in
# ten runs shows here. The session "orca" runs the Orca test: what the screen reader speaks as a
# user goes through the inspector from the keyboard.
# Usage: scripts/desktop-runs.sh [RUNS] [SESSION...]   (default: 50 runs of openbox, weston and
# openbox-scale2)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=${1:-50}
shift || true
sessions=("$@")
((${#sessions[@]})) || sessions=(openbox weston openbox-scale2)
bash "$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DOI_SANITIZE=OFF -DOI_TESTS=OFF >/dev/null
cmake --build "$build" --target demo_program >/dev/null
program="$build/demo/$(sed -n 's/^set(OI_EXECUTABLE \(.*\))$/\1/p' "$root/CMakeLists.txt")"
out="$build/desktop-runs"
rm -rf "$out"
# check SESSION OUT_DIR: one run of the checks of a session.
check() {
  if [[ $1 == orca ]]; then
    dbus-run-session -- /usr/bin/python3 "$root/tests/desktop/orca/keyboard_speech.py" "$program" "$2"
  else
    python3 "$root/tests/desktop/checks.py" "$program" "$1" "$2"
  fi
}
status=0
for session in "${sessions[@]}"; do
  passed=0
  for run in $(seq 1 "$runs"); do
    if check "$session" "$out/$session-$run" >"$out.log" 2>&1; then
      passed=$((passed + 1))
      rm -rf "$out/$session-$run"
    else
      echo "$session run $run failed (screenshots and output in $out/$session-$run):"
      grep FAIL "$out.log" || tail -n 5 "$out.log"
    fi
  done
  echo "$session: $passed of $runs runs passed every check"
  ((passed == runs)) || status=1
done
rm -f "$out.log"
exit $status
