#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release >&2
exec ./build/pistol-range "$@"
