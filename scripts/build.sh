#!/usr/bin/env bash
# Configures (once, and again when PR_WERROR is given) and builds. Usage: build.sh [release|sanitize|thread]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
kind="${1:-release}"
case "$kind" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DPR_SANITIZE=ON) ;;
  thread) dir=build-thread; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPR_SANITIZE=thread) ;;
  *) echo "usage: build.sh [release|sanitize|thread]" >&2; exit 2 ;;
esac
# PR_WERROR=ON in the environment (CI) makes warnings errors; without it a tree keeps what it was set up with.
if [ -n "${PR_WERROR:-}" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" -DPR_WERROR="$PR_WERROR"
elif [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir" --parallel "$(nproc)"
