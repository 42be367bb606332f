#!/usr/bin/env bash
# Checks what the compiler does not: the tree's formatting and the layer rules for includes.
#   bash scripts/lint.sh
# Exits non-zero and names every offending line when a rule is broken.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh || exit 1

failed=0
fail() {
    echo "lint: $*" >&2
    failed=1
}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')

if ! report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
    grep -E '^[^ ].*error:' <<<"$report" | sed 's/^/lint: not formatted: /' >&2
    fail "run: git ls-files '*.cpp' '*.h' | xargs clang-format -i"
fi

# forbid FOLDER PATTERN WHY: no file under FOLDER may have an #include line matching PATTERN.
forbid() {
    local folder=$1 pattern=$2 why=$3 hits
    hits=$(git grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" -- "$folder/*.cpp" "$folder/*.h" || true)
    if [[ -n $hits ]]; then
        while IFS= read -r hit; do fail "$why: $hit"; done <<<"$hits"
    fi
}

above_platform='"(framework|inspector|popup|picture|demo)/'
# Layers call down only: core < windowing < graphics < controls < the folders above the platform.
forbid platform/core "\"(windowing|graphics|controls)/|$above_platform" "core uses no higher layer"
forbid platform/windowing "\"(graphics|controls)/|$above_platform" "windowing uses no higher layer"
forbid platform/graphics "\"controls/|$above_platform" "graphics uses no higher layer"
forbid platform/controls "$above_platform" "the platform knows nothing of the folders above it"
# Qt stays behind the platform: no Qt header above it, and none in a header the layers above see.
for folder in framework inspector popup picture demo; do
    forbid "$folder" '<Q' "no Qt header above the platform"
    forbid "$folder" '"[a-z]+/internal/' "a layer's internal headers are its own"
done
public_headers=$(git ls-files 'platform/*.h' | grep -v '/internal/')
while IFS= read -r header; do
    if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$header" >/dev/null; then
        fail "no Qt header in a public platform header: $header"
    fi
done <<<"$public_headers"
for layer in core graphics controls; do
    forbid "platform/$layer" '"windowing/internal/' "windowing's internal headers are its own"
done

if ((failed)); then
    exit 1
fi
echo "lint: formatting and layer rules hold"
