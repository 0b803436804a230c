#pragma once
// Following symbolic links relative to a held folder, one link at a time, so that each link can
// be judged before it is followed. Only links of the user's own or of root are followed: another
// user's link, wherever it is, is neither read nor written through, whatever the kernel's own
// protection is set to.
//
// POSIX only (chosen in CMake): Windows has no such shared folders for the program's files.

#include <string>
#include <string_view>

#include "Ordner.h"

struct TLinkZiel {
  TOrdner Ordner;  // the folder of the entry found
  std::string Name;
  bool Verknuepft = false;  // at least one link was followed
  bool Fehlt = false;       // nothing under the name, or a link that leads nowhere
  int Fehler = 0;           // errno of a failure, 0 when found or missing
};

// The entry that name in ordner stands for after following every link: not a link itself, or
// missing, or a failure.
TLinkZiel FolgeLinks(const TOrdner& ordner, std::string_view name);
