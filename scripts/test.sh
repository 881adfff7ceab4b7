#!/usr/bin/env bash
# Builds the game and runs every test. Usage: test.sh [release|sanitize|thread]
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"
bash scripts/build.sh "$kind"
dir=build; [ "$kind" = release ] || dir="build-$kind"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
if [ "$kind" = sanitize ]; then
  # Mesa's driver leaks a little and is unloaded before the leak check, which then cannot name it. Loaded
  # up front it stays, its frames keep their library's name, and the suppressions match the driver only.
  driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
  [ -f "$driver" ] && export LD_PRELOAD="$driver${LD_PRELOAD:+ $LD_PRELOAD}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/sanitize/lsan-gl-driver.supp:print_suppressions=0"
fi
if [ "$kind" = thread ]; then
  export TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}suppressions=$PWD/tests/sanitize/tsan-gl-driver.supp:print_suppressions=0"
fi
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
