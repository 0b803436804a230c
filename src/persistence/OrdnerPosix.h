#pragma once
// The held folder as the POSIX calls use it: by its descriptor (TOrdner::Griff), relative to
// which every file is opened, renamed and removed with the *at calls.

#include "Ordner.h"

// The folder was deleted since it was opened.
bool Geloescht(const TOrdner& ordner);
// A second handle on the same folder (the start of a walk along a path, Verknuepfung.h).
TOrdner Kopie(const TOrdner& ordner);
