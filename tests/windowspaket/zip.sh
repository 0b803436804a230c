#!/usr/bin/env bash
# The zip as a Windows player unpacks it: every file dated by the commit it was built from; a
# LIESMICH.txt that Notepad shows whole (UTF-8 with its mark, CR LF, short lines), that names this
# version and says under which licence each DLL and each file of "Lizenzen" is; the licence texts
# in "Lizenzen", Debian's, as Notepad shows them whole; the language files with Windows' own
# opening comment and otherwise the project's; no text that speaks of Linux paths or the README.
#   zip.sh ZIP VERSION
set -euo pipefail
zip=$1
version=$2
quelle=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
fehler=0
scheitert() {
  echo "FAILED: $*" >&2
  fehler=1
}

zeit=$(git -c safe.directory="$quelle" -C "$quelle" log -1 --format=%ct 2>/dev/null) || zeit=
if [[ -z $zeit ]]; then
  echo "not a git checkout: the zip's dates are not checked"
else
  # A zip keeps whole pairs of seconds.
  erwartet=$(TZ=UTC date -d "@$((zeit - zeit % 2))" +%Y%m%d.%H%M%S)
  falsch=$(TZ=UTC zipinfo -T "$zip" | awk -v t="$erwartet" 'NF >= 8 && $1 ~ /^[-d]/ && $7 != t {print $7, $8}')
  [[ -z $falsch ]] || scheitert "files not dated $erwartet (the commit): $(head -n 3 <<<"$falsch")"
fi

[[ $(unzip -p "$zip" Kavento/LIESMICH.txt | head -c 3 | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
  scheitert "LIESMICH.txt does not start with the UTF-8 mark"
liesmich=$(unzip -p "$zip" Kavento/LIESMICH.txt | sed '1s/^\xEF\xBB\xBF//')
ohne_cr=$(printf '%s\n' "$liesmich" | grep -c -v $'\r$' || true)
((ohne_cr == 0)) || scheitert "LIESMICH.txt: $ohne_cr lines without CR LF"
# Counted in bytes, so an umlaut counts twice: on the safe side.
lang=$(printf '%s\n' "$liesmich" | tr -d '\r' | LC_ALL=C awk 'length > 78' | head -n 1)
[[ -z $lang ]] || scheitert "LIESMICH.txt: a line wider than Notepad's window: $lang"
kopf=$(printf '%s\n' "$liesmich" | head -n 1 | tr -d '\r')
[[ $kopf == *"Version $version" ]] || scheitert "LIESMICH.txt starts \"$kopf\", not with version $version"
for teil in "kavento-$version-setup.exe" "Trotzdem ausführen" "Run anyway" '%APPDATA%\Kavento' \
  "Desktop (Verknüpfung erstellen)" '"lang"'; do
  grep -q -F "$teil" <<<"$liesmich" || scheitert "LIESMICH.txt does not say \"$teil\""
done
grep -q '@[A-Z_]*@' <<<"$liesmich" && scheitert "LIESMICH.txt holds $(grep -o '@[A-Z_]*@' <<<"$liesmich" | head -n1)"

# --- The licences ------------------------------------------------------------------------------
# Each file with words that only its text has.
declare -A lizenzen=(
  [LGPL-3.txt]="GNU LESSER GENERAL PUBLIC LICENSE"
  [GPL-3.txt]="GNU GENERAL PUBLIC LICENSE"
  [Qt.txt]="Files: src/3rdparty/harfbuzz-ng/*"
  [Qt-Quelle.txt]="apt-get source qt6-base="
  [GCC.txt]="GCC RUNTIME LIBRARY EXCEPTION"
  [MinGW-w64.txt]="Files: mingw-w64-libraries/winpthreads/*"
)
da=$(unzip -Z1 "$zip" 'Kavento/Lizenzen/*' 2>/dev/null | grep -v '/$' | sed 's|^Kavento/Lizenzen/||' | LC_ALL=C sort)
[[ $da == "$(printf '%s\n' "${!lizenzen[@]}" | LC_ALL=C sort)" ]] ||
  scheitert "Lizenzen holds \"$(tr '\n' ' ' <<<"$da")\", not \"${!lizenzen[*]}\""
for datei in "${!lizenzen[@]}"; do
  [[ $(unzip -p "$zip" "Kavento/Lizenzen/$datei" 2>/dev/null | head -c 3 | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
    scheitert "Lizenzen\\$datei does not start with the UTF-8 mark"
  text=$(unzip -p "$zip" "Kavento/Lizenzen/$datei" 2>/dev/null) || continue
  ohne_cr=$(printf '%s\n' "$text" | grep -c -v $'\r$' || true)
  ((ohne_cr == 0)) || scheitert "Lizenzen\\$datei: $ohne_cr lines without CR LF"
  grep -q -F "${lizenzen[$datei]}" <<<"$text" ||
    scheitert "Lizenzen\\$datei lacks \"${lizenzen[$datei]}\""
  grep -q -F "$datei" <<<"$liesmich" || scheitert "LIESMICH.txt does not name $datei"
done
# Every DLL's licence is told, and that of the installed uninstaller.
while IFS= read -r dll; do
  grep -q -F "$(basename "$dll")" <<<"$liesmich" || scheitert "LIESMICH.txt does not say under which licence $dll is"
done < <(unzip -Z1 "$zip" | grep -i '\.dll$')
grep -q -F "NSIS.txt" <<<"$liesmich" || scheitert "LIESMICH.txt does not name NSIS.txt"
qt=$(unzip -p "$zip" Kavento/Lizenzen/Qt-Quelle.txt | tr -d '\r' | sed -n 's|^  apt-get source qt6-base=\([0-9.]*\).*|\1|p')
grep -q -F "Qt $qt (" <<<"$liesmich" || scheitert "LIESMICH.txt does not name Qt ${qt:-?}, the version Qt-Quelle.txt names"

# --- The language files ------------------------------------------------------------------------
# Windows' opening comment, then the project's file after its own opening comment, CR LF.
for sprache in "$quelle"/sprachen/lang.*.txt; do
  name=$(basename "$sprache")
  geliefert=$(unzip -p "$zip" "Kavento/Sprachen/$name" 2>/dev/null) || {
    scheitert "the zip lacks Sprachen\\$name"
    continue
  }
  sed -n '1,/^$/p' "$sprache" | grep -q -v -e '^;' -e '^$' && scheitert "sprachen/$name: its opening comment is not comments alone"
  erwartet=$({ cat "$quelle/assets/windows/sprachkopf.${name#lang.}"; echo; sed '1,/^$/d' "$sprache"; } | sed 's/$/\r/')
  [[ $geliefert == "$erwartet" ]] || scheitert "Sprachen\\$name is not Windows' comment before the project's file"
done

# --- Nothing that speaks of Linux ----------------------------------------------------------------
for datei in LIESMICH.txt $(unzip -Z1 "$zip" 'Kavento/Sprachen/*' | grep -v '/$' | sed 's|^Kavento/||'); do
  linux=$(unzip -p "$zip" "Kavento/$datei" | grep -n -i -e '[~]/' -e '\.config' -e 'README' -e '/usr/share/kavento' \
    -e '/usr/share/doc' -e 'application menu' -e 'Anwendungsmenü' | head -n 1) || true
  [[ -z $linux ]] || scheitert "$datei speaks of Linux: $linux"
done

((fehler == 0)) || exit 1
echo "zip: every file dated by the commit; LIESMICH.txt for version $version; licences of every DLL; Windows' language files"
