# Shared set-up of the run and test commands: install what is missing, then configure and build.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KAVENTO_BUILD_DIR:-$ROOT/build}

PACKAGES=(cmake make g++ pkg-config gzip qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-wine xvfb xauth)
# clang with its libFuzzer and sanitizer runtime, for scripts/fuzz. The unversioned names keep
# the runtime at clang's own version.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# What the test command needs beyond the build: the fuzz tools, the desktop-file and package checkers.
TEST_PACKAGES=("${FUZZ_PACKAGES[@]}" desktop-file-utils appstream dpkg-dev file lintian)
# What scripts/bildschirmfoto needs to find the window and save it.
FOTO_PACKAGES=(xdotool imagemagick)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo_=""
  [[ $(id -u) == 0 ]] || sudo_=sudo
  echo "Installing: ${missing[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure_and_build() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$BUILD" -j 2
}
