#!/usr/bin/env bash
# Drives the demo with STEPS steps of seeded random input under the sanitizers, checking the
# inspector after every step (the test command runs 2,000 steps with a fixed seed).
# Usage: scripts/ui-run.sh [STEPS] [SEED]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/sanitize"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOI_SANITIZE=ON -DOI_TESTS=ON -DOI_BENCH=ON
cmake --build "$build" --target demo_tests
QT_QPA_PLATFORM=offscreen OI_UI_STEPS="${1:-2000}" OI_UI_SEED="${2:-20261215}" \
  "$build/tests/demo/demo_tests" --gtest_filter='RandomUiRun.*'
