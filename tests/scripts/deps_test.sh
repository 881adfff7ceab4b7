#!/usr/bin/env bash
# scripts/deps.sh on made-up machines: PATH holds only stand-ins (pkg-config answering from a list,
# apt-get keeping a log, a lock held for a few tries) and PR_DEPS_ROOT stands for /, so each case says
# what that machine lacks, whatever this one has. Usage: deps_test.sh PATH/TO/deps.sh
set -uo pipefail
deps="$1"
work=$(mktemp -d)
chmod=$(command -v chmod)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL [$case_name]: $*"
  echo "--- output:"; cat "$work/out"
  failures=$((failures + 1))
}

# A machine with everything the game, the tests and the format check need.
machine() {
  rm -rf "$work/m"
  mkdir -p "$work/m/bin" "$work/m/root/usr/share/fonts/truetype/dejavu" "$work/m/root/usr/lib/x86_64-linux-gnu/dri" \
    "$work/m/root/usr/share/cmake/glm"
  bin="$work/m/bin" fsroot="$work/m/root"
  touch "$fsroot/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" "$fsroot/usr/lib/x86_64-linux-gnu/libEGL.so.1" \
    "$fsroot/usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0" "$fsroot/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so" \
    "$fsroot/usr/share/cmake/glm/glmConfig.cmake"
  # glm comes as a CMake package only, as upstream installs it.
  printf '%s\n' sdl2 SDL2_ttf SDL2_mixer SDL2_image epoxy sqlite3 x11 gtest benchmark >"$work/m/modules"
  for c in cmake ninja g++ clang-format Xvfb; do tool "$c" 'exit 0'; done
  # The stand-ins have no PATH of their own to speak of: bash's builtins and absolute paths only.
  tool pkg-config '[ "$1" = --exists ] || exit 2; shift
mapfile -t known <'"$work/m/modules"'
for m in "$@"; do [[ " ${known[*]} " == *" $m "* ]] || exit 1; done'
  tool sleep 'exit 0'
  tool sudo '[ "$1" = -n ] && shift; "$@"'
  ln -s "$(command -v env)" "$bin/env"
}
tool() { printf '#!/bin/bash\n%s\n' "$2" >"$bin/$1"; chmod +x "$bin/$1"; }
lose_module() { grep -vx -- "$1" "$work/m/modules" >"$work/m/modules.new"; mv "$work/m/modules.new" "$work/m/modules"; }

# apt-get that logs its calls, answers `update` with a held lock for the first $1 tries, and installs by
# putting in place what each package holds.
with_apt() {
  echo "$1" >"$work/m/locked"
  tool apt-get 'log='"$work/m/apt.log"' bin='"$bin"' m='"$work/m"'
echo "$*" >>"$log"
if [ "$*" = "update -qq" ]; then
  n=$(<"$m/locked")
  if [ "$n" -gt 0 ]; then
    echo $((n - 1)) >"$m/locked"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (unattended-upgr)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    exit 100
  fi
  exit 0
fi
for p in "$@"; do
  case "$p" in
    ninja-build) printf "#!/bin/bash\nexit 0\n" >"$bin/ninja"; '"$chmod"' +x "$bin/ninja" ;;
    libsdl2-ttf-dev) echo SDL2_ttf >>"$m/modules" ;;
  esac
done'
}

run() {  # run SCOPE: deps.sh on the made-up machine, as its only PATH
  PATH="$bin" PR_DEPS_ROOT="$fsroot" /bin/bash "$deps" "$@" >"$work/out" 2>&1
  status=$?
}
expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, not $1"; }
expect_silent() { [ ! -s "$work/out" ] || fail "said something"; }
expect_says() { grep -qF -- "$1" "$work/out" || fail "does not say: $1"; }
expect_not_says() { ! grep -qF -- "$1" "$work/out" || fail "says: $1"; }

case_name="nothing missing, no apt: nothing said, nothing done"
for scope in all game format; do machine; run "$scope"; expect_status 0; expect_silent; done

case_name="the game alone needs no test library and no software renderer"
machine; lose_module gtest; lose_module benchmark; rm -r "$fsroot/usr/lib/x86_64-linux-gnu"
run game; expect_status 0; expect_silent
run all; expect_status 1
expect_says "libgtest-dev"; expect_says "libbenchmark-dev"; expect_says "libegl1"; expect_says "libegl-mesa0"
expect_says "libgl1-mesa-dri"

case_name="without apt the missing packages are named, and only those"
machine; lose_module SDL2_ttf; rm "$bin/ninja" "$fsroot/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
run; expect_status 1
expect_says "SDL2_ttf (a pkg-config module): Debian package libsdl2-ttf-dev"
expect_says "ninja (a command): Debian package ninja-build"
expect_says "DejaVuSans.ttf (a file): Debian package fonts-dejavu-core"
expect_not_says "libsdl2-dev"; expect_not_says "libsdl2-mixer-dev"; expect_not_says "cmake (a command)"

case_name="a CMake package is found by pkg-config or by its config file"
machine; rm "$fsroot/usr/share/cmake/glm/glmConfig.cmake"
run game; expect_status 1; expect_says "libglm-dev"
echo glm >>"$work/m/modules"; run game; expect_status 0; expect_silent

case_name="without pkg-config the libraries cannot be found either"
machine; rm "$bin/pkg-config"
run game; expect_status 1; expect_says "pkg-config (a command): Debian package pkg-config"; expect_says "libsdl2-dev"

case_name="the format check needs one of the clang-format names"
machine; rm "$bin/clang-format"
run format; expect_status 1; expect_says "clang-format-14 or clang-format (a command): Debian package clang-format"
tool clang-format-14 'exit 0'; run format; expect_status 0; expect_silent

case_name="with apt only the missing packages are installed, after waiting for a held lock"
machine; with_apt 2; lose_module SDL2_ttf; rm "$bin/ninja"
run; expect_status 0
expect_says "Waiting for the package lock, which process 4242 (unattended-upgr) holds"
[ "$(grep -c "Waiting for the package lock" "$work/out")" -eq 1 ] || fail "said it is waiting more than once"
[ "$(grep -c "^update" "$work/m/apt.log")" -eq 3 ] || fail "apt-get update was not tried three times"
grep -qx "install -y -qq --no-install-recommends ninja-build libsdl2-ttf-dev" "$work/m/apt.log" ||
  fail "did not install exactly what was missing: $(cat "$work/m/apt.log")"

case_name="a lock held past the wait stops the set-up, saying why"
machine; with_apt 1000; lose_module SDL2_ttf
run; expect_status 1; expect_says "Could not get lock"; expect_says "apt-get update failed"
[ "$(grep -c "^update" "$work/m/apt.log")" -eq 60 ] || fail "did not try for the whole wait"
grep -q "^install" "$work/m/apt.log" && fail "installed without the lists"

case_name="nothing missing: apt is never asked"
machine; with_apt 0
run; expect_status 0; expect_silent; [ ! -e "$work/m/apt.log" ] || fail "apt-get was called"

[ "$failures" -eq 0 ] && echo "deps.sh: every case holds"
exit $((failures > 0))
