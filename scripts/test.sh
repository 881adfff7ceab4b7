#!/usr/bin/env bash
# Builds the game and runs every test. Usage: test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"
bash scripts/build.sh "$kind"
dir=build; [ "$kind" = sanitize ] && dir=build-sanitize
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
