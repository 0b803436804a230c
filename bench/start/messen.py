#!/usr/bin/env python3
"""Times whole processes side by side: every round starts each program once, the order rotating
from round to round, so that a busier moment of the machine falls on all of them alike. Prints
each program's median wall time and the ratios asked for.

  messen.py --runden N [--aufwaermen W] --programm NAME 'COMMAND ARGS' ... --verhaeltnis A B ...
"""
import argparse
import shlex
import statistics
import subprocess
import sys
import time


def starte(befehl):
    anfang = time.perf_counter_ns()
    ergebnis = subprocess.run(befehl, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    dauer = (time.perf_counter_ns() - anfang) / 1e6
    if ergebnis.returncode != 0:
        sys.exit(f"{shlex.join(befehl)} ended with {ergebnis.returncode}:\n{ergebnis.stderr.decode(errors='replace')}")
    return dauer


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--runden", type=int, default=50)
    p.add_argument("--aufwaermen", type=int, default=3)
    p.add_argument("--titel", default="")
    p.add_argument("--programm", nargs=2, action="append", metavar=("NAME", "COMMAND"), required=True)
    p.add_argument("--verhaeltnis", nargs=2, action="append", default=[], metavar=("A", "B"))
    a = p.parse_args()
    programme = [(name, shlex.split(befehl)) for name, befehl in a.programm]
    zeiten = {name: [] for name, _ in programme}
    for runde in range(-a.aufwaermen, a.runden):
        for i in range(len(programme)):
            name, befehl = programme[(runde + i) % len(programme)]
            dauer = starte(befehl)
            if runde >= 0:
                zeiten[name].append(dauer)

    if a.titel:
        print(a.titel)
    breite = max(len(name) for name in zeiten)
    for name, werte in zeiten.items():
        q = statistics.quantiles(werte, n=4)
        print(f"  {name:<{breite}}  median {statistics.median(werte):7.1f} ms"
              f"  (quartiles {q[0]:.1f} – {q[2]:.1f} ms, {len(werte)} runs)")
    for x, y in a.verhaeltnis:
        print(f"  {x} / {y}: {statistics.median(zeiten[x]) / statistics.median(zeiten[y]):.2f}")


if __name__ == "__main__":
    main()
