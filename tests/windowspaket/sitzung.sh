#!/usr/bin/env bash
# The packed Windows program on a real desktop: Wine's windows platform on Xvfb, as a player gets
# it. No window manager: it would place and frame the two programs differently.
#   sitzung.sh ZIP LINUX_KAVENTO [WINDOWS_BUILD EMULATOR...]
# Unzipped into a folder whose name lies outside every code page and started from there with only
# the zip's own DLLs, it must open its window with client size 728 x 686 and the caption
# "Kavento (Version 9)", with every caption whole; a change and a close write settings.ini. The
# Linux build, driven by the same keys, must write the same bytes, and both must read the same
# lang.txt in each of its encodings to the same caption. The screenshot lands beside the zip.
# Given the Windows build and its emulator, the rendering checks of the window tests run once more,
# on the windows platform with Windows' own fonts.
set -euo pipefail

if [[ ${1:-} != --innen ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" --innen "$@"
fi
shift
zip=$(realpath "$1")
linux=$(realpath "$2")
windows_bau=${3:-}
shift 2
(($#)) && shift
emulator=("$@")
bilder=$(dirname "$zip")
arbeit=$(mktemp -d)
fehler=0
hier=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
aufraeumen() { rm -rf "$arbeit"; }
trap aufraeumen EXIT

scheitert() {
  echo "FAILED: $*" >&2
  fehler=1
}

source "$hier/warten.sh"

# Starts a program in a folder, presses keys in its window, closes it as its close button does,
# and waits until it has ended.
#   bediene FOLDER CAPTION KEYS... -- PROGRAM...
bediene() {
  local ordner=$1 titel=$2
  shift 2
  local tasten=()
  while [[ $1 != -- ]]; do
    tasten+=("$1")
    shift
  done
  shift
  (cd "$ordner" && exec "$@") >"$ordner.log" 2>&1 &
  local pid=$! id
  id=$(warte_auf_fenster "$titel") || {
    scheitert "no window \"$titel\" from $*"
    cat "$ordner.log" >&2
    kill "$pid" 2>/dev/null
    return 1
  }
  FENSTER=$id
  xdotool windowfocus --sync "$id"
  sleep 0.5
  [[ -n ${BEI_OFFENEM_FENSTER:-} ]] && "$BEI_OFFENEM_FENSTER" "$id"
  local taste
  for taste in "${tasten[@]}"; do
    xdotool key --clearmodifiers "$taste"
    sleep 0.15
  done
  /usr/bin/python3 "$hier/schliessen.py" "$id"
  warte_auf_ende "$pid" || scheitert "$* did not end when its window was closed"
}

# --- The window on Windows: size, caption, picture -------------------------------------------
spiel="$arbeit/Stadion Ω ü 日本"
mkdir -p "$spiel"
(cd "$spiel" && unzip -q "$zip")
programm=$spiel/Kavento
windows_start=(env -u WINEPATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM wine kavento.exe)

pruefe_fenster() {
  local id=$1 breite hoehe
  breite=$(xwininfo -id "$id" | sed -n 's/^ *Width: //p')
  hoehe=$(xwininfo -id "$id" | sed -n 's/^ *Height: //p')
  [[ "$breite x $hoehe" == "728 x 686" ]] || scheitert "client size $breite x $hoehe, not 728 x 686"
  import -window "$id" "$bilder/kavento-windows.png"
  echo "Screenshot of the Windows window: $bilder/kavento-windows.png"
}

# Both start from the same saved state, window position included (a fresh window is placed by
# the window manager).
anfang() { printf '[Einstellungen]\r\nOben=90\r\nLinks=110\r\n' >"$1/settings.ini"; }
anfang "$programm"

# The keys: the current parking lot one down, then a walk through the tab order.
TASTEN=(Down Tab Down Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab)
BEI_OFFENEM_FENSTER=pruefe_fenster bediene "$programm" "Kavento \\(Version 9\\)" "${TASTEN[@]}" -- \
  "${windows_start[@]}" || true
BEI_OFFENEM_FENSTER=

linux_ordner=$arbeit/linux
mkdir -p "$linux_ordner"
anfang "$linux_ordner"
bediene "$linux_ordner" "Kavento \\(Version 9\\)" "${TASTEN[@]}" -- env QT_QPA_PLATFORM=xcb "$linux" || true

if [[ ! -f $programm/settings.ini ]]; then
  scheitert "the Windows program wrote no settings.ini"
elif ! cmp -s "$programm/settings.ini" "$linux_ordner/settings.ini"; then
  scheitert "settings.ini differs between Windows and Linux"
  diff <(od -c "$linux_ordner/settings.ini") <(od -c "$programm/settings.ini") | head -n 20 >&2 || true
elif ! grep -q $'^\\[Vorher\\]\r$' "$programm/settings.ini" ||
  ! tr -d '\r' <"$programm/settings.ini" | grep -A1 -x '\[Vorher\]' | grep -q -x 'Parkplatz=1'; then
  scheitert "the key presses did not reach the window: no Parkplatz=1 under [Vorher]"
else
  echo "settings.ini after the same keys: the same $(wc -c <"$programm/settings.ini") bytes on Windows and Linux"
fi
leftovers=$(cd "$programm" && ls -A | grep -v -x -e settings.ini -e kavento.exe -e '.*\.dll' -e platforms -e styles \
  -e LIESMICH.txt -e Sprachen -e Lizenzen || true)
[[ -z $leftovers ]] || scheitert "left in the program folder: $leftovers"

# --- lang.txt in each encoding, read alike ----------------------------------------------------
sprache() { printf '[Information]\r\nLanguage=Tribüne 5 €\r\n[Groups]\r\n1=Jetzt\r\n'; }
for kodierung in windows-1252 utf-8-bom utf-16le-bom; do
  for seite in windows linux; do
    ordner=$arbeit/$kodierung-$seite
    mkdir -p "$ordner"
    case $kodierung in
      windows-1252) sprache | iconv -f UTF-8 -t WINDOWS-1252 >"$ordner/lang.txt" ;;
      utf-8-bom) { printf '\xEF\xBB\xBF'; sprache; } >"$ordner/lang.txt" ;;
      utf-16le-bom) { printf '\xFF\xFE'; sprache | iconv -f UTF-8 -t UTF-16LE; } >"$ordner/lang.txt" ;;
    esac
    if [[ $seite == windows ]]; then
      cp -r "$programm"/. "$ordner/"
      rm -f "$ordner/settings.ini"
      start=("${windows_start[@]}")
    else
      start=(env QT_QPA_PLATFORM=xcb "$linux")
    fi
    bediene "$ordner" "Kavento \\(Version 9\\) - Tribüne 5 €" -- "${start[@]}" ||
      scheitert "lang.txt in $kodierung: no caption \"Kavento (Version 9) - Tribüne 5 €\" on $seite"
  done
  cmp -s "$arbeit/$kodierung-windows/settings.ini" "$arbeit/$kodierung-linux/settings.ini" ||
    scheitert "lang.txt in $kodierung: settings.ini differs between Windows and Linux"
done

# --- The end of the Windows session saves as a close does --------------------------------------
# Wine's "end session" sends every top-level window WM_QUERYENDSESSION and WM_ENDSESSION, as a
# logoff or shutdown does; settings.ini, removed after the start, must be back afterwards.
ende=$arbeit/sitzungsende
mkdir -p "$ende"
cp -r "$programm"/. "$ende/"
rm -f "$ende/settings.ini"
(cd "$ende" && exec "${windows_start[@]}") >/dev/null 2>&1 &
ende_pid=$!
if ! warte_auf_fenster "Kavento \\(Version 9\\)" >/dev/null; then
  scheitert "session end: the window did not appear"
else
  for _ in $(seq 1 100); do
    [[ -f $ende/settings.ini ]] && break
    sleep 0.2
  done
  erste=$(cat "$ende/settings.ini" 2>/dev/null | od -c)
  rm -f "$ende/settings.ini"
  wine wineboot --end-session >/dev/null 2>&1 || true
  warte_auf_ende "$ende_pid" || scheitert "session end: the program did not end"
  if [[ ! -f $ende/settings.ini ]]; then
    scheitert "session end: no settings.ini was saved"
  elif [[ $(od -c <"$ende/settings.ini") != "$erste" ]]; then
    scheitert "session end: settings.ini differs from the one the start wrote"
  else
    echo "The end of the Windows session saved settings.ini ($(wc -c <"$ende/settings.ini") bytes) and ended the program"
  fi
fi
# Wine's own services ended with the session; the next programs start them again.
wineboot </dev/null >/dev/null 2>&1 || true

# --- The rendering checks on Windows' own platform -------------------------------------------
if [[ -n $windows_bau ]]; then
  # Colours are judged by pure pixels, which ClearType's fringes leave too few of at 11 pixels:
  # they are checked on the offscreen platform only.
  QT_QPA_PLATFORM=windows "${emulator[@]}" "$windows_bau/tests/window_tests.exe" \
    --gtest_filter='Darstellung.*:-Darstellung.VerlustIstRotGewinnUndNullInFenstertextfarbe' --gtest_brief=1 ||
    scheitert "the rendering checks on the windows platform"
fi

if ((fehler)); then
  echo "Windows session: FAILED" >&2
  exit 1
fi
echo "Windows session: passed"
