#!/usr/bin/env bash
# Installs the Debian packages the game builds with, when any is missing; `deps.sh format`, the one the
# format check needs instead (a player who only builds the game has no use for it).
set -euo pipefail

case "${1:-}" in
  "") PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libepoxy-dev libglm-dev libsdl2-ttf-dev fonts-dejavu-core
                libsdl2-mixer-dev libsdl2-image-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
                libgl1-mesa-dri libegl-mesa0 libegl1) ;;
  format) PACKAGES=(clang-format) ;;
  *) echo "usage: deps.sh [format]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ] && (: </dev/tty) 2>/dev/null; then
  # A player at a terminal: sudo may ask for the password there.
  SUDO=(sudo)
else
  echo "error: these Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) or give this user sudo, then run again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq || { echo "error: apt-get update failed" >&2; exit 1; }
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || { echo "error: apt-get install failed" >&2; exit 1; }
