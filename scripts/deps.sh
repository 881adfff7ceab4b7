#!/usr/bin/env bash
# Checks that this machine has what the build needs, the way the build looks for it: the commands it runs,
# the pkg-config modules and CMake packages it finds, the files it reads. Usage: deps.sh [all|game|format]
#   all     the game, its tests and benchmarks (the default: scripts/test.sh, CI)
#   game    the game alone (scripts/play.sh): no GoogleTest, Google Benchmark or software renderer
#   format  clang-format, for scripts/format.sh
# Where something is missing and apt-get is there, the Debian packages that hold it are installed (through
# sudo when not run as root), waiting a few minutes for a package lock another program holds; without
# apt-get the packages are named and the script stops. Nothing missing: nothing said, nothing done.
# PR_DEPS_ROOT, for the script's own test, is the folder that stands for / when files are looked for.
set -euo pipefail

root="${PR_DEPS_ROOT:-}"

# One need a line: kind, what is looked for, the Debian package that holds it. Kinds: command (any of
# several names, split by commas), module (pkg-config), cmake (a pkg-config module or, failing that, a
# CMake package's config file: pkg-config name, CMake name), file (a path), library (in a library folder).
game_needs=(
  "command cmake cmake"
  "command ninja ninja-build"
  "command g++ g++"
  "command pkg-config pkg-config"
  "module sdl2 libsdl2-dev"
  "module SDL2_ttf libsdl2-ttf-dev"
  "module SDL2_mixer libsdl2-mixer-dev"
  "module SDL2_image libsdl2-image-dev"
  "module epoxy libepoxy-dev"
  "module sqlite3 libsqlite3-dev"
  "module x11 libx11-dev"
  "cmake glm,glm libglm-dev"
  "file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf fonts-dejavu-core"
)
# The tests render offscreen on Mesa's software renderer through EGL; the window's X11 title is read back
# from a virtual X server.
test_needs=(
  "cmake gtest,GTest libgtest-dev"
  "cmake benchmark,benchmark libbenchmark-dev"
  "library libEGL.so.1 libegl1"
  "library libEGL_mesa.so.0 libegl-mesa0"
  "library dri/swrast_dri.so libgl1-mesa-dri"
  "command Xvfb xvfb"
)
case "${1:-all}" in
  all) needs=("${game_needs[@]}" "${test_needs[@]}") ;;
  game) needs=("${game_needs[@]}") ;;
  format) needs=("command clang-format-14,clang-format clang-format") ;;
  *) echo "usage: deps.sh [all|game|format]" >&2; exit 2 ;;
esac

shopt -s nullglob
has_module() { command -v pkg-config >/dev/null 2>&1 && pkg-config --exists "$1"; }
has_cmake_package() {
  local d
  for d in "$root"/usr{,/local}/{lib,lib64,lib/*,share}/cmake/"$1"; do
    [ -f "$d/$1Config.cmake" ] || [ -f "$d/${1,,}-config.cmake" ] && return 0
  done
  return 1
}
has_library() {
  local f
  for f in "$root"/usr/lib/*/"$1" "$root"/usr/lib64/"$1" "$root"/usr/lib/"$1"; do [ -e "$f" ] && return 0; done
  return 1
}
has_command() {
  local IFS=, c
  for c in $1; do command -v "$c" >/dev/null 2>&1 && return 0; done
  return 1
}

# Fills `missing` (what, as said to the player) and `packages` (their Debian packages).
check() {
  missing=() packages=()
  local need kind what package
  for need in "${needs[@]}"; do
    read -r kind what package <<<"$need"
    case "$kind" in
      command) has_command "$what" && continue; what="${what//,/ or } (a command)" ;;
      module) has_module "$what" && continue; what="$what (a pkg-config module)" ;;
      cmake) has_module "${what%,*}" || has_cmake_package "${what#*,}" && continue
             what="${what#*,} (a pkg-config module or CMake package)" ;;
      file) [ -e "$root$what" ] && continue; what="$what (a file)" ;;
      library) has_library "$what" && continue; what="$what (a library)" ;;
    esac
    missing+=("$what") packages+=("$package")
  done
}

say_missing() {
  local i
  for i in "${!missing[@]}"; do echo "  ${missing[$i]}: Debian package ${packages[$i]}" >&2; done
}

check
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "error: the build needs what this machine lacks:" >&2
  say_missing
  echo "Install them with the system's package manager, then run again." >&2
  exit 1
fi

echo "Installing: ${packages[*]}"
if [ "$EUID" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ] && (: </dev/tty) 2>/dev/null; then
  # A player at a terminal: sudo may ask for the password there.
  SUDO=(sudo)
else
  echo "error: these Debian packages are missing: ${packages[*]}" >&2
  echo "Install them as root (apt-get install ${packages[*]}) or give this user sudo, then run again." >&2
  exit 1
fi

# apt-get, waiting while another program holds a package lock, as unattended upgrades do for minutes on a
# freshly booted machine. apt's own DPkg::Lock::Timeout covers dpkg's locks but not the package lists'
# and waits without a word, so the tries are the script's: every 5 s, for up to 5 minutes. The variables
# go through env, which sudo keeps; its own environment it resets.
lock_tries=60
apt_get() {
  local try err said=false
  for ((try = 1; ; try++)); do
    { err=$("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get "$@" 2>&1 1>&3 3>&-); } 3>&1 && return 0
    if [[ "$err" != *"Could not get lock"* ]] || [ "$try" -ge "$lock_tries" ]; then
      echo "$err" >&2
      return 1
    fi
    if ! $said; then
      local holder="another program"
      [[ "$err" =~ held\ by\ (process\ [0-9]+\ \([^\)]*\)) ]] && holder="${BASH_REMATCH[1]}"
      echo "Waiting for the package lock, which $holder holds (up to 5 minutes)..."
      said=true
    fi
    sleep 5
  done
}

apt_get update -qq || { echo "error: apt-get update failed" >&2; exit 1; }
apt_get install -y -qq --no-install-recommends "${packages[@]}" || { echo "error: apt-get install failed" >&2; exit 1; }
check
if [ ${#missing[@]} -gt 0 ]; then
  echo "error: installed, yet the build still lacks:" >&2
  say_missing
  exit 1
fi
