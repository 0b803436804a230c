#!/usr/bin/env bash
# Hears Kavento through the Orca screen reader (horchen.py: a private desktop with Orca) on a short
# key script and checks that the words a blind player relies on are said, in this order. Orca may
# finish speaking after the next key, so the words are looked for in the whole transcript in
# turn, not per key.
# Usage: orca_test.sh PROGRAM
set -euo pipefail
programm=$1
hier=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
gehoert=$ordner/gehoert.txt

erwartet=(
  "Parkplatz, Aktuell combo box"     # a list by its name and column on start ...
  "0 - Keiner"                       # ... and its current item
  "1 - Kleiner Parkplatz"            # the new item after Down
  "Öffentl. Priv. Nahverkehr, Aktuell combo box"
  "Stadion panel"                    # a group by its caption
  "Nord-West-Kurve, Aktuell combo box"
  "0 - Keine"
  "1 - Beton, rund"
  "Veränderung gesamt: "             # the overall result in "where am I"
  "Zuschauerzahl Manuell"            # the slider in words, not "0"
  "50%, Zuschauer, Geplant: "        # a percentage with the planned count it sets
  "Manuell, Zuschauer, Geplant: "
  "Zuschauer, Geplant text"
  "500"                              # numbers the program wrote into the entry
  "499"
  "500"
  "400"
)

# In the background, so that a signal to this script reaches the harness, which then ends its
# desktop before this script goes.
status=0
/usr/bin/python3 "$hier/horchen.py" "$programm" "$hier/tasten.txt" "$gehoert" &
horcher=$!
trap 'kill -TERM "$horcher" 2>/dev/null || true' TERM INT HUP
wait "$horcher" || status=$?
while kill -0 "$horcher" 2>/dev/null; do wait "$horcher" || status=$?; done
if ((status != 0)); then
  echo "horchen.py failed with exit code $status" >&2
  exit 1
fi

mapfile -t gesagt < <(sed -n 's/^  SAYS: //p' "$gehoert")
i=0
fehlt=()
for wort in "${erwartet[@]}"; do
  j=$i
  while ((j < ${#gesagt[@]})) && [[ ${gesagt[j]} != *"$wort"* ]]; do ((j += 1)); done
  if ((j == ${#gesagt[@]})); then
    fehlt+=("$wort")
  else
    i=$j
  fi
done
# Said without use: the caption of the surrounding group instead of the own one.
laerm=$(grep -c "SAYS: *Aktuell *panel.*" "$gehoert" || true)

if ((${#fehlt[@]} > 0 || laerm > 1)); then
  ((${#fehlt[@]} > 0)) && printf 'Orca did not say (in this order): %s\n' "${fehlt[@]}" >&2
  ((laerm > 1)) && echo "Orca said \"Aktuell panel\" $laerm times" >&2
  echo "--- what Orca said after each key, with Orca's reasons (ORCA: lines from its debug log):" >&2
  cat "$gehoert" >&2
  exit 1
fi
echo "Orca said all ${#erwartet[@]} expected words in order."
