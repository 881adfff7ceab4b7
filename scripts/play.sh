#!/usr/bin/env bash
# Builds the game alone (no tests or benchmarks) and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release game >&2
exec ./build/pistol-range "$@"
