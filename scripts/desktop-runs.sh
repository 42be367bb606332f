#!/usr/bin/env bash
# Runs the desktop checks many times in a row on the release build: under openbox, GNOME's mutter
# and KDE's kwin_x11, on an X server without a window manager, as a native Wayland client of
# Weston, under openbox at a scale of 2, and under the compositors that place every window
# themselves: sway (the program as its native Wayland client, and through XWayland as
# "sway-xwayland") and KDE's kwin_wayland. A fault that shows once in ten runs shows here. The
# session "orca" runs the Orca test: what the screen reader speaks as a user goes through the
# inspector from the keyboard.
# Usage: scripts/desktop-runs.sh [RUNS] [SESSION...]   (default: 50 runs of openbox, mutter,
# kwin_x11, bare, weston, openbox-scale2, sway, sway-xwayland and kwin_wayland). With
# PARALLEL=1 the sessions run side by side, each series on displays of its own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=${1:-50}
shift || true
sessions=("$@")
((${#sessions[@]})) || sessions=(openbox mutter kwin_x11 bare weston openbox-scale2 sway sway-xwayland kwin_wayland)
bash "$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DOI_SANITIZE=OFF -DOI_TESTS=OFF >/dev/null
cmake --build "$build" --target demo_program >/dev/null
program="$build/demo/$(sed -n 's/^set(OI_EXECUTABLE \(.*\))$/\1/p' "$root/CMakeLists.txt")"

# check SESSION OUT_DIR: one run of the checks of a session.
check() {
  if [[ $1 == orca ]]; then
    dbus-run-session -- /usr/bin/python3 "$root/tests/desktop/orca/keyboard_speech.py" "$program" "$2"
  else
    python3 "$root/tests/desktop/checks.py" "$program" "$1" "$2"
  fi
}

# One session's series; its runs' screenshots and output stay only where a run failed.
series() {
  local session=$1 out="$build/desktop-runs/$1" passed=0
  rm -rf "$out"
  mkdir -p "$out"
  for run in $(seq 1 "$runs"); do
    if check "$session" "$out/$run" >"$out/last.log" 2>&1; then
      passed=$((passed + 1))
      rm -rf "${out:?}/$run"
    else
      echo "$session run $run failed (screenshots and output in $out/$run):"
      grep FAIL "$out/last.log" || tail -n 5 "$out/last.log"
    fi
  done
  rm -f "$out/last.log"
  echo "$session: $passed of $runs runs passed every check"
  ((passed == runs))
}

status=0
if [[ ${PARALLEL:-0} == 1 ]]; then
  pids=()
  for session in "${sessions[@]}"; do
    series "$session" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
else
  for session in "${sessions[@]}"; do series "$session" || status=1; done
fi
exit $status
