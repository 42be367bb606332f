#!/usr/bin/env bash
# Sets up and builds the release build, then a Debian package of it in build/release/,
# whose dependencies dpkg-shlibdeps works out from the shared libraries the program links.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build-release.sh"
cd "$root/build/release"
cpack -G DEB
echo "package: $(ls "$PWD"/*.deb)"
