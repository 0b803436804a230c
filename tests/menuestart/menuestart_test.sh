#!/usr/bin/env bash
# The menu entry's launcher: the folder it starts Kavento in, and how it moves the files that the
# menu entry of earlier versions left in the home folder, never overwriting or losing one. Each
# case gets a home folder of its own; a stub named kavento notes where it was started. Run as
# root, the launcher runs as nobody, as a desktop user would.
#   menuestart_test.sh LAUNCHER
set -euo pipefail
wurzel=$(mktemp -d)
fremd=$(mktemp -d /dev/shm/kavento.XXXXXX 2>/dev/null || mktemp -d)  # usually another file system
trap 'rm -rf "$wurzel" "$fremd"' EXIT
chmod 755 "$wurzel" "$fremd"
mkdir "$wurzel/bin"
install -m 755 "$1" "$wurzel/bin/menuestart"
cat >"$wurzel/bin/kavento" <<'STUB'
#!/bin/sh
printf '%s\n%s\n' "$PWD" "$#" >"$PROTOKOLL"
STUB
chmod 755 "$wurzel/bin/kavento"

fehler=0
fall=""
scheitert() {
  echo "FAIL [$fall]: $*" >&2
  fehler=1
}

# Starts a new case: $fall/home is its home folder.
neuer_fall() {
  fall=$1
  f=${2:-$wurzel}/$fall
  mkdir -p "$f/home"
}

# Runs the launcher for the current case with the given extra environment.
starte() {
  local als=()
  if [[ $(id -u) == 0 ]]; then
    chown -R 65534:65534 "$f"
    als=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  rm -f "$f/protokoll"
  if ! "${als[@]}" env -i HOME="$f/home" PATH="$wurzel/bin:/usr/bin:/bin" PROTOKOLL="$f/protokoll" "$@" \
    "$wurzel/bin/menuestart" 2>"$f/fehler"; then
    scheitert "the launcher failed: $(cat "$f/fehler")"
  fi
}

# The program ran once, in this folder, without arguments.
gestartet_in() {
  [[ -f $f/protokoll ]] || { scheitert "the program did not run"; return; }
  local ordner anzahl
  { read -r ordner; read -r anzahl; } <"$f/protokoll"
  [[ $ordner == "$1" ]] || scheitert "started in '$ordner', expected '$1'"
  [[ $anzahl == 0 ]] || scheitert "the program got $anzahl arguments"
}

hat() {  # file, expected content
  [[ -f $1 && ! -L $1 && $(cat "$1") == "$2" ]] || scheitert "$1 should hold '$2'"
}
fehlt() {
  [[ ! -e $1 && ! -L $1 ]] || scheitert "$1 should not exist"
}
nur() {  # folder, names it holds
  local gesehen erwartet
  gesehen=$(cd "$1" && ls -A | sort | tr '\n' ' ')
  erwartet=$(printf '%s\n' "${@:2}" | sed '/^$/d' | sort | tr '\n' ' ')
  [[ $gesehen == "$erwartet" ]] || scheitert "$1 holds '$gesehen', expected '$erwartet'"
}

# A first start: the folder is made under ~/.config, nothing else lands in the home folder.
neuer_fall erster_start
starte
gestartet_in "$f/home/.config/kavento"
nur "$f/home" .config
nur "$f/home/.config/kavento"

# An absolute XDG_CONFIG_HOME is used and created; an empty or relative one does not count.
neuer_fall xdg_absolut
starte XDG_CONFIG_HOME="$f/konfig"
gestartet_in "$f/konfig/kavento"
nur "$f/home"
for wert in "" konfig ./konfig; do
  neuer_fall "xdg_ungueltig${wert//[^a-z]/_}"
  starte XDG_CONFIG_HOME="$wert"
  gestartet_in "$f/home/.config/kavento"
  nur "$f/home" .config
done

# The files of the old menu entry move, byte for byte, and leave the home folder.
inhalt=$'[Information]\r\nVersion=9\r\n[Vorher]\r\nS\xfcd-Trib\xfcne=4\r\n'
neuer_fall umzug
printf '%s' "$inhalt" >"$f/home/settings.ini"
printf '[Information]\nLanguage=English\n' >"$f/home/lang.txt"
chmod 640 "$f/home/settings.ini"
starte
gestartet_in "$f/home/.config/kavento"
cmp -s <(printf '%s' "$inhalt") "$f/home/.config/kavento/settings.ini" || scheitert "settings.ini changed its bytes"
hat "$f/home/.config/kavento/lang.txt" $'[Information]\nLanguage=English'
[[ $(stat -c %a "$f/home/.config/kavento/settings.ini") == 640 ]] || scheitert "settings.ini lost its mode"
nur "$f/home" .config
nur "$f/home/.config/kavento" settings.ini lang.txt
# The next start finds nothing more to move.
starte
gestartet_in "$f/home/.config/kavento"
nur "$f/home/.config/kavento" settings.ini lang.txt

# The same from a home folder on another file system.
neuer_fall anderes_dateisystem "$fremd"
konfig=$wurzel/anderes_dateisystem_konfig
mkdir "$konfig"
[[ $(id -u) != 0 ]] || chown 65534:65534 "$konfig"
printf '%s' "$inhalt" >"$f/home/settings.ini"
starte XDG_CONFIG_HOME="$konfig"
gestartet_in "$konfig/kavento"
cmp -s <(printf '%s' "$inhalt") "$konfig/kavento/settings.ini" || scheitert "settings.ini changed its bytes"
nur "$f/home"
nur "$konfig/kavento" settings.ini

# A file already in the folder wins; neither copy is touched. Each file is judged on its own.
neuer_fall beide_da
mkdir -p "$f/home/.config/kavento"
echo alt >"$f/home/settings.ini"
echo neu >"$f/home/.config/kavento/settings.ini"
echo sprache >"$f/home/lang.txt"
starte
gestartet_in "$f/home/.config/kavento"
hat "$f/home/settings.ini" alt
hat "$f/home/.config/kavento/settings.ini" neu
hat "$f/home/.config/kavento/lang.txt" sprache
nur "$f/home" .config settings.ini

# Even a dangling link in the folder keeps its name.
neuer_fall verwaister_verweis
mkdir -p "$f/home/.config/kavento"
ln -s nirgends "$f/home/.config/kavento/settings.ini"
echo alt >"$f/home/settings.ini"
starte
hat "$f/home/settings.ini" alt
[[ -L $f/home/.config/kavento/settings.ini ]] || scheitert "the link in the folder was replaced"

# A settings.ini that is a link is someone's own arrangement: left alone.
neuer_fall verweis_im_home
echo woanders >"$f/woanders.ini"
ln -s ../woanders.ini "$f/home/settings.ini"
starte
gestartet_in "$f/home/.config/kavento"
[[ -L $f/home/settings.ini ]] || scheitert "the link in the home folder was moved"
hat "$f/woanders.ini" woanders
nur "$f/home/.config/kavento"

# No folder can be made: Kavento starts in the home folder as before, with its old state.
neuer_fall kein_ordner
echo alt >"$f/home/settings.ini"
echo "im Weg" >"$f/datei"
starte XDG_CONFIG_HOME="$f/datei"
gestartet_in "$f/home"
hat "$f/home/settings.ini" alt
grep -q "cannot create" "$f/fehler" || scheitert "no message on stderr"

# The folder takes no file: the old state stays in use where it is.
neuer_fall ordner_schreibgeschuetzt
mkdir -p "$f/home/.config/kavento"
echo alt >"$f/home/settings.ini"
echo sprache >"$f/home/lang.txt"
chmod 555 "$f/home/.config/kavento"
starte
gestartet_in "$f/home"
hat "$f/home/settings.ini" alt
hat "$f/home/lang.txt" sprache
nur "$f/home/.config/kavento"
grep -q "settings.ini could not be moved" "$f/fehler" || scheitert "no message on stderr"
chmod 755 "$f/home/.config/kavento"

exit "$fehler"
