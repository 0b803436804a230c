# Wine and the cross build's configuration, sourced by scripts/windows and scripts/startzeit after
# gemeinsam.sh and windows-qt.sh (which sets QT_WINDOWS).

EMULATOR=$WURZEL/cmake/wine-emulator.sh
export KAVENTO_CACHE=${KAVENTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kavento}
export WINEPREFIX=${WINEPREFIX:-$KAVENTO_CACHE/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# One Wine server for the whole run: every test program then starts in a fraction of a second.
wine_starten() {
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    # Without a display wineboot complains about the desktop it cannot show; the prefix is made.
    wineboot -i >/dev/null 2>&1 || true
    # The registry files are written when the server ends, a few seconds after wineboot.
    wineserver -w 2>/dev/null || true
    [[ -f $WINEPREFIX/system.reg ]] || { echo "no Wine prefix could be made in $WINEPREFIX" >&2; return 1; }
  fi
  # Every Windows has Tahoma, the font the window is laid out for. Debian's Wine does not load its
  # own copy from /usr/share/wine/fonts; from the prefix's Fonts folder it does. Wine's bold face
  # renders poorly at 11 pixels (as on Linux): without it, bold is drawn from the regular face.
  cp -u /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  rm -f "$WINEPREFIX/drive_c/windows/Fonts/tahomabd.ttf"
  # The same fonts for the offscreen platform of the window tests, which reads a folder.
  local schriften=$KAVENTO_CACHE/wine-schriften
  mkdir -p "$schriften"
  find /usr/share/wine/fonts -maxdepth 1 -name '*.ttf' ! -name tahomabd.ttf -exec cp -u {} "$schriften/" \;
  export KAVENTO_WINE_SCHRIFTEN=$schriften
  # Already running (an earlier run's, or a developer's) is as good.
  wineserver -p 2>/dev/null || true
  # Wine's background services start with the first program and keep its output open; started
  # here, they do not hold the pipe of a build step or a test, which would then never end.
  wineboot </dev/null >/dev/null 2>&1 || true
}
wine_beenden() { wineserver -k 2>/dev/null || true; }

# Configures a cross build of the source folder $1 in the folder $2, with further options after them.
konfiguriere_windows() {
  local quelle=$1 ziel=$2
  shift 2
  cmake -S "$quelle" -B "$ziel" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$QT_WINDOWS/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$EMULATOR;$QT_WINDOWS" "$@" >/dev/null
}
