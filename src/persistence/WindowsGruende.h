#pragma once
// The reason texts of Windows' own failures, shared by the reader and the writer, in the words of
// the language file (Meldungen.h) where a player meets them most.

#include <QString>

// For a system error code.
QString Windowsgrund(unsigned long fehler);
// The read-only attribute, which is the player's "keep this file".
QString Schreibgeschuetzt();
