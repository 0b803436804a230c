#!/usr/bin/env bash
# The menu entry's launcher: the folder it starts Kavento in, how it moves the files that the
# menu entry of earlier versions left in the home folder, never overwriting or losing one and
# never touching another program's file of the same name, and when it puts the English language
# file into the folder. Each case gets a home folder of its own; a stub named kavento notes where
# it was started. Run as root, the launcher runs as nobody, as a desktop user would.
#   menuestart_test.sh LAUNCHER ENGLISH_FILE_IT_NAMES
set -euo pipefail
wurzel=$(mktemp -d)
fremd=$(mktemp -d /dev/shm/kavento.XXXXXX 2>/dev/null || mktemp -d)  # usually another file system
trap 'rm -rf "$wurzel" "$fremd"' EXIT
chmod 755 "$wurzel" "$fremd"
mkdir "$wurzel/bin" "$wurzel/share"
# The shipped English file, where the user the launcher runs as can read it.
englisch=$wurzel/share/lang.en.txt
install -m 644 "$2" "$englisch"
sed "s|$2|$englisch|g" "$1" >"$wurzel/bin/menuestart"
chmod 755 "$wurzel/bin/menuestart"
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
gleich() {  # file, expected bytes
  [[ -f $1 && ! -L $1 ]] && cmp -s <(printf '%s' "$2") "$1" || scheitert "$1 changed its bytes"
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
sprache=$'[Information]\nLanguage=English\n[Groups]\n1=Current\n'
neuer_fall umzug
printf '%s' "$inhalt" >"$f/home/settings.ini"
printf '%s' "$sprache" >"$f/home/lang.txt"
chmod 640 "$f/home/settings.ini"
starte
gestartet_in "$f/home/.config/kavento"
gleich "$f/home/.config/kavento/settings.ini" "$inhalt"
gleich "$f/home/.config/kavento/lang.txt" "$sprache"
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
gleich "$konfig/kavento/settings.ini" "$inhalt"
nur "$f/home"
nur "$konfig/kavento" settings.ini

# A file already in the folder wins; neither copy is touched. Each file is judged on its own.
neuer_fall beide_da
mkdir -p "$f/home/.config/kavento"
printf '%s' "$inhalt" >"$f/home/settings.ini"
echo neu >"$f/home/.config/kavento/settings.ini"
printf '%s' "$sprache" >"$f/home/lang.txt"
starte
gestartet_in "$f/home/.config/kavento"
gleich "$f/home/settings.ini" "$inhalt"
hat "$f/home/.config/kavento/settings.ini" neu
gleich "$f/home/.config/kavento/lang.txt" "$sprache"
nur "$f/home" .config settings.ini

# Even a dangling link in the folder keeps its name.
neuer_fall verwaister_verweis
mkdir -p "$f/home/.config/kavento"
ln -s nirgends "$f/home/.config/kavento/settings.ini"
printf '%s' "$inhalt" >"$f/home/settings.ini"
starte
gleich "$f/home/settings.ini" "$inhalt"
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
printf '%s' "$inhalt" >"$f/home/settings.ini"
echo "im Weg" >"$f/datei"
starte XDG_CONFIG_HOME="$f/datei"
gestartet_in "$f/home"
gleich "$f/home/settings.ini" "$inhalt"
grep -q "cannot create" "$f/fehler" || scheitert "no message on stderr"

# The folder takes no file: the old state stays in use where it is.
neuer_fall ordner_schreibgeschuetzt
mkdir -p "$f/home/.config/kavento"
printf '%s' "$inhalt" >"$f/home/settings.ini"
printf '%s' "$sprache" >"$f/home/lang.txt"
chmod 555 "$f/home/.config/kavento"
starte
gestartet_in "$f/home"
gleich "$f/home/settings.ini" "$inhalt"
gleich "$f/home/lang.txt" "$sprache"
nur "$f/home/.config/kavento"
grep -q "settings.ini could not be moved" "$f/fehler" || scheitert "no message on stderr"
chmod 755 "$f/home/.config/kavento"

# Only Kavento's own files move: a settings.ini needs the version key in [Information] and one of
# Kavento's sections, a lang.txt the language key and one of its sections. Names ignore case,
# whatever the line ends and the encoding. Another program's file keeps its place and its bytes,
# and Kavento still starts in its own folder.
fremde_faelle=(
  $'[General]\nVersion=3\ngeometry=@ByteArray(\x01\xd9\xd0\xcb)\n'
  $'[Information]\nVersion=2\n[Fenster]\nBreite=800\n'
  $'[Vorher]\nParkplatz=1\n[Einstellungen]\nStars=1\n'
  $'; [Information]\n; Version=9\n[Nachher]\n'
  $'[Information]\nVersions=9\n[Vorher]\n'
)
for i in "${!fremde_faelle[@]}"; do
  neuer_fall "fremde_einstellungen_$i"
  printf '%s' "${fremde_faelle[$i]}" >"$f/home/settings.ini"
  printf '%s' "${fremde_faelle[$i]}" >"$f/home/lang.txt"
  starte
  gestartet_in "$f/home/.config/kavento"
  gleich "$f/home/settings.ini" "${fremde_faelle[$i]}"
  gleich "$f/home/lang.txt" "${fremde_faelle[$i]}"
  nur "$f/home" .config settings.ini lang.txt
  nur "$f/home/.config/kavento"
done
eigene_faelle=(
  $'[information]\r\n  VERSION = 8.5\r\n[EINSTELLUNGEN]\r\nStars=0\r\n'
  $'\xef\xbb\xbf[Information]\nVersion=9\n[Nachher]\nDeko1=2\n'
)
for i in "${!eigene_faelle[@]}"; do
  neuer_fall "eigene_einstellungen_$i"
  printf '%s' "${eigene_faelle[$i]}" >"$f/home/settings.ini"
  starte
  gleich "$f/home/.config/kavento/settings.ini" "${eigene_faelle[$i]}"
  nur "$f/home" .config
done
# As printf formats: UTF-16 holds NUL bytes, which no shell string can.
eigene_sprachen=(
  '[Information]\r\nLanguage=English\r\n[Settings]\r\n1=Reload\r\n'
  '\xef\xbb\xbf[Strings]\n11=$\n[INFORMATION]\nlanguage=\xc3\x9c\n'
  '\xff\xfe[\0I\0n\0f\0o\0r\0m\0a\0t\0i\0o\0n\0]\0\n\0L\0a\0n\0g\0u\0a\0g\0e\0=\0x\0\n\0[\0D\0e\0c\0o\0]\0'
)
for i in "${!eigene_sprachen[@]}"; do
  neuer_fall "eigene_sprache_$i"
  # shellcheck disable=SC2059
  printf "${eigene_sprachen[$i]}" >"$f/home/lang.txt"
  cp "$f/home/lang.txt" "$f/erwartet"
  starte
  cmp -s "$f/erwartet" "$f/home/.config/kavento/lang.txt" || scheitert "lang.txt did not move whole"
  nur "$f/home" .config
done

# The English file is put into the folder at the first start of a user whose language is set and
# is not German; a German, C or unset language gets none. LC_ALL comes before LC_MESSAGES before LANG.
for umgebung in "LANG=en_GB.UTF-8" "LANG=fr_FR.UTF-8" "LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8" \
  "LANG=de_DE.UTF-8 LC_ALL=pl_PL.UTF-8"; do
  neuer_fall "englisch_${umgebung//[^A-Za-z]/_}"
  # shellcheck disable=SC2086
  starte $umgebung
  gestartet_in "$f/home/.config/kavento"
  cmp -s "$englisch" "$f/home/.config/kavento/lang.txt" || scheitert "no English lang.txt for $umgebung"
  nur "$f/home/.config/kavento" lang.txt
done
for umgebung in "" "LANG=de_DE.UTF-8" "LANG=de_AT.UTF-8" "LANG=de" "LANG=C.UTF-8" "LANG=POSIX" \
  "LANG=en_US.UTF-8 LC_ALL=de_CH.UTF-8" "LANG=en_US.UTF-8 LC_MESSAGES=de_DE.UTF-8"; do
  neuer_fall "deutsch_${umgebung//[^A-Za-z]/_}"
  # shellcheck disable=SC2086
  starte $umgebung
  gestartet_in "$f/home/.config/kavento"
  nur "$f/home/.config/kavento"
done

# Never over a file of the player's, never again once Kavento has run there: a deleted English
# file stays deleted, and a settings.ini moved from the home folder is a player who has run it.
neuer_fall englisch_eigene_sprache
mkdir -p "$f/home/.config/kavento"
echo eigene >"$f/home/.config/kavento/lang.txt"
starte LANG=en_US.UTF-8
hat "$f/home/.config/kavento/lang.txt" eigene
neuer_fall englisch_geloescht
starte LANG=en_US.UTF-8
echo gespeichert >"$f/home/.config/kavento/settings.ini"
rm -f "$f/home/.config/kavento/lang.txt"
starte LANG=en_US.UTF-8
nur "$f/home/.config/kavento" settings.ini
neuer_fall englisch_nach_umzug
printf '%s' "$inhalt" >"$f/home/settings.ini"
starte LANG=en_US.UTF-8
nur "$f/home/.config/kavento" settings.ini

exit "$fehler"
