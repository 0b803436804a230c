#!/usr/bin/env python3
"""Asks a window to close, as its close button does (WM_DELETE_WINDOW): schliessen.py WINDOW_ID"""
import sys

from Xlib import X, display, protocol

anzeige = display.Display()
fenster = anzeige.create_resource_object("window", int(sys.argv[1]))
protokolle = anzeige.intern_atom("WM_PROTOCOLS")
loeschen = anzeige.intern_atom("WM_DELETE_WINDOW")
fenster.send_event(
    protocol.event.ClientMessage(window=fenster, client_type=protokolle, data=(32, [loeschen, X.CurrentTime, 0, 0, 0])),
    event_mask=X.NoEventMask,
)
anzeige.flush()
