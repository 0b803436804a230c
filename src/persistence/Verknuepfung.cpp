#include "Verknuepfung.h"

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// The kernel's rule for protected links, applied always: in a sticky folder writable by all, a
// link is followed only when it belongs to the user or to the folder's owner.
bool DarfFolgen(int ordner, const struct stat& link) {
  struct stat o {};
  if (::fstat(ordner, &o) != 0) return false;
  const bool gemeinsam = (o.st_mode & S_ISVTX) && (o.st_mode & S_IWOTH);
  return !gemeinsam || link.st_uid == ::geteuid() || link.st_uid == o.st_uid;
}

}  // namespace

TLinkZiel FolgeLinks(const TOrdner& ordner, std::string_view name) {
  TLinkZiel ziel{ordner.Kopie(), std::string(name)};
  // As many links as the kernel follows in one path.
  for (int sprung = 0; sprung <= 40; ++sprung) {
    if (ziel.Ordner.Fd() < 0) {
      ziel.Fehler = ziel.Ordner.Fehler();
      ziel.Fehlt = ziel.Verknuepft && ziel.Fehler == ENOENT;
      if (ziel.Fehlt) ziel.Fehler = 0;
      return ziel;
    }
    struct stat st {};
    if (::fstatat(ziel.Ordner.Fd(), ziel.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) {
        ziel.Fehlt = true;
      } else {
        ziel.Fehler = errno;
      }
      return ziel;
    }
    if (!S_ISLNK(st.st_mode)) return ziel;
    if (!DarfFolgen(ziel.Ordner.Fd(), st)) {
      ziel.Fehler = EACCES;
      return ziel;
    }
    std::string inhalt(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlinkat(ziel.Ordner.Fd(), ziel.Name.c_str(), inhalt.data(), inhalt.size());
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
      ziel.Ordner = ziel.Ordner.Unterordner(schnitt == 0 ? std::string("/") : inhalt.substr(0, schnitt));
      std::string letzter = inhalt.substr(schnitt + 1);
      ziel.Name = letzter.empty() ? std::string(1, '.') : std::move(letzter);
    }
  }
  ziel.Fehler = ELOOP;
  return ziel;
}

#endif
