#!/usr/bin/env bash
# Builds the Debian package (debian/) with dpkg-buildpackage from a copy of the source tree
# in build/package/, after installing the build dependencies debian/control lists, and
# leaves the program's package and its debug symbols' package there.
# Arguments, if any, go to dpkg-buildpackage (for example -j6).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/package"

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
if ! command -v dpkg-checkbuilddeps >/dev/null || ! (cd "$root" && dpkg-checkbuilddeps 2>/dev/null); then
  echo "package: installing the build dependencies"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get build-dep -y -qq --no-install-recommends "$root"
fi

# dpkg-buildpackage writes its results beside the source tree, so it builds a copy: the
# files git knows of (tracked or not ignored), or everything but the build folder outside git.
# The copy's files are dated now, after the changelog's date, so that the package's dates are
# all the changelog's, however old the checkout is.
rm -rf "$out"
src="$out/$(cd "$root" && dpkg-parsechangelog -S Source)-$(cd "$root" && dpkg-parsechangelog -S Version)"
mkdir -p "$src"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [[ -e "$root/$file" || -L "$root/$file" ]]; then printf '%s\0' "$file"; fi
    done |
    tar -C "$root" --null --files-from=- -cf - | tar -C "$src" -xmf -
else
  tar -C "$root" --exclude=./build -cf - . | tar -C "$src" -xmf -
fi

(cd "$src" && dpkg-buildpackage -b -us -uc "$@")
rm -rf "$src"
echo "package: $(ls "$out"/*.deb | tr '\n' ' ')"
