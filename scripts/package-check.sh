#!/usr/bin/env bash
# Usage: scripts/package-check.sh [PACKAGE.deb]
# Checks the Debian package that scripts/package.sh built (or the one given) on a clean
# Debian 12: makes a minimal root with mmdebstrap from this machine's own package sources,
# installs the package there with apt without recommended packages, starts the program on a
# virtual display and inspects Button1 (with screenshots), runs --version, then purges the
# package and checks that nothing of it is left. The X server, xdotool and the screenshots
# run outside the root, so that nothing but the package and its dependencies is installed
# in it. Needs root (for chroot). Its log, screenshots, the package's `dpkg -I` and `dpkg -c`
# and the result go to build/package-check/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
self="$root/scripts/package-check.sh"
out="$root/build/package-check"

# The steps inside the new root, run by mmdebstrap as a customize hook with the root's path.
check_in_root() {
  local target=$1 deb=$OI_CHECK_DEB display=$OI_CHECK_DISPLAY
  # mmdebstrap runs its hooks in the C locale, where xdotool cannot match the inspector's
  # Chinese title.
  export LC_ALL=C.UTF-8
  local package executable
  package="$(dpkg-deb -f "$deb" Package)"
  executable=/usr/bin/$package
  failures=0
  fail() { echo "package-check: FAIL: $*"; failures=$((failures + 1)); }
  step() { echo "package-check: $*"; }
  # Every file and folder of the root but the package manager's own state, caches, logs and
  # the scratch folders: what a purge must give back exactly.
  snapshot() {
    (cd "$target" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run -o -path ./tmp \
      -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/cache -o -path ./var/log \) -prune -o -print |
      LC_ALL=C sort)
  }
  snapshot >"$out/files-before.txt"

  step "installing $(basename "$deb") with --no-install-recommends"
  cp "$deb" "$target/tmp/"
  local started=$SECONDS
  DEBIAN_FRONTEND=noninteractive chroot "$target" apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$out/install.log" 2>&1 || { fail "apt-get install (see install.log)"; return 1; }
  step "installed in $((SECONDS - started)) s: $(grep -oE '[0-9]+ newly installed' "$out/install.log")"
  chroot "$target" dpkg -L "$package" >"$out/package-files.txt"

  local version
  version="$(chroot "$target" env -u DISPLAY "$executable" --version)" || fail "--version ended with an error"
  step "--version: $version"
  [[ "$version" == "$package $(dpkg-deb -f "$deb" Version)" ]] || fail "--version printed '$version'"

  step "starting the program on $display"
  mkdir -p "$target/tmp/home"
  chroot "$target" env -i HOME=/tmp/home PATH=/usr/bin:/bin DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$executable" >"$out/program.log" 2>&1 &
  program_pid=$!
  local form inspector
  form="$(find_window "$display" Form1)" || fail "the main window did not appear"
  inspector="$(find_window "$display" 对象查看器)" || fail "the inspector did not appear"
  sleep 1
  screenshot "$display" "$out/started.png"
  if [[ -n "$form" && -n "$inspector" ]]; then
    # Button1 lies at 8, 8 in the window and is 75 x 25 pixels.
    DISPLAY=$display xdotool mousemove --window "$form" 45 20 click 1
    sleep 1
    screenshot "$display" "$out/button1-inspected.png"
    # The inspector's rows appear with the click: its window's pixels change.
    local geometry changed
    geometry="$(DISPLAY=$display xwininfo -id "$inspector" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')"
    convert "$out/started.png" -crop "$geometry" +repage "$out/inspector-started.png"
    convert "$out/button1-inspected.png" -crop "$geometry" +repage "$out/inspector-button1.png"
    changed="$(compare -metric AE "$out/inspector-started.png" "$out/inspector-button1.png" null: 2>&1 || true)"
    step "inspector window $geometry: $changed pixels changed by the click on Button1"
    [[ "$changed" =~ ^[0-9]+$ && $changed -gt 1000 ]] || fail "the inspector did not change when Button1 was clicked"
  fi
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself (see program.log)"
  stop_program

  step "purging $package and the packages it brought"
  DEBIAN_FRONTEND=noninteractive chroot "$target" apt-get purge -y -q --autoremove "$package" >"$out/purge.log" 2>&1 ||
    fail "apt-get purge (see purge.log)"
  chroot "$target" dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qv '^not-installed$' &&
    fail "dpkg still knows $package"
  rm -rf "$target/tmp/home" "$target/tmp/$(basename "$deb")"
  snapshot >"$out/files-after.txt"
  local left
  left="$(diff "$out/files-before.txt" "$out/files-after.txt" || true)"
  [[ -z "$left" ]] || fail "the root differs from before the install:
$left"
  while read -r file; do
    [[ -d "$target$file" || ! -e "$target$file" ]] || fail "$file is left"
  done <"$out/package-files.txt"
  step "after the purge the root has the same $(wc -l <"$out/files-after.txt") files and folders as before"
  return $((failures > 0))
}

screenshot() { DISPLAY=$1 xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$2"; }
# The visible window of the program on display $1 whose title is $2, waited for up to 30 s.
# (xdotool's own --name search can hang on a Chinese title in mmdebstrap's hooks.)
find_window() {
  local window
  for _ in $(seq 60); do
    for window in $(DISPLAY=$1 xdotool search --onlyvisible --classname '^object-inspector-demo$' 2>/dev/null); do
      if [[ "$(DISPLAY=$1 xprop -id "$window" _NET_WM_NAME 2>/dev/null)" == "_NET_WM_NAME(UTF8_STRING) = \"$2\"" ]]; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.5
  done
  return 1
}

program_pid=""
stop_program() {
  if [[ -n "$program_pid" ]]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  program_pid=""
}

if [[ "${1:-}" == --in-root ]]; then
  # The root cannot be unmounted while the program runs in it, whatever step failed.
  trap stop_program EXIT
  check_in_root "$2"
  exit
fi

if [[ $(id -u) -ne 0 ]]; then exec sudo bash "$self" "$@"; fi
deb="${1:-$(find "$root/build/package" -maxdepth 1 -name '*.deb' ! -name '*-dbgsym_*' 2>/dev/null | head -n 1)}"
[[ -f "$deb" ]] || { echo "package-check: no package; build it with scripts/package.sh" >&2; exit 1; }
deb="$(realpath "$deb")"
for tool in mmdebstrap Xvfb xdotool xprop xwd xwininfo xwdtopnm compare; do
  command -v "$tool" >/dev/null || { echo "package-check: $tool is missing" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
dpkg -I "$deb" >"$out/dpkg-info.txt"
dpkg -c "$deb" >"$out/dpkg-contents.txt"

number=99
while [[ -e "/tmp/.X$number-lock" || -e "/tmp/.X11-unix/X$number" ]]; do number=$((number + 1)); done
display=":$number"
# The program in the root reaches the server through its abstract socket, which a chroot shares.
Xvfb "$display" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# This machine's own package sources: its one-line list and its deb822 files.
sources=()
if grep -qs '^deb ' /etc/apt/sources.list; then sources+=(/etc/apt/sources.list); fi
for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  if [[ -f "$file" ]]; then sources+=("$file"); fi
done

started=$SECONDS
status=0
OI_CHECK_DEB="$deb" OI_CHECK_DISPLAY="$display" mmdebstrap --mode=root --variant=apt --format=null \
  --customize-hook="bash '$self' --in-root \"\$1\"" bookworm /dev/null "${sources[@]}" \
  2> >(tee "$out/mmdebstrap.log" | grep -v '^I: ' >&2) | tee "$out/check.log" || status=$?
seconds=$((SECONDS - started))
result="$([[ $status -eq 0 ]] && echo passed || echo FAILED) in ${seconds} s"
{
  echo "package: $(basename "$deb") ($(sha256sum "$deb" | cut -c1-16))"
  echo "root: minimal Debian 12 (mmdebstrap --variant=apt) from ${sources[*]}"
  echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "result: $result"
} >"$out/result.txt"
cat "$out/result.txt"
echo "package-check: screenshots, logs and file lists in $out"
exit "$status"
