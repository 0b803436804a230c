#!/usr/bin/env bash
# The installer as a Windows player meets it, under Wine on a desktop of its own:
#   installation.sh SETUP AUSKUNFT_EXE KAVENTO_EXE LANG_EN_TXT
# A silent English install puts the program under %LOCALAPPDATA%\Programs\Kavento, the shipped
# English file as lang.txt into %APPDATA%\Kavento, a Start-menu entry whose target and working
# folder Windows reads back from the .lnk, and an entry among the installed programs; installer
# and program carry the same version and icon. Started through the entry, Kavento writes its
# settings.ini into %APPDATA%\Kavento and nothing into the program's folder. Installs over it, in
# either language, keep the player's files; the uninstaller the system lists removes the program
# and leaves them. A screenshot of the language page and of the window lands beside the installer.
set -euo pipefail

if [[ ${1:-} != --innen ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" --innen "$@"
fi
shift
setup=$(realpath "$1")
auskunft=$(realpath "$2")
kavento=$(realpath "$3")
englisch=$(realpath "$4")
bilder=$(dirname "$setup")
hier=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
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

appdata=$(windows_wert APPDATA)
localappdata=$(windows_wert LOCALAPPDATA)
programm_win="$localappdata\\Programs\\Kavento"
daten_win="$appdata\\Kavento"
programm=$(unix_pfad "$programm_win")
daten=$(unix_pfad "$daten_win")
startmenue=$(unix_pfad "$appdata\\Microsoft\\Windows\\Start Menu\\Programs")
link=$startmenue/Kavento.lnk
[[ -n $programm && -n $daten && -n $startmenue ]] || {
  echo "FAILED: Wine's folders could not be found" >&2
  exit 1
}

# A player's machine before the first install (an earlier run's leftovers gone).
rm -rf "$programm" "$daten" "$link"
wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kavento' /f >/dev/null 2>&1 || true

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
if ! cmp -s <(tr -d '\r' <"$daten/lang.txt" 2>/dev/null) "$englisch"; then
  scheitert "no English lang.txt in $daten_win"
fi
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
if ((fehler)); then
  echo "Windows installer: FAILED" >&2
  exit 1
fi
echo "Windows installer: passed"
