#!/usr/bin/env bash
# Sets up, builds and starts the demo program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOI_TESTS=OFF
cmake --build "$build"
if [[ ! -x "$build/demo/demo" ]]; then
  echo "demo: the demo program is not there yet; the platform libraries were built."
  exit 0
fi
exec "$build/demo/demo" "$@"
