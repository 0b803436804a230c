#include "DateiLesen.h"

#include <QDir>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "Meldungen.h"
#include "QText.h"
#include "Verknuepfung.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace {

// Room beyond the file's size: the load's few added keys then fit without a second buffer.
constexpr std::size_t Spielraum = 4096;

#ifndef _WIN32

// Closes the handle however the read ends.
class TGriff {
public:
  explicit TGriff(int fd) : Fd(fd) {}
  ~TGriff() {
    if (Fd >= 0) ::close(Fd);
  }
  TGriff(const TGriff&) = delete;
  TGriff& operator=(const TGriff&) = delete;
  bool Offen() const { return Fd >= 0; }
  // Bytes read, 0 at the end, -1 on failure with the reason set.
  long long Lies(char* ziel, std::size_t platz, QString& grund) const {
    for (;;) {
      const ssize_t n = ::read(Fd, ziel, platz);
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      grund = TDateiLesen::Systemgrund(errno);
      return -1;
    }
  }

private:
  const int Fd;
};

bool IstGewoehnlich(int ordner, const std::string& name) {
  struct stat st {};
  return ::fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

// Opens without blocking and judges the opened handle. On success the size is set and Art stays
// Gelesen; otherwise the handle comes back closed.
int Oeffne(const TOrdner& ordner, std::string_view name, std::size_t hoechstens, TDateiLesen::TErgebnis& e,
           std::size_t& groesse) {
  e.Art = TDateiLesen::TArt::Fehler;
  const TLinkZiel ziel = FolgeLinks(ordner, name);
  if (ziel.Fehlt) {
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
      ::openat(ziel.Ordner.Fd(), ziel.Name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    const int fehler = errno;
    e.Grund = TDateiLesen::Systemgrund(fehler);
    e.Gewoehnlich = IstGewoehnlich(ziel.Ordner.Fd(), ziel.Name);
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
    return fd;
  }
  ::close(fd);
  return -1;
}

#else

class TGriff {
public:
  explicit TGriff(HANDLE h) : H(h) {}
  ~TGriff() {
    if (Offen()) ::CloseHandle(H);
  }
  TGriff(const TGriff&) = delete;
  TGriff& operator=(const TGriff&) = delete;
  bool Offen() const { return H != INVALID_HANDLE_VALUE; }
  long long Lies(char* ziel, std::size_t platz, QString& grund) const {
    DWORD n = 0;
    const DWORD stueck = platz > 0x40000000 ? 0x40000000 : static_cast<DWORD>(platz);
    if (::ReadFile(H, ziel, stueck, &n, nullptr)) return n;
    grund = TDateiLesen::Windowsgrund(::GetLastError());
    return -1;
  }

private:
  const HANDLE H;
};

// Opens for reading while others may go on reading, writing or renaming the file, and judges the
// opened handle: only a file on a disk is read, never a pipe, a console or a device.
HANDLE Oeffne(const TOrdner& ordner, std::string_view datei, std::size_t hoechstens, TDateiLesen::TErgebnis& e,
              std::size_t& groesse) {
  const std::wstring name = ordner.DateiPfad(datei);
  e.Art = TDateiLesen::TArt::Fehler;
  const DWORD attribute = ::GetFileAttributesW(name.c_str());
  if (attribute == INVALID_FILE_ATTRIBUTES) {
    const DWORD fehler = ::GetLastError();
    if (fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND) {
      e.Art = TDateiLesen::TArt::Fehlt;
    } else {
      e.Grund = TDateiLesen::Windowsgrund(fehler);
    }
    return INVALID_HANDLE_VALUE;
  }
  if (attribute & FILE_ATTRIBUTE_DIRECTORY) {
    e.Grund = TDateiLesen::Systemgrund(EISDIR);
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE h = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD fehler = ::GetLastError();
    const bool insLeere = fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND;
    e.Grund = insLeere ? TDateiLesen::ZeigtInsLeere() : TDateiLesen::Windowsgrund(fehler);
    e.Gewoehnlich = !insLeere && !(attribute & FILE_ATTRIBUTE_REPARSE_POINT);
    return INVALID_HANDLE_VALUE;
  }
  LARGE_INTEGER laenge{};
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    e.Grund = TDateiLesen::KeineGewoehnlicheDatei();
  } else if (!::GetFileSizeEx(h, &laenge)) {
    e.Grund = TDateiLesen::Windowsgrund(::GetLastError());
  } else if (static_cast<std::uint64_t>(laenge.QuadPart) > hoechstens) {
    e.Grund = TDateiLesen::ZuGross(hoechstens);
    e.Gewoehnlich = true;
  } else {
    e.Art = TDateiLesen::TArt::Gelesen;
    groesse = static_cast<std::size_t>(laenge.QuadPart);
    return h;
  }
  ::CloseHandle(h);
  return INVALID_HANDLE_VALUE;
}

#endif

// Reads to the end, but never more than hoechstens bytes: the file may grow while it is read.
void LiesBis(const TGriff& griff, std::size_t groesse, std::size_t hoechstens, TDateiLesen::TErgebnis& e) {
  std::string& bytes = e.Bytes;
  bytes.reserve(groesse + Spielraum);
  bytes.resize(groesse);
  std::size_t gelesen = 0;
  char mehr[16384];
  const auto scheitert = [&](const QString& grund) {
    e.Art = TDateiLesen::TArt::Fehler;
    e.Grund = grund;
    e.Gewoehnlich = true;
    bytes = std::string();
  };
  for (;;) {
    char* ziel = gelesen < bytes.size() ? bytes.data() + gelesen : mehr;
    const std::size_t platz = gelesen < bytes.size() ? bytes.size() - gelesen : sizeof mehr;
    QString grund;
    const long long n = griff.Lies(ziel, platz, grund);
    if (n < 0) return scheitert(grund);
    if (n == 0) break;
    if (ziel == mehr) {
      if (gelesen + static_cast<std::size_t>(n) > hoechstens) return scheitert(TDateiLesen::ZuGross(hoechstens));
      bytes.append(mehr, static_cast<std::size_t>(n));
    }
    gelesen += static_cast<std::size_t>(n);
  }
  bytes.resize(gelesen);
}

TDateiLesen::TErgebnis ZuWenigSpeicher() {
  TDateiLesen::TErgebnis e;
  e.Art = TDateiLesen::TArt::Fehler;
  e.Grund = TDateiLesen::Systemgrund(ENOMEM);
  e.Gewoehnlich = true;
  return e;
}

}  // namespace

QString TDateiLesen::Systemgrund(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }

#ifdef _WIN32
// The system's text, except for the cases a player meets most: an editor or a sync client holding
// the file, and a full disk.
QString TDateiLesen::Windowsgrund(unsigned long fehler) {
  switch (fehler) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return Q(Meldung(mAnderesProgramm));
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return Q(Meldung(mDatentraegerVoll));
    default: return qt_error_string(static_cast<int>(fehler)).trimmed();
  }
}

QString TDateiLesen::Schreibgeschuetzt() { return Q(Meldung(mSchreibgeschuetzt)); }
#endif

QString TDateiLesen::KeineGewoehnlicheDatei() { return Q(Meldung(mKeineGewoehnlicheDatei)); }

QString TDateiLesen::ZuGross(std::size_t hoechstens) {
  return Q(Meldung(mZuGross, {std::to_string(hoechstens >> 20)}));
}

QString TDateiLesen::ZeigtInsLeere() { return Q(Meldung(mZeigtInsLeere)); }

TDateiLesen::TErgebnis TDateiLesen::Pruefen(const TOrdner& ordner, std::string_view name, std::size_t hoechstens) {
  TErgebnis e;
  try {
    std::size_t groesse = 0;
    const TGriff griff(Oeffne(ordner, name, hoechstens, e, groesse));
  } catch (const std::bad_alloc&) {
    e = ZuWenigSpeicher();
  }
  return e;
}

TDateiLesen::TErgebnis TDateiLesen::Lesen(const TOrdner& ordner, std::string_view name, std::size_t hoechstens) {
  TErgebnis e;
  try {
    std::size_t groesse = 0;
    const TGriff griff(Oeffne(ordner, name, hoechstens, e, groesse));
    if (griff.Offen()) LiesBis(griff, groesse, hoechstens, e);
  } catch (const std::bad_alloc&) {
    e = ZuWenigSpeicher();
  }
  return e;
}

TDateiLesen::TErgebnis TDateiLesen::Pruefen(const QString& pfad, std::size_t hoechstens) {
  const auto [ordner, name] = Teile(pfad);
  return Pruefen(TOrdner::Von(ordner), name, hoechstens);
}

TDateiLesen::TErgebnis TDateiLesen::Lesen(const QString& pfad, std::size_t hoechstens) {
  const auto [ordner, name] = Teile(pfad);
  return Lesen(TOrdner::Von(ordner), name, hoechstens);
}

std::pair<QString, std::string> TDateiLesen::Teile(const QString& pfad) {
  const qsizetype schnitt = QDir::fromNativeSeparators(pfad).lastIndexOf(QLatin1Char('/'));
  if (schnitt < 0) return {QString(), pfad.toStdString()};
  return {pfad.left(schnitt == 0 ? 1 : schnitt), pfad.mid(schnitt + 1).toStdString()};
}
