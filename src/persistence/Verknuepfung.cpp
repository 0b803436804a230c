#include "Verknuepfung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "OrdnerPosix.h"

namespace {

// A link is followed only when it is the user's own or root's: in a folder that others may
// write to (sticky or not, a group's or everyone's), another user's link is a trap that would
// have the save write into a file of the user's choosing. Reads keep to the same rule, so that a
// load never shows what a save may not replace.
bool DarfFolgen(const struct stat& link) { return link.st_uid == ::geteuid() || link.st_uid == 0; }

}  // namespace

TLinkZiel FolgeLinks(const TOrdner& ordner, std::string_view name) {
  TLinkZiel ziel{Kopie(ordner), std::string(name)};
  // As many links as the kernel follows in one path.
  for (int sprung = 0; sprung <= 40; ++sprung) {
    if (ziel.Ordner.Griff() < 0) {
      ziel.Fehler = ziel.Ordner.Fehler();
      ziel.Fehlt = ziel.Verknuepft && ziel.Fehler == ENOENT;
      if (ziel.Fehlt) ziel.Fehler = 0;
      return ziel;
    }
    struct stat st {};
    if (::fstatat(ziel.Ordner.Griff(), ziel.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) {
        ziel.Fehlt = true;
      } else {
        ziel.Fehler = errno;
      }
      return ziel;
    }
    if (!S_ISLNK(st.st_mode)) return ziel;
    if (!DarfFolgen(st)) {
      ziel.Fehler = EACCES;
      return ziel;
    }
    std::string inhalt(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlinkat(ziel.Ordner.Griff(), ziel.Name.c_str(), inhalt.data(), inhalt.size());
    if (n < 0 || static_cast<std::size_t>(n) >= inhalt.size()) {
      ziel.Fehler = n < 0 ? errno : ENAMETOOLONG;
      return ziel;
    }
    inhalt.resize(static_cast<std::size_t>(n));
    ziel.Verknuepft = true;
    // A target ending in a folder ("..", "/", "x/") is a folder, which the caller refuses.
    while (inhalt.size() > 1 && inhalt.ends_with('/')) inhalt.pop_back();
    const std::size_t schnitt = inhalt.find_last_of('/');
    if (schnitt == std::string::npos) {
      ziel.Name = inhalt;
    } else {
      ziel.Ordner = Unterordner(ziel.Ordner, schnitt == 0 ? std::string("/") : inhalt.substr(0, schnitt));
      std::string letzter = inhalt.substr(schnitt + 1);
      ziel.Name = letzter.empty() ? std::string(1, '.') : std::move(letzter);
    }
  }
  ziel.Fehler = ELOOP;
  return ziel;
}
