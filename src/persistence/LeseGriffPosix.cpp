/*
 * Opens a regular file relative to a held folder handle and reads its bytes, passing failures out
 * through e or grund. Oeffne resolves links first, opens the name that results, then judges the
 * open descriptor with fstat. The object keeps the returned descriptor until its destructor closes
 * it, so Offen has to be true before Lies is called.
 */
#include "LeseGriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "Verknuepfung.h"

namespace {

bool IstGewoehnlich(int ordner, const std::string& name) {
  struct stat st {};
  // The entry itself is judged, so a link gives false even when its target is a regular file.
  return ::fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Opens without blocking and judges the opened handle. On success the size is set and Art stays
// Gelesen; otherwise the handle comes back closed.
TGriff TLeseGriff::Oeffne(const TOrdner& ordner, std::string_view name, std::size_t hoechstens,
                          TDateiLesen::TErgebnis& e, std::size_t& groesse) {
  // Set first, so that the early returns report a failure unless they choose another Art.
  e.Art = TDateiLesen::TArt::Fehler;
  const TLinkZiel ziel = FolgeLinks(ordner, name);
  if (ziel.Fehlt) {
    // A link whose target is missing is an error with a reason; a plain missing name is Fehlt
    // without one.
    if (ziel.Verknuepft) {
      e.Grund = TDateiLesen::ZeigtInsLeere();
    } else {
      e.Art = TDateiLesen::TArt::Fehlt;
    }
    return -1;
  }
  if (ziel.Fehler != 0) {
    e.Grund = TDateiLesen::Systemgrund(ziel.Fehler);
    return -1;
  }
  // Not following a link here: what was judged above is what is opened.
  const int fd =
      ::openat(ziel.Ordner.Griff(), ziel.Name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    // Saved at once, since later calls may overwrite errno.
    const int fehler = errno;
    e.Grund = TDateiLesen::Systemgrund(fehler);
    e.Gewoehnlich = IstGewoehnlich(ziel.Ordner.Griff(), ziel.Name);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    e.Grund = TDateiLesen::Systemgrund(errno);
  } else if (S_ISDIR(st.st_mode)) {
    e.Grund = TDateiLesen::Systemgrund(EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    e.Grund = TDateiLesen::KeineGewoehnlicheDatei();
  } else if (static_cast<std::uintmax_t>(st.st_size) > hoechstens) {
    e.Grund = TDateiLesen::ZuGross(hoechstens);
    e.Gewoehnlich = true;
  } else {
    e.Art = TDateiLesen::TArt::Gelesen;
    groesse = static_cast<std::size_t>(st.st_size);
    // Times are joined into nanoseconds: 2 s and 5 ns give 2000000005.
    e.Kennung = TDateiLesen::TKennung{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                                      static_cast<std::uint64_t>(st.st_size),
                                      std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec,
                                      std::int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec};
    return fd;
  }
  ::close(fd);
  return -1;
}

TLeseGriff::~TLeseGriff() {
  if (Offen()) ::close(Griff);
}

bool TLeseGriff::Offen() const { return Griff >= 0; }

long long TLeseGriff::Lies(char* ziel, std::size_t platz, QString& grund) const {
  for (;;) {
    const ssize_t n = ::read(Griff, ziel, platz);
    if (n >= 0) return n;
    // A signal came before any byte was read, so the read is repeated.
    if (errno == EINTR) continue;
    grund = TDateiLesen::Systemgrund(errno);
    return -1;
  }
}
