#!/usr/bin/env bash
# Sets up, builds and starts the demo program. Without a display it runs the program on a
# virtual one, saves a screenshot after start and one after inspecting Button1, and ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build-release.sh" demo_program
build="$root/build/release"
program="$build/demo/object-inspector-demo"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program" "$@"
fi

echo "demo: there is no display here (DISPLAY and WAYLAND_DISPLAY are unset)."
echo "demo: running the program on a virtual display (Xvfb) and taking two screenshots instead."
shots="$build/screenshots"
mkdir -p "$shots"
rm -f "$shots"/*.png

number=99
while [[ -e "/tmp/.X$number-lock" || -e "/tmp/.X11-unix/X$number" ]]; do number=$((number + 1)); done
export DISPLAY=":$number"
# -noreset: a server that resets when its first client (the readiness check) leaves refuses
# the program if it connects meanwhile.
Xvfb "$DISPLAY" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=""
cleanup() {
  if [[ -n "$program_pid" ]]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

screenshot() {
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$1"
}

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)" || {
  echo "demo: the main window did not appear." >&2
  exit 1
}
sleep 1
screenshot "$shots/demo-start.png"

# Button1 lies at 8, 8 in the window and is 75 x 25 pixels.
xdotool mousemove --window "$window" 45 20 click 1
sleep 1
screenshot "$shots/demo-button1-inspected.png"

echo "demo: screenshot after start:            $shots/demo-start.png"
echo "demo: screenshot after clicking Button1: $shots/demo-button1-inspected.png"
