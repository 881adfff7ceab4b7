#!/usr/bin/env bash
# Runs a command under a virtual X server of its own. The server takes a free display number itself and
# says which once it is ready (-displayfd), so another X server on the machine, started at the same time,
# is never mistaken for it. It does not reset when its last client goes (-noreset), since a reset refuses
# the next window's connection for a moment. Usage: with_xvfb.sh COMMAND [ARGS...]
set -uo pipefail
dir=$(mktemp -d)
env -u LD_PRELOAD Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 640x480x24 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$dir/log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not become ready" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$dir/display")" "$@"
status=$?
[ "$status" -eq 0 ] || { echo "--- Xvfb said:" >&2; cat "$dir/log" >&2; }
exit "$status"
