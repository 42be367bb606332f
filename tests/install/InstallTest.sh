#!/usr/bin/env bash
# Usage: InstallTest.sh BUILD EXECUTABLE APP_ID VERSION
# Installs BUILD into a temporary prefix, then checks that exactly the program, its desktop
# files and its manual page are there, that the desktop entry and the metadata validate and
# carry their Chinese texts, that the manual page renders cleanly and documents every option,
# and that the installed program answers its command line without a display.
set -uo pipefail
build=$1 executable=$2 id=$3 version=$4
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# Exactly these files: nothing missing, and no tests, benchmarks or other build output.
expected="bin/$executable
share/applications/$id.desktop
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/$executable.1
share/metainfo/$id.metainfo.xml"
installed="$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)"
[[ "$installed" == "$expected" ]] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed"))"

for size in 48 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
    fail "the ${size}-pixel icon is not a $size x $size PNG"
done

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Exec=$executable" "$desktop" || fail "the desktop entry does not start $executable"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
for key in Name GenericName Comment Keywords; do
  grep -qP "^$key\[zh_CN\]=.*\p{Han}" "$desktop" || fail "the desktop entry has no Chinese $key[zh_CN]"
done
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
# --strict fails on anything but pedantic hints; the one hint left is the upper-case letters
# of the id, which the desktop entry, the icons and the window class share.
appstreamcli validate --no-net --strict --pedantic "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not list release $version"
python3 "$(dirname "${BASH_SOURCE[0]}")/MetainfoCheck.py" "$metainfo" || fail "the metadata's licences or Chinese texts"

# Without any display: these answers must come before the program opens a window.
program="$prefix/bin/$executable"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
# The manual page as man shows it: no warnings, its sections, the version, every option that
# --help lists, and the settings file.
man="$prefix/share/man/man1/$executable.1"
page="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$man" 2>"$work/man-warnings")"
[[ -s "$work/man-warnings" ]] && fail "the manual page renders with warnings: $(cat "$work/man-warnings")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES; do
  grep -qx "$heading" <<<"$page" || fail "the manual page has no $heading section"
done
grep -q "$executable $version" <<<"$(tail -n 1 <<<"$page")" || fail "the manual page does not give version $version"
options="$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$page")"
for option in $(run --help | grep -E '^\s+-' | grep -oE -- '--?[a-z]+' | sort -u); do
  grep -qe "$option\b" <<<"$options" || fail "the manual page's OPTIONS do not list $option, which --help does"
done
grep -q "Custom Colors.ini" <<<"$(sed -n '/^FILES$/,/^[A-Z]/p' <<<"$page")" ||
  fail "the manual page's FILES do not name the custom colours' file"

# arguments | exit status | text that stdout (status 0) or stderr (otherwise) holds
while IFS='|' read -r arguments status text; do
  read -ra args <<<"$arguments"
  run "${args[@]}" >"$work/stdout" 2>"$work/stderr"
  got=$?
  out="$(cat "$work/$([[ $got -eq 0 ]] && echo stdout || echo stderr)")"
  [[ $got -eq $status ]] || fail "'$arguments' ended with status $got, not $status"
  [[ "$out" == *"$text"* ]] || fail "'$arguments' printed '$out', without '$text'"
done <<EOT
--version|0|$executable $version
-v|0|$executable $version
--help|0|Usage: $executable [options]
-h|0|--version
--colour|2|Unknown option 'colour'
-x --version|2|Unknown option 'x'
extra|2|Unexpected argument 'extra'
-vh|0|Usage: $executable [options]
--help=yes|2|Unexpected value after '--help'
-- -h|2|Unexpected argument '-h'
|1|neither DISPLAY nor WAYLAND_DISPLAY is set
EOT

[[ $failures -eq 0 ]] && echo "install: all checks passed"
exit $((failures > 0))
