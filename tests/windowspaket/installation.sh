#!/usr/bin/env bash
# The installer as a Windows player meets it, under Wine on a desktop of its own:
#   installation.sh SETUP AUSKUNFT_EXE KAVENTO_EXE ZIP
# A silent English install puts the program with the zip's files and the licence of NSIS under
# %LOCALAPPDATA%\Programs\Kavento, the zip's English file as lang.txt into %APPDATA%\Kavento, a
# Start-menu entry whose target and working folder Windows reads back from the .lnk, and an entry
# among the installed programs; installer and program carry the same version and icon. Started
# through the entry, Kavento writes its settings.ini into %APPDATA%\Kavento and nothing into the
# program's folder. Installs over it, in either language, keep the player's files; the
# uninstaller the system lists removes the program and leaves them. On a French Windows installer,
# language page, cancel question and uninstaller speak English, and clicking through gives an
# English Kavento; on an Austrian one they speak German. Screenshots of the language page (also on
# the French Windows) and of the window land beside the installer.
set -euo pipefail

if [[ ${1:-} != --innen ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" --innen "$@"
fi
shift
setup=$(realpath "$1")
auskunft=$(realpath "$2")
kavento=$(realpath "$3")
zip=$(realpath "$4")
bilder=$(dirname "$setup")
hier=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
arbeit=$(mktemp -d)
# The French Windows: a prefix of its own beside the given one, kept for the next run.
fremd=${WINEPREFIX:-$HOME/.wine}-fr
trap 'rm -rf "$arbeit"; WINEPREFIX=$fremd wineserver -k 2>/dev/null || true' EXIT
englisch=$arbeit/lang.en.txt
unzip -p "$zip" Kavento/Sprachen/lang.en.txt >"$englisch"
fehler=0
scheitert() {
  echo "FAILED: $*" >&2
  fehler=1
}
# No menu entries of the host's desktop for the Windows shortcut.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM

windows_wert() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_pfad() { winepath -u "$1" 2>/dev/null; }
auskunft() { { wine "$auskunft" "$@" 2>/dev/null || echo "auskunft $1 ended with $?" >&2; } | tr -d '\r'; }
registry() { wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kavento' /v "$1" 2>/dev/null |
  tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }

# The prefix's folders of the program, the player's files and the Start menu, made a player's
# machine before the first install (an earlier run's leftovers gone).
neuer_rechner() {
  local appdata localappdata startmenue
  appdata=$(windows_wert APPDATA)
  localappdata=$(windows_wert LOCALAPPDATA)
  programm_win="$localappdata\\Programs\\Kavento"
  daten_win="$appdata\\Kavento"
  programm=$(unix_pfad "$programm_win")
  daten=$(unix_pfad "$daten_win")
  startmenue=$(unix_pfad "$appdata\\Microsoft\\Windows\\Start Menu\\Programs")
  link=$startmenue/Kavento.lnk
  [[ -n $programm && -n $daten && -n $startmenue ]] || {
    echo "FAILED: Wine's folders could not be found in $WINEPREFIX" >&2
    exit 1
  }
  rm -rf "$programm" "$daten" "$link"
  wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kavento' /f >/dev/null 2>&1 || true
}
neuer_rechner

installiere() {
  wine "$setup" /S "$@" >/dev/null 2>&1 || scheitert "setup.exe /S $* ended with $?"
}

source "$hier/warten.sh"

# A window's picture once it has stopped changing: two grabs in a row alike.
#   ruhiges_bild WINDOW FILE [A PICTURE IT MUST DIFFER FROM]
ruhiges_bild() {
  local id=$1 datei=$2 anders=${3:-} vorher=$arbeit/vorher.png jetzt=$arbeit/jetzt.png
  import -window "$id" "$vorher"
  for _ in $(seq 1 100); do
    import -window "$id" "$jetzt"
    if [[ $(compare -metric AE "$vorher" "$jetzt" null: 2>&1) == 0 ]] &&
      [[ -z $anders || $(compare -metric AE "$anders" "$jetzt" null: 2>&1) != 0 ]]; then
      mv "$jetzt" "$datei"
      return 0
    fi
    mv "$jetzt" "$vorher"
  done
  return 1
}
# How many windows of that caption are showing.
fenster_zahl() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
# What the shown windows whose caption starts so say, as Windows gives their controls' texts:
# "class=text" a line, "class [x]=text" for a chosen radio button or check box.
fenster_text() { { wine "$auskunft" fenster "$1" 2>/dev/null || true; } | tr -d '\r'; }
# Waits until such a window shows the line; prints what they show.
warte_auf_text() {
  local text
  for _ in $(seq 1 150); do
    text=$(fenster_text "$1")
    grep -q -x -F "$2" <<<"$text" && break
    sleep 0.2
  done
  printf '%s\n' "$text"
  grep -q -x -F "$2" <<<"$text"
}
# Every given line is among what a window shows:  zeigt WHAT TEXT LINE...
zeigt() {
  local was=$1 text=$2 zeile
  shift 2
  for zeile in "$@"; do
    grep -q -x -F "$zeile" <<<"$text" || scheitert "$was does not show \"$zeile\"; it shows: $(tr '\n' '|' <<<"$text")"
  done
}
# Waits until no window of that caption shows.
warte_bis_zu() {
  for _ in $(seq 1 300); do
    (($(fenster_zahl "$1") == 0)) && return 0
    sleep 0.2
  done
  return 1
}

# --- The language page, as the player sees it -------------------------------------------------
wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
# The installer speaks Windows' language: English or German.
setup_titel="Kavento (Setup|Installation)"
if id=$(warte_auf_fenster "$setup_titel"); then
  ruhiges_bild "$id" "$arbeit/willkommen.png" || scheitert "the welcome page never stood still"
  xdotool windowfocus --sync "$id" key --clearmodifiers Return
  if ruhiges_bild "$id" "$bilder/installer-sprache.png" "$arbeit/willkommen.png"; then
    echo "Screenshot of the language page: $bilder/installer-sprache.png"
  else
    scheitert "Next on the welcome page showed no other page"
  fi
  # Cancel, and yes to the question whether to quit.
  xdotool key --clearmodifiers Escape
  for _ in $(seq 1 100); do
    (($(fenster_zahl "$setup_titel") >= 2)) && break
    sleep 0.2
  done
  xdotool key --clearmodifiers Return
else
  scheitert "the installer showed no window \"Kavento Setup\""
fi
warte_auf_ende "$setup_pid" || scheitert "the installer did not end when cancelled"
[[ ! -e $programm ]] || scheitert "a cancelled installer left $programm"

# --- Silent install, English ------------------------------------------------------------------
installiere /LANG=en
[[ -f $programm/kavento.exe && -f $programm/uninstall.exe && -f $programm/platforms/qwindows.dll ]] ||
  scheitert "the program is not in $programm_win"
cmp -s "$daten/lang.txt" "$englisch" || scheitert "no English lang.txt (the zip's) in $daten_win"
# The licences: the zip's, and NSIS's for uninstall.exe.
while IFS= read -r lizenz; do
  cmp -s <(unzip -p "$zip" "$lizenz") "$programm/${lizenz#Kavento/}" || scheitert "the installer did not install $lizenz"
done < <(unzip -Z1 "$zip" 'Kavento/Lizenzen/*' | grep -v '/$')
grep -q 'Files: Source/7zip/\*' "$programm/Lizenzen/NSIS.txt" 2>/dev/null ||
  scheitert "no licence of NSIS in $programm_win\\Lizenzen\\NSIS.txt"
[[ ! -e $daten/settings.ini ]] || scheitert "the installer wrote settings.ini"

verknuepfung=$(auskunft verknuepfung "$(winepath -w "$link" 2>/dev/null)")
grep -q -i -x -F "Ziel=$programm_win\\kavento.exe" <<<"$verknuepfung" ||
  scheitert "the Start-menu entry's target is not $programm_win\\kavento.exe: $verknuepfung"
grep -q -i -x -F "Ordner=$daten_win" <<<"$verknuepfung" ||
  scheitert "the Start-menu entry does not start in $daten_win: $verknuepfung"

[[ $(registry DisplayName) == Kavento ]] || scheitert "no \"Kavento\" among the installed programs"
version=$(auskunft version "$(winepath -w "$kavento")")
[[ $(auskunft version "$(winepath -w "$setup")") == "$version" ]] ||
  scheitert "installer version $(auskunft version "$(winepath -w "$setup")"), program $version"
[[ $(registry DisplayVersion).0.0.0 == "$version" ]] || scheitert "listed version $(registry DisplayVersion), program $version"
[[ $(auskunft symbol "$(winepath -w "$setup")") == "$(auskunft symbol "$(winepath -w "$kavento")")" ]] ||
  scheitert "the installer's icon is not the program's"

# --- Started through the Start-menu entry -----------------------------------------------------
vorher=$(cd "$programm" && find . | LC_ALL=C sort)
wine start /wait "$(winepath -w "$link")" >/dev/null 2>&1 &
start_pid=$!
if id=$(warte_auf_fenster "Kavento \\(Version [0-9]*\\) - English"); then
  for _ in $(seq 1 100); do
    [[ -f $daten/settings.ini ]] && break
    sleep 0.2
  done
  ruhiges_bild "$id" "$bilder/kavento-startmenue.png" || scheitert "the window never stood still"
  echo "Screenshot of Kavento started from the Start menu: $bilder/kavento-startmenue.png"
  /usr/bin/python3 "$hier/schliessen.py" "$id"
else
  scheitert "started through the Start-menu entry, no English window appeared"
fi
warte_auf_ende "$start_pid" || scheitert "Kavento did not end when its window was closed"
[[ -f $daten/settings.ini ]] || scheitert "started through the Start-menu entry, no settings.ini in $daten_win"
[[ $(cd "$programm" && find . | LC_ALL=C sort) == "$vorher" ]] || scheitert "Kavento wrote into $programm_win"

# --- Installs over it keep the player's files ------------------------------------------------
printf '; meine Notiz\r\n' >>"$daten/lang.txt"
printf '; mein Plan\r\n' >>"$daten/settings.ini"
spielerdateien=$(cat "$daten/lang.txt" "$daten/settings.ini" | md5sum)
for sprache in de en; do
  installiere "/LANG=$sprache"
  [[ $(cat "$daten/lang.txt" "$daten/settings.ini" 2>/dev/null | md5sum) == "$spielerdateien" ]] ||
    scheitert "an install over it (/LANG=$sprache) changed the player's lang.txt or settings.ini"
  [[ -f $programm/kavento.exe ]] || scheitert "after a second install (/LANG=$sprache) no kavento.exe"
done

# --- The uninstaller the system lists ---------------------------------------------------------
deinstallation=$(registry QuietUninstallString)
[[ $(registry UninstallString) == "\"$programm_win\\uninstall.exe\"" ]] ||
  scheitert "the listed uninstaller is $(registry UninstallString)"
[[ $deinstallation == "\"$programm_win\\uninstall.exe\" /S" ]] || scheitert "the quiet uninstaller is $deinstallation"
wine "$programm/uninstall.exe" /S >/dev/null 2>&1 || scheitert "the uninstaller ended with $?"
# It runs on from a copy of itself, as on Windows: the folder's end is the event.
for _ in $(seq 1 300); do
  [[ -e $programm ]] || break
  sleep 0.2
done
[[ ! -e $programm ]] || scheitert "after the uninstall $programm_win remains: $(ls -A "$programm" | head -n 5 | tr '\n' ' ')"
[[ ! -e $link ]] || scheitert "after the uninstall the Start-menu entry remains"
[[ -z $(registry DisplayName) ]] || scheitert "after the uninstall Kavento is still listed"
[[ $(cat "$daten/lang.txt" "$daten/settings.ini" 2>/dev/null | md5sum) == "$spielerdateien" ]] ||
  scheitert "the uninstall took the player's lang.txt or settings.ini"

rm -rf "$daten"

# --- A French Windows, and an Austrian one --------------------------------------------------------
# Wine takes Windows' display language from the locale it starts in: the prefix is made in French
# and run in French, then in Austrian German.
windows_sprache() {
  export WINEPREFIX=$fremd LANG=$1 LC_ALL=$1
  unset LANGUAGE LC_MESSAGES
}
windows_sprache fr_FR.UTF-8
if [[ ! -f $fremd/system.reg ]]; then
  echo "Creating a French Wine prefix in $fremd"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
fi
cp -u /usr/share/wine/fonts/tahoma.ttf "$fremd/drive_c/windows/Fonts/"
rm -f "$fremd/drive_c/windows/Fonts/tahomabd.ttf"
# Wine's services started here, so that they do not hold the output of a command below.
wineboot </dev/null >/dev/null 2>&1 || true
neuer_rechner

# Clicked through, with a look at the cancel question on the way.
wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
if id=$(warte_auf_fenster "Kavento Setup"); then
  zeigt "the welcome page on a French Windows" "$(fenster_text "Kavento Setup")" "Static=Welcome to Kavento Setup"
  xdotool windowfocus --sync "$id" key --clearmodifiers Return
  text=$(warte_auf_text "Kavento Setup" "Static=Kavento's language") || true
  zeigt "the language page on a French Windows" "$text" "Static=Kavento's language" "Button [ ]=Deutsch" \
    "Button [x]=English"
  if ruhiges_bild "$id" "$bilder/installer-fr.png"; then
    echo "Screenshot of the language page on a French Windows: $bilder/installer-fr.png"
  fi
  xdotool key --clearmodifiers Escape
  text=$(warte_auf_text "Kavento Setup" "Static=Are you sure you want to quit Kavento Setup?") || true
  zeigt "the cancel question on a French Windows" "$text" "Static=Are you sure you want to quit Kavento Setup?"
  # No, by the letter that starts it in any language ("Non" here), then on with English chosen.
  xdotool key --clearmodifiers n
  for _ in $(seq 1 100); do
    (($(fenster_zahl "Kavento Setup") == 1)) && break
    sleep 0.2
  done
  xdotool windowfocus --sync "$id" key --clearmodifiers Return
  # The folder page: Install.
  warte_auf_text "Kavento Setup" "Button=&Install" >/dev/null || scheitert "no folder page after the language page"
  xdotool windowfocus --sync "$id" key --clearmodifiers Return
  text=$(warte_auf_text "Kavento Setup" "Button [x]=Start Kavento") || true
  zeigt "the last page on a French Windows" "$text" "Button [x]=Start Kavento"
  xdotool windowfocus --sync "$id" key --clearmodifiers Return
  if kid=$(warte_auf_fenster "Kavento \\(Version [0-9]*\\) - English"); then
    for _ in $(seq 1 100); do
      [[ -f $daten/settings.ini ]] && break
      sleep 0.2
    done
    ruhiges_bild "$kid" "$bilder/kavento-fr.png" && echo "Screenshot of Kavento on a French Windows: $bilder/kavento-fr.png"
    /usr/bin/python3 "$hier/schliessen.py" "$kid"
    warte_bis_zu "Kavento \\(Version [0-9]*\\) - English" || scheitert "Kavento did not end when its window was closed"
  else
    scheitert "clicked through on a French Windows, Kavento did not start in English"
  fi
else
  scheitert "on a French Windows the installer showed no window \"Kavento Setup\": $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
fi
warte_auf_ende "$setup_pid" || scheitert "the installer did not end after its last page"
cmp -s "$daten/lang.txt" "$englisch" || scheitert "clicked through on a French Windows, no English lang.txt in $daten_win"
[[ -f $daten/settings.ini ]] || scheitert "clicked through on a French Windows, no settings.ini in $daten_win"

# The uninstaller, clicked through.
if [[ -f $programm/uninstall.exe ]]; then
  wine "$programm/uninstall.exe" >/dev/null 2>&1 &
  deinstallation_pid=$!
  if id=$(warte_auf_fenster "Kavento Uninstall *"); then
    text=$(warte_auf_text "Kavento Uninstall" "Static=Uninstall Kavento") || true
    zeigt "the uninstaller on a French Windows" "$text" "Static=Uninstall Kavento" "Button=&Uninstall"
    xdotool windowfocus --sync "$id" key --clearmodifiers Return
    warte_auf_text "Kavento Uninstall" "Button=&Close" >/dev/null || scheitert "the uninstaller never finished"
    xdotool windowfocus --sync "$id" key --clearmodifiers Return
    warte_bis_zu "Kavento Uninstall *" || scheitert "the uninstaller's window did not close"
  else
    scheitert "on a French Windows the uninstaller showed no window \"Kavento Uninstall\""
  fi
  warte_auf_ende "$deinstallation_pid" || true
fi
[[ ! -e $programm ]] || scheitert "after the uninstall on a French Windows $programm_win remains"
[[ -f $daten/lang.txt && -f $daten/settings.ini ]] || scheitert "the uninstall took the player's files"

# An Austrian Windows: German, as any de-*.
windows_sprache de_AT.UTF-8
rm -rf "$daten"
wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
if id=$(warte_auf_fenster "Installation von Kavento"); then
  xdotool windowfocus --sync "$id" key --clearmodifiers Return
  text=$(warte_auf_text "Installation von Kavento" "Static=Sprache von Kavento") || true
  zeigt "the language page on an Austrian Windows" "$text" "Button [x]=Deutsch" "Button [ ]=English"
  xdotool key --clearmodifiers Escape
  frage="Static=Sind Sie sicher, dass Sie die Installation von Kavento abbrechen möchten?"
  text=$(warte_auf_text "Installation von Kavento" "$frage") || true
  zeigt "the cancel question on an Austrian Windows" "$text" "$frage"
  xdotool key --clearmodifiers Return
else
  scheitert "on an Austrian Windows the installer showed no window \"Installation von Kavento\""
fi
warte_auf_ende "$setup_pid" || scheitert "the installer did not end when cancelled"
installiere
[[ -f $programm/kavento.exe ]] || scheitert "installed silently on an Austrian Windows, no kavento.exe"
[[ -d $daten && ! -e $daten/lang.txt ]] || scheitert "installed silently on an Austrian Windows, Kavento is not German"
wine "$programm/uninstall.exe" /S >/dev/null 2>&1 || scheitert "the uninstaller ended with $?"
for _ in $(seq 1 300); do
  [[ -e $programm ]] || break
  sleep 0.2
done
[[ ! -e $programm ]] || scheitert "after the uninstall on an Austrian Windows $programm_win remains"
rm -rf "$daten"

if ((fehler)); then
  echo "Windows installer: FAILED" >&2
  exit 1
fi
echo "Windows installer: passed"
