#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: wine-emulator.sh QT_PREFIX PROGRAM [ARGS...]
# CMake uses it as the emulator for the build's tools and for ctest.
set -euo pipefail
qt=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/wine-pfade.sh"
wine_pfade "$qt"
# The offscreen platform reads its fonts from a folder: the one scripts/windows prepares, else
# Wine's own; both hold Tahoma.
export QT_QPA_FONTDIR=$(fenster "${KAVENTO_WINE_SCHRIFTEN:-/usr/share/wine/fonts}")
# Wine keeps the host's QT_ variables from Windows programs; they travel under a prefix that the
# test programs take off again (ctest's QT_QPA_PLATFORM and QT_SCALE_FACTOR among them).
for name in $(compgen -e); do
  [[ $name == QT_* ]] && export "KAVENTO_WINE_$name=${!name}"
done
exec wine "$@"
