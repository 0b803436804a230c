#!/usr/bin/python3
"""Hears a program through the Orca screen reader, as a blind player hears it.

Starts a private desktop (its own X server, session bus, accessibility bus and window manager),
Orca with its debug log in a file, and the program; presses the keys of a key file in the
program's window and writes what Orca said after each key, with Orca's reasons for what it did.
Every wait is for an event (a line in Orca's log, a window, an exit); the time limit only bounds
a failure. After each key the harness waits until Orca has seen the key and spoken, then taps Shift
as a marker through the program: once Orca has seen that too and worked off its queue, it has
presented all the program said about the key, and the next key may follow. Every key must make
Orca speak; after a silent one the run waits out the limit and notes it in the transcript.

Usage: horchen.py PROGRAM KEYFILE TRANSCRIPT [--limit SECONDS] [--keep DIR]
  KEYFILE     xdotool key names (Down, shift+Tab, KP_Enter ...), type:TEXT types TEXT; '#' comments.
  TRANSCRIPT  "[start]" and "[KEY]" sections with "  SAYS: ..." per utterance and "  ORCA: ..."
              for Orca's reasons (events it ignored, focus changes).
  --keep DIR  keeps the desktop's logs there (Orca's debug log, the program's output).
Exit codes: 0 heard, 1 the desktop, Orca or the program failed, 2 usage or missing tools.
"""

import argparse
import ctypes
import json
import os
import re
import secrets
import select
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

# Debian packages, by what is looked for; scripts/gemeinsam.sh (ORCA_PAKETE) installs them.
TOOLS = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus-daemon",
    "dbus-send": "dbus-bin",
    "openbox": "openbox",
    "xdotool": "xdotool",
    "orca": "orca",
    "speech-dispatcher": "speech-dispatcher",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "/usr/lib/speech-dispatcher-modules/sd_espeak-ng": "speech-dispatcher-espeak-ng",
}
MODIFIERS = {"Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R", "Meta_L", "Meta_R",
             "Super_L", "Super_R", "ISO_Level3_Shift", "Caps_Lock", "Num_Lock"}

# Orca's defaults, but no braille, no sounds and no key echo: only what it says about the program.
ORCA_SETTINGS = {
    "general": {"enableSpeech": True, "speechServerFactory": "speechdispatcherfactory",
                "enableBraille": False, "enableBrailleMonitor": False, "enableSound": False,
                "enableKeyEcho": False},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}
# Orca loads this from its settings folder, before it starts: its debug log is written a line at a
# time, so the harness can follow it while Orca runs; and Orca does not kill itself when its start
# takes longer than 10 s, as it does on a busy machine; the harness bounds every wait itself.
ORCA_CUSTOMIZATIONS = """\
from orca import debug, settings
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
settings.timeoutTime = 0
"""
# Orca will not start while any Orca of the same user runs on the machine. This one has its own
# display and buses, so the others are no concern of it.
PGREP = """\
#!/bin/sh
case " $* " in *" -x orca "*) exit 1 ;; esac
exec /usr/bin/pgrep "$@"
"""

STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - (.*)$")
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\[\{.*\}\]|\{.*\}|None)?\s*$", re.S)
EVENT = re.compile(r"^EVENT MANAGER: (\S+) for (\[.*?\]) in \[application")
# Orca's reasons worth showing beside what it said: what it ignored and where its focus went.
REASONS = [
    re.compile(r"^EVENT MANAGER: (Ignoring .*)"),
    re.compile(r"^ORCA: (Changing locusOfFocus .*)"),
    re.compile(r"^(?:DEFAULT|QT|SCRIPT UTILITIES): (.*(?:same as|[Ii]gnor|[Nn]ot speaking|[Nn]ot presenting|"
               r"redundant|other than the|not showing|[Bb]ogus|[Dd]uplicate).*)"),
    re.compile(r"^(ERROR: .*)"),
]


class Fehler(Exception):
    """The harness could not hear the program; the text says why."""


def lies_tasten(pfad):
    schritte = []
    with open(pfad) as f:
        for wort in shlex.split(f.read(), comments=True):
            if wort.startswith("type:"):
                if len(wort) == 5:
                    raise Fehler(f"{pfad}: 'type:' without text")
                schritte.append(("type", wort[5:]))
            else:
                schritte.append(("key", wort))
    return schritte


def fehlende_werkzeuge():
    fehlt = []
    for werkzeug, paket in TOOLS.items():
        da = os.access(werkzeug, os.X_OK) if werkzeug.startswith("/") else shutil.which(werkzeug, path="/usr/bin:/bin")
        if not da:
            fehlt.append(f"{werkzeug} (package {paket})")
    return fehlt


class OrcaLog:
    """Follows Orca's debug log: what it said, which keys it saw, its event queue, its reasons."""

    def __init__(self, pfad):
        self.pfad = pfad
        self.pos = 0
        self.rest = ""
        self.zeilen = 0            # complete lines read so far
        self.letzte = []           # the last of them, for a failure message
        self.ereignisse = []       # (line number, kind, text); kind: say, reason
        self.tasten = []           # (line number, key name, pressed)
        self.eingereiht = 0        # events put into Orca's queue ...
        self.entnommen = 0         # ... and taken out of it
        self.in_arbeit = False     # between "vvvvv PROCESS|CONSUME ..." and "^^^^^ ..."
        self.bereit = False        # Orca listens for events
        self._ereignis = None      # the object event Orca is looking at, for its reasons
        self._taste = None         # lines of the keyboard event being read
        self._rede = None          # lines of the utterance being read

    def lesen(self):
        try:
            with open(self.pfad, "rb") as f:
                f.seek(self.pos)
                neu = f.read()
                self.pos = f.tell()
        except OSError:
            return
        text = self.rest + neu.decode("utf-8", errors="replace")
        schnitt = text.rfind("\n") + 1
        self.rest = text[schnitt:]
        for zeile in text[:schnitt].splitlines():
            self._zeile(zeile)

    def _zeile(self, zeile):
        nr = self.zeilen
        self.zeilen += 1
        self.letzte = (self.letzte + [zeile])[-60:]
        if self._rede is not None:
            # An utterance with line breaks goes on in lines indented to the text after the stamp.
            if zeile.startswith(" " * 18) and not SPEECH.match("\n".join(self._rede[1])):
                self._rede[1].append(zeile[18:])
                return
            self._rede_fertig()
        if self._taste is not None:
            if zeile.startswith(" " * 17) and "=" in zeile:
                self._taste[1].append(zeile.strip())
                return
            self._taste_fertig()
        if zeile.startswith("KEYBOARD_EVENT:"):
            self._taste = (nr, [zeile[len("KEYBOARD_EVENT:"):].strip()])
            return
        if zeile.startswith("vvvvv "):
            self.in_arbeit = True
            return
        if zeile.startswith("^^^^^ "):
            self.in_arbeit = False
            return
        m = STAMP.match(zeile)
        if not m:
            return
        text = m[1]
        if text.startswith("SPEECH OUTPUT: "):
            self._rede = (nr, [text])
        elif text.startswith("ORCA: Starting registry"):   # its last word before it listens
            self.bereit = True
        elif text.startswith("EVENT MANAGER: Queueing "):
            self.eingereiht += 1
        elif text.startswith("EVENT MANAGER: Dequeued "):
            self.entnommen += 1
            self._ereignis = None
        elif EVENT.match(text):
            e = EVENT.match(text)
            self._ereignis = (e[1], e[2])
        else:
            for muster in REASONS:
                g = muster.match(text)
                if g:
                    # which event was ignored: its type and the kind of object it came from
                    wovon = self._ereignis if g[1].startswith("Ignoring") else None
                    self.ereignisse.append((nr, "reason", (g[1], wovon)))
                    break

    def _rede_fertig(self):
        nr, teile = self._rede
        self._rede = None
        text = "\n".join(teile)
        m = SPEECH.match(text)
        self.ereignisse.append((nr, "say", m[1] if m else text[len("SPEECH OUTPUT: "):]))

    def _taste_fertig(self):
        nr, teile = self._taste
        self._taste = None
        felder = dict(f.split("=", 1) for f in teile if "=" in f)
        name = felder.get("keyval_name", "()").strip("()") or felder.get("event_string", "()").strip("()")
        self.tasten.append((nr, name, felder.get("type", "").endswith("PRESSED_EVENT")))

    def losgelassen(self, ohne_umschalter=True):
        """How many keys Orca saw released (those that are no modifiers, or only Shift_L)."""
        if ohne_umschalter:
            return sum(1 for _, n, gedrueckt in self.tasten if not gedrueckt and n not in MODIFIERS)
        return sum(1 for _, n, gedrueckt in self.tasten if not gedrueckt and n == "Shift_L")

    def alle_los(self, ab):
        """Every key Orca saw pressed since its key event number ab it also saw released."""
        neu = self.tasten[ab:]
        return sum(1 for t in neu if t[2]) == sum(1 for t in neu if not t[2])

    def gesagt_seit(self, nr):
        return [t for n, k, t in self.ereignisse if k == "say" and n >= nr]

    def ruhig(self):
        """Orca has worked off every event it took in."""
        return self.eingereiht == self.entnommen and not self.in_arbeit

    def schluss(self):
        """Finishes a last utterance or key event that no later line closed."""
        if self._rede is not None:
            self._rede_fertig()
        if self._taste is not None:
            self._taste_fertig()


class Schreibtisch:
    """The private desktop and everything started on it; ends all of it again."""

    def __init__(self, ordner, frist):
        self.ordner = ordner
        self.frist = frist
        self.prozesse = []        # (name, Popen)
        self.env = None
        self.orca = None
        self.programm = None
        self.log = OrcaLog(os.path.join(ordner, "orca-debug.log"))

    # -------------------------------------------------------------------- processes
    def starte(self, name, argv, env, **kw):
        with open(os.path.join(self.ordner, name + ".log"), "ab") as ausgabe:
            kw.setdefault("stdout", ausgabe)
            p = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stderr=ausgabe,
                                 preexec_fn=_mit_eltern_sterben, **kw)
        self.prozesse.append((name, p))
        return p

    def ende(self, name, n=3):
        """The last lines a process wrote, for a failure message."""
        try:
            with open(os.path.join(self.ordner, name + ".log"), errors="replace") as f:
                zeilen = [z.rstrip() for z in f if z.strip()]
        except OSError:
            return ""
        return " | ".join(zeilen[-n:])

    def warte(self, was, bedingung, prozess=None, name=None):
        """Waits for bedingung() to hold; fails when the process named ends first or at the limit."""
        bis = time.monotonic() + self.frist
        while True:
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
            for n, p in ([(name, prozess)] if prozess else []) + self._wichtige():
                if p.poll() is not None:
                    raise Fehler(f"{was}: {n} ended with exit code {p.returncode} ({self.ende(n) or 'no output'})")
            if time.monotonic() > bis:
                raise Fehler(f"{was}: not within {self.frist:g} s")
            time.sleep(0.02)

    def _wichtige(self):
        return [(n, p) for n, p in (("orca", self.orca), ("program", self.programm)) if p is not None]

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=self.frist)
        return r.returncode, r.stdout.strip(), r.stderr.strip()

    # -------------------------------------------------------------------- desktop
    def aufbauen(self):
        o = self.ordner
        for d in ("home", "laufzeit", "config", "cache", "data", "bin"):
            os.makedirs(os.path.join(o, d), mode=0o700, exist_ok=True)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER", "XDG_SESSION_TYPE", "LANGUAGE",
                            "QT_QPA_PLATFORM", "PYTHONPATH", "PYTHONHOME")}
        # English Orca (its role names are part of what is heard); no locale needs generating.
        env.update(HOME=os.path.join(o, "home"), XDG_RUNTIME_DIR=os.path.join(o, "laufzeit"),
                   XDG_CONFIG_HOME=os.path.join(o, "config"), XDG_CACHE_HOME=os.path.join(o, "cache"),
                   XDG_DATA_HOME=os.path.join(o, "data"), LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   PATH=os.path.join(o, "bin") + ":/usr/local/bin:/usr/bin:/bin")
        # Orca's desktop settings stay in memory instead of a settings daemon of their own.
        env["GSETTINGS_BACKEND"] = "memory"
        # The X server's own key: only this run's clients may connect.
        xauth = os.path.join(o, "Xauthority")
        with open(xauth, "wb") as f:
            name, cookie = b"MIT-MAGIC-COOKIE-1", secrets.token_bytes(16)
            # family "wild", any address, any display number
            f.write(struct.pack(">HH", 0xFFFF, 0) + struct.pack(">H", 0) + struct.pack(">H", len(name)) + name
                    + struct.pack(">H", len(cookie)) + cookie)
        env["XAUTHORITY"] = xauth
        # X server: it picks a free display number itself and reports it through a pipe.
        lesen, schreiben = os.pipe()
        # No auto-repeat: a key the busy machine holds down a little longer is still pressed once.
        xvfb = self.starte("xvfb", ["Xvfb", "-displayfd", str(schreiben), "-auth", xauth, "-nolisten", "tcp",
                                    "-screen", "0", "1280x1024x24", "-noreset", "-r"], env, pass_fds=(schreiben,))
        os.close(schreiben)
        nummer = self._lies_zeile(lesen, xvfb, "xvfb", "the X server (Xvfb) did not report its display")
        os.close(lesen)
        if not nummer.isdigit():
            raise Fehler(f"the X server (Xvfb) reported no display number ({self.ende('xvfb') or 'no output'})")
        env["DISPLAY"] = ":" + nummer
        # Session bus; the accessibility bus is started through it on the first request.
        lesen, schreiben = os.pipe()
        bus = self.starte("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={schreiben}"],
                          env, pass_fds=(schreiben,))
        os.close(schreiben)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._lies_zeile(lesen, bus, "dbus",
                                                           "the session bus (dbus-daemon) gave no address")
        os.close(lesen)
        self.env = env
        # Window manager: gives new windows the focus, as on a player's desktop.
        wm = self.starte("openbox", ["openbox", "--sm-disable"], env)
        self.warte("the window manager (openbox) did not come up",
                   lambda: self.xdotool("get_num_desktops")[0] == 0, wm, "openbox")
        # Asking for the accessibility bus's address starts it; the answer waits until it is up.
        r = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                            f"--reply-timeout={int(self.frist * 1000)}", "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True, timeout=self.frist + 5)
        if r.returncode != 0 or "unix:" not in r.stdout:
            raise Fehler("the accessibility bus (at-spi-bus-launcher) did not start: "
                         + (r.stderr.strip() or r.stdout.strip()))

    def _lies_zeile(self, fd, prozess, name, was):
        daten = b""
        bis = time.monotonic() + self.frist
        while not daten.endswith(b"\n"):
            rest = bis - time.monotonic()
            bereit, _, _ = select.select([fd], [], [], max(0.0, rest))
            stueck = os.read(fd, 256) if bereit else b""
            if not stueck:
                grund = "not in time" if rest <= 0 or not bereit else f"exit code {prozess.poll()}"
                raise Fehler(f"{was} ({grund}; {self.ende(name) or 'no output'})")
            daten += stueck
        return daten.decode().strip()

    # -------------------------------------------------------------------- Orca
    def orca_starten(self):
        o = self.ordner
        prefs = os.path.join(o, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump(ORCA_SETTINGS, f, indent=1)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(ORCA_CUSTOMIZATIONS)
        with open(os.path.join(o, "bin", "pgrep"), "w") as f:
            f.write(PGREP)
        os.chmod(os.path.join(o, "bin", "pgrep"), 0o755)
        # Speech through espeak-ng into libao's null device: there is no sound card, and a real
        # output without one can stall Orca after its first words.
        sd = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(sd, "modules"))
        if os.path.exists("/etc/speech-dispatcher/modules/espeak-ng.conf"):
            shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(sd, "modules"))
        with open(os.path.join(sd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n')
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        self.orca = self.starte("orca", ["orca", "--debug-file", self.log.pfad, "-u", prefs,
                                         "-d", "braille", "-d", "braille-monitor"], self.env)
        self.warte("Orca did not come up", lambda: self._lesen() and self.log.bereit)

    def _lesen(self):
        self.log.lesen()
        return True

    def _marke(self, was):
        """Taps Shift through the program to Orca as a marker: once Orca has seen it, it has received
        everything the program sent before it; then waits until Orca has worked all that off."""
        self.log.lesen()
        tasten = len(self.log.tasten)
        vorher = self.log.losgelassen(ohne_umschalter=False)
        rc, _, err = self.xdotool("key", "Shift_L")
        if rc != 0:
            raise Fehler(f"xdotool could not press Shift_L: {err}")
        self.warte(was, lambda: self._lesen() and self.log.losgelassen(ohne_umschalter=False) > vorher
                   and self.log.alle_los(tasten) and self.log.ruhig())

    # -------------------------------------------------------------------- program
    def programm_starten(self, programm, arbeit):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.log.lesen()
        start = self.log.zeilen
        self.programm = self.starte("program", [programm], env, cwd=arbeit)

        def fenster():
            rc, aus, _ = self.xdotool("search", "--onlyvisible", "--pid", str(self.programm.pid))
            return aus.split() if rc == 0 and aus else None

        fenster_ids = self.warte("the program showed no window", fenster)
        rc, aktiv, _ = self.xdotool("getactivewindow")
        if rc != 0 or aktiv not in fenster_ids:
            self.xdotool("windowactivate", "--sync", fenster_ids[-1])
        self.warte("Orca said nothing about the program's window",
                   lambda: self._lesen() and self.log.gesagt_seit(start) and self.log.ruhig())
        self._marke("Orca did not see a key in the program's window")

    # -------------------------------------------------------------------- keys
    def druecken(self, schritt):
        """Presses one key (or types a text) and waits until Orca has seen it, spoken about it and
        worked off all the program sent for it. Returns the line of Orca's log where the key begins
        and a note if Orca stayed silent."""
        art, was = schritt
        self.log.lesen()
        tasten = len(self.log.tasten)
        vorher = self.log.losgelassen()
        if art == "key":
            rc, _, err = self.xdotool("key", "--", was)
            anzahl = 1
        else:
            rc, _, err = self.xdotool("type", "--", was)
            anzahl = len(was)
        if rc != 0:
            raise Fehler(f"xdotool could not press {was}: {err}")
        # the key and the modifiers held with it released
        self.warte(f"Orca did not see the key {was}",
                   lambda: self._lesen() and self.log.losgelassen() >= vorher + anzahl and self.log.alle_los(tasten))
        beginn = self.log.tasten[tasten][0]
        notiz = None
        try:
            self.warte(f"Orca said nothing after the key {was}",
                       lambda: self._lesen() and self.log.gesagt_seit(beginn) and self.log.ruhig())
        except Fehler as e:
            if self.programm.poll() is not None or self.orca.poll() is not None:
                raise
            notiz = str(e)
        self._marke(f"Orca did not see the marker key after {was}")
        return beginn, notiz

    # -------------------------------------------------------------------- the end
    def abbauen(self):
        """Ends what this run started, the program and Orca first, the X server last, then whatever
        else still descends from this process (the speech server Orca started, the buses' helpers)."""
        for stufe in (("program",), ("orca",), ("openbox", "dbus"), ("xvfb",)):
            gruppe = [p for n, p in self.prozesse if n in stufe and p.poll() is None]
            for p in gruppe:
                p.terminate()
            _warte_auf(lambda: all(p.poll() is not None for p in gruppe), 10)
            for p in gruppe:
                if p.poll() is None:
                    p.kill()
                    p.wait()
        for pid in _nachkommen(os.getpid()):
            _signal(pid, signal.SIGTERM)
        if not _warte_auf(_keine_kinder, 10):
            for pid in _nachkommen(os.getpid()):
                _signal(pid, signal.SIGKILL)
            _warte_auf(_keine_kinder, 10)


def _mit_eltern_sterben():
    # If the harness itself is killed, what it started directly goes with it.
    ctypes.CDLL(None).prctl(1, signal.SIGTERM, 0, 0, 0)  # PR_SET_PDEATHSIG


def _signal(pid, sig):
    try:
        os.kill(pid, sig)
    except OSError:
        pass


def _warte_auf(bedingung, sekunden):
    bis = time.monotonic() + sekunden
    while not bedingung():
        if time.monotonic() > bis:
            return False
        time.sleep(0.02)
    return True


def _keine_kinder():
    """Reaps ended children (orphans come to this process); True once none is left at all."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return True
        if pid == 0:
            return False


def _nachkommen(wurzel):
    """Living descendants of wurzel."""
    eltern, zustand = {}, {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        felder = stat[stat.rfind(")") + 2:].split()
        eltern[int(name)] = int(felder[1])
        zustand[int(name)] = felder[0]
    kinder = {}
    for pid, ppid in eltern.items():
        kinder.setdefault(ppid, []).append(pid)
    gefunden, offen = [], list(kinder.get(wurzel, []))
    while offen:
        pid = offen.pop()
        offen += kinder.get(pid, [])
        if zustand.get(pid) != "Z":
            gefunden.append(pid)
    return gefunden


def mitschrift(log, abschnitte, ende, notizen):
    """The transcript: per section what Orca said, then its reasons (each once, with a count)."""
    log.schluss()
    grenzen = [s for s, _ in abschnitte] + [ende]
    aus = []
    for i, (start, titel) in enumerate(abschnitte):
        aus.append(f"[{titel}]")
        sagt, gruende = [], {}
        for n, art, text in log.ereignisse:
            if not start <= n < grenzen[i + 1]:
                continue
            if art == "say":
                erste, *weitere = text.rstrip().split("\n")
                sagt.append(f"  SAYS: {erste}")
                sagt += [f"        {z}" for z in weitere]
            else:
                grund, wovon = text
                if wovon:
                    typ, objekt = wovon
                    rolle = objekt[1:].split(" | ")[0]
                    grund = f"{grund}: {typ} from a {rolle}"
                    beispiele = gruende.setdefault(grund, [])
                    beispiele.append(objekt)
                else:
                    gruende.setdefault(grund, []).append(None)
        aus += sagt or ["  (Orca said nothing)"]
        for grund, beispiele in gruende.items():
            zeile = f"  ORCA: {grund}" + (f" (x{len(beispiele)})" if len(beispiele) > 1 else "")
            objekte = list(dict.fromkeys(b for b in beispiele if b))
            if objekte:
                zeile += ", e.g. " + ", ".join(objekte[:2]) + (" ..." if len(objekte) > 2 else "")
            aus.append(zeile)
        aus += [f"  NOTE: {t}" for t in notizen.get(i, [])]
    return aus


def main(argv):
    ap = argparse.ArgumentParser(prog="horchen.py", description=__doc__.split("\n")[0])
    ap.add_argument("program")
    ap.add_argument("keyfile")
    ap.add_argument("transcript")
    ap.add_argument("--limit", type=float, default=60.0,
                    help="seconds any one awaited event may take before the run fails (60)")
    ap.add_argument("--keep", help="copy the desktop's logs into this folder")
    args = ap.parse_args(argv)
    try:
        schritte = lies_tasten(args.keyfile)
    except (OSError, Fehler) as e:
        print(f"horchen: {e}", file=sys.stderr)
        return 2
    programm = os.path.abspath(args.program)
    if not os.access(programm, os.X_OK):
        print(f"horchen: {args.program}: no such program", file=sys.stderr)
        return 2
    fehlt = fehlende_werkzeuge()
    if fehlt:
        print("horchen: missing: " + ", ".join(fehlt) + "; scripts/test installs them (ORCA_PAKETE in "
              "scripts/gemeinsam.sh)", file=sys.stderr)
        return 2

    # Daemons that leave their parent (the speech server) come to this process, so they end with it.
    ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER

    def bei_signal(nummer, _):
        raise KeyboardInterrupt(f"signal {nummer}")
    for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(s, bei_signal)

    ordner = tempfile.mkdtemp(prefix="horchen.")
    arbeit = os.path.join(ordner, "arbeit")
    os.makedirs(arbeit)
    tisch = Schreibtisch(ordner, args.limit)
    abschnitte, notizen = [], {}
    ende = None
    code = 0
    begonnen = time.monotonic()
    try:
        tisch.aufbauen()
        tisch.orca_starten()
        tisch.log.lesen()
        abschnitte.append((tisch.log.zeilen, "start"))
        tisch.programm_starten(programm, arbeit)
        for schritt in schritte:
            titel = schritt[1] if schritt[0] == "key" else f"type {schritt[1]}"
            tisch.log.lesen()
            abschnitte.append((tisch.log.zeilen, titel))   # until Orca shows where the key begins
            beginn, notiz = tisch.druecken(schritt)
            abschnitte[-1] = (beginn, titel)
            if notiz:
                notizen.setdefault(len(abschnitte) - 1, []).append(notiz)
        ende = tisch.log.zeilen
    except Fehler as e:
        print(f"horchen: {e}", file=sys.stderr)
        code = 1
    except KeyboardInterrupt as e:
        print(f"horchen: interrupted ({e})", file=sys.stderr)
        code = 130
    finally:
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)
        tisch.abbauen()
        tisch.log.lesen()
        if ende is None:
            ende = tisch.log.zeilen + 1
        text = "\n".join(mitschrift(tisch.log, abschnitte, ende, notizen)) + "\n" if abschnitte else ""
        with open(args.transcript, "w") as f:
            f.write(text)
        if code != 0:
            print("horchen: what Orca said until then:\n" + (text or "(nothing)\n"), file=sys.stderr, end="")
            print("horchen: the end of Orca's debug log:", file=sys.stderr)
            for z in tisch.log.letzte:
                print("  " + z, file=sys.stderr)
        if args.keep:
            shutil.copytree(ordner, args.keep, dirs_exist_ok=True, ignore=shutil.ignore_patterns("laufzeit"))
        shutil.rmtree(ordner, ignore_errors=True)
    print(f"horchen: {len(schritte)} keys in {time.monotonic() - begonnen:.1f} s", file=sys.stderr)
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
