#!/usr/bin/env bash
# Configures (once, and again when PR_WERROR is given or the tests are wanted in a tree set up without
# them) and builds. Usage: build.sh [release|sanitize|thread] [game]
# `game` builds the game alone, as a player does: a new tree is set up without the tests and benchmarks
# (PR_BUILD_TESTS=OFF), so neither GoogleTest nor Google Benchmark is needed; a tree that has them keeps them.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"
scope="${2:-all}"
case "$scope" in
  all | game) ;;
  *) echo "usage: build.sh [release|sanitize|thread] [game]" >&2; exit 2 ;;
esac
bash scripts/deps.sh "$scope"
case "$kind" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DPR_SANITIZE=ON) ;;
  thread) dir=build-thread; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPR_SANITIZE=thread) ;;
  *) echo "usage: build.sh [release|sanitize|thread] [game]" >&2; exit 2 ;;
esac
configure=false
[ -f "$dir/build.ninja" ] || configure=true
# PR_WERROR=ON in the environment (CI) makes warnings errors; without it a tree keeps what it was set up with.
if [ -n "${PR_WERROR:-}" ]; then
  configure=true
  flags+=(-DPR_WERROR="$PR_WERROR")
fi
target=()
if [ "$scope" = all ]; then
  grep -qs '^PR_BUILD_TESTS:BOOL=ON$' "$dir/CMakeCache.txt" || configure=true
  flags+=(-DPR_BUILD_TESTS=ON)
else
  [ -f "$dir/CMakeCache.txt" ] || flags+=(-DPR_BUILD_TESTS=OFF)
  target=(--target pistol-range)
fi
if $configure; then cmake -S . -B "$dir" -G Ninja "${flags[@]}"; fi
cmake --build "$dir" --parallel "$(nproc)" "${target[@]}"
