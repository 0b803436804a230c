#pragma once
// The held folder as the POSIX calls use it: by its descriptor (TOrdner::Griff), relative to
// which every file is opened, renamed and removed with the *at calls.

#include <string>

#include "Ordner.h"

// The folder was deleted since it was opened.
bool Geloescht(const TOrdner& ordner);
// A second handle on the same folder (for a link's target folder that is this one).
TOrdner Kopie(const TOrdner& ordner);
// The folder pfad relative to ordner, or absolute, as a link gives it.
TOrdner Unterordner(const TOrdner& ordner, const std::string& pfad);
