# The environment a Windows program of the cross build needs under Wine, for the Qt at $1: Qt's and
# MinGW's DLLs are found through WINEPATH; Wine's own chatter stays off unless WINEDEBUG is set.
# Sourced by wine-emulator.sh and scripts/startzeit.
fenster() { printf 'Z:%s' "${1//\//\\}"; }
wine_pfade() {
  local mingw_gcc
  mingw_gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  export WINEPATH="$(fenster "$1/bin");$(fenster "$mingw_gcc");$(fenster /usr/x86_64-w64-mingw32/lib)"
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  export WINEPREFIX=${WINEPREFIX:-${KAVENTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kavento}/wine}
}
