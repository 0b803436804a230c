# Shared set-up of the run and test commands: install what is missing, then configure and build.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KAVENTO_BUILD_DIR:-$ROOT/build}

# What building and running the program needs; xvfb only where there is no display.
PACKAGES=(cmake make g++ pkg-config gzip qt6-base-dev libgl-dev fonts-wine)
XVFB_PACKAGES=(xvfb xauth)
# The libraries of the tests and benchmarks.
TEST_LIBS=(libgtest-dev libgmock-dev libbenchmark-dev)
# clang with its libFuzzer and sanitizer runtime, for scripts/fuzz. The unversioned names keep
# the runtime at clang's own version.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# The Orca test's private desktop (tests/orca/horchen.py): the screen reader, speech through
# espeak-ng into a null sound device (the audio plugins), the accessibility and session buses, an
# X server, a window manager and a key presser.
ORCA_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
  at-spi2-core dbus-daemon dbus-bin xvfb openbox xdotool)
# The file systems of the drills that save without hard links, unnamed files or rights: bindfs
# and FAT32 through FUSE, and the tool that makes the FAT32 image.
FUSE_PACKAGES=(fuse3 bindfs fusefat dosfstools)
# What the test command needs beyond the program: the test libraries, the fuzz tools, the
# desktop-file and package checkers, an X server of its own for the logout drill, the Orca
# test's desktop and the FUSE file systems.
TEST_PACKAGES=("${TEST_LIBS[@]}" "${FUZZ_PACKAGES[@]}" desktop-file-utils appstream dpkg-dev file lintian xvfb
  "${ORCA_PACKAGES[@]}" "${FUSE_PACKAGES[@]}")
# What scripts/bildschirmfoto needs to find the window and save it.
FOTO_PACKAGES=(xdotool imagemagick)
# What scripts/startzeit needs beyond the program and the benchmarks' libraries: its timer.
STARTZEIT_PACKAGES=(python3)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo_=""
  [[ $(id -u) == 0 ]] || sudo_=sudo
  echo "Installing: ${missing[*]}"
  # Another apt run (scripts/test prepares the Windows stage beside the Linux one) is waited for.
  $sudo_ apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures with the given options and builds everything.
configure_and_build() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$BUILD" -j 2
}

# Builds the given targets. A new build folder is configured without tests and benchmarks, which
# need libraries the program does not; one configured before keeps its options.
build_targets() {
  [[ -f $BUILD/CMakeCache.txt ]] ||
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVENTO_TESTS=OFF -DKAVENTO_BENCH=OFF >/dev/null
  cmake --build "$BUILD" -j 2 --target "$@"
}
