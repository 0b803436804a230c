#!/usr/bin/env bash
# The zip as a Windows player unpacks it: every file dated by the commit it was built from, and a
# LIESMICH.txt that Notepad shows whole (UTF-8 with its mark, CR LF, short lines) and that names
# this version.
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
grep -q '@VERSION@' <<<"$liesmich" && scheitert "LIESMICH.txt holds @VERSION@"

((fehler == 0)) || exit 1
echo "zip: every file dated by the commit; LIESMICH.txt for version $version"
