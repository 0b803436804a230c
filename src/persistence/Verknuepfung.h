#pragma once
// Following a path relative to a held folder part by part, each part opened from the handle of
// the folder before it without following it, so that every link on the way is judged before it
// is followed, folders included. Only links of the user's own or of root are followed: another
// user's link, wherever it is in the path, is neither read nor written through, whatever the
// kernel's own protection is set to. A link is judged and read through one handle on it, so that
// a link swapped in after the check is not the one read.
//
// POSIX only (chosen in CMake): Windows has no such shared folders for the program's files.

#include <string>
#include <string_view>

#include "Ordner.h"

struct TLinkZiel {
  TOrdner Ordner;  // the folder of the entry found, reached through judged links only
  std::string Name;
  bool Verknuepft = false;  // at least one link was followed
  bool Fehlt = false;       // nothing under the name, or a link that leads nowhere
  int Fehler = 0;           // errno of a failure (EACCES for another user's link), 0 when found or missing
};

// The entry that name (one part or a relative path) in ordner stands for after following every
// link: not a link itself, or missing, or a failure. The entry's folder is held, so that what
// the caller does next happens in the folder that was judged.
TLinkZiel FolgeLinks(const TOrdner& ordner, std::string_view name);
