# Shared set-up of the run and test commands: install what is missing, then configure and build.
set -euo pipefail
WURZEL=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BAU=${KAVENTO_BAUORDNER:-$WURZEL/build}

# What building and running the program needs; xvfb only where there is no display.
PAKETE=(cmake make g++ pkg-config gzip qt6-base-dev libgl-dev fonts-wine)
XVFB_PAKETE=(xvfb xauth)
# The libraries of the tests and benchmarks.
TEST_BIBLIOTHEKEN=(libgtest-dev libgmock-dev libbenchmark-dev)
# clang with its libFuzzer and sanitizer runtime, for scripts/fuzz. The unversioned names keep
# the runtime at clang's own version.
FUZZ_PAKETE=(clang libclang-rt-dev)
# The Orca test's private desktop (tests/orca/horchen.py): the screen reader, speech through
# espeak-ng into a null sound device (the audio plugins), the accessibility and session buses, an
# X server, a window manager and a key presser.
ORCA_PAKETE=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
  at-spi2-core dbus-daemon dbus-bin xvfb openbox xdotool)
# The file systems of the drills that save without hard links, unnamed files or rights: bindfs
# and FAT32 through FUSE, and the tool that makes the FAT32 image.
FUSE_PAKETE=(fuse3 bindfs fusefat dosfstools)
# What the test command needs beyond the program: the test libraries, the fuzz tools, the
# desktop-file and package checkers, an X server of its own for the logout drill, the Orca
# test's desktop and the FUSE file systems.
TEST_PAKETE=("${TEST_BIBLIOTHEKEN[@]}" "${FUZZ_PAKETE[@]}" desktop-file-utils appstream dpkg-dev file lintian xvfb
  "${ORCA_PAKETE[@]}" "${FUSE_PAKETE[@]}")
# What scripts/bildschirmfoto needs to find the window and save it.
FOTO_PAKETE=(xdotool imagemagick)
# What scripts/startzeit needs beyond the program and the benchmarks' libraries: its timer.
STARTZEIT_PAKETE=(python3)

installiere_fehlende() {
  local fehlend=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  ((${#fehlend[@]})) || return 0
  local sudo_=""
  [[ $(id -u) == 0 ]] || sudo_=sudo
  echo "Installing: ${fehlend[*]}"
  # Another apt run (scripts/test prepares the Windows stage beside the Linux one) is waited for.
  $sudo_ apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${fehlend[@]}" >/dev/null
}

# Configures with the given options and builds everything.
konfiguriere_und_baue() {
  cmake -S "$WURZEL" -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$BAU" -j 2
}

# Builds the given targets. A new build folder is configured without tests and benchmarks, which
# need libraries the program does not; one configured before keeps its options.
baue_ziele() {
  [[ -f $BAU/CMakeCache.txt ]] ||
    cmake -S "$WURZEL" -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVENTO_TESTS=OFF -DKAVENTO_BENCH=OFF >/dev/null
  cmake --build "$BAU" -j 2 --target "$@"
}
