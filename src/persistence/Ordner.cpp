#include "Ordner.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace {

QString MitDatei(const QString& ordner, std::string_view name, QChar trenner) {
  const QString datei = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (ordner.isEmpty()) return datei;
  return ordner.endsWith(trenner) ? ordner + datei : ordner + trenner + datei;
}

#ifndef _WIN32

// Opens a folder for the program's files: readable where allowed, so that it can be synced; a
// folder the user may enter but not list still serves for opening and renaming by name.
int OeffneOrdner(int basis, const char* name) {
  const int fd = ::openat(basis, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
  if (fd < 0 && errno == EACCES) return ::openat(basis, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
  return fd;
}

// The name of the folder open under fd, found by going up through ".." and looking for each
// folder in its parent: for a path longer than getcwd can give. Empty when a parent cannot be
// read; then the part found so far, after "…".
QByteArray NameDurchHochgehen(int fd) {
  QByteArray name;
  int hier = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int tiefe = 0; hier >= 0 && tiefe < 65536; ++tiefe) {
    struct stat selbst {};
    struct stat eltern {};
    const int oben = ::openat(hier, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (oben < 0 || ::fstat(hier, &selbst) != 0 || ::fstat(oben, &eltern) != 0) {
      if (oben >= 0) ::close(oben);
      break;
    }
    ::close(hier);
    hier = -1;
    if (selbst.st_dev == eltern.st_dev && selbst.st_ino == eltern.st_ino) {
      ::close(oben);
      return name.isEmpty() ? QByteArrayLiteral("/") : name;
    }
    DIR* liste = ::fdopendir(::dup(oben));
    QByteArray gefunden;
    while (liste != nullptr && gefunden.isEmpty()) {
      const dirent* e = ::readdir(liste);
      if (e == nullptr) break;
      const std::string_view n = e->d_name;
      if (n == "." || n == "..") continue;
      struct stat st {};
      if (::fstatat(oben, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == selbst.st_dev &&
          st.st_ino == selbst.st_ino) {
        gefunden = e->d_name;
      }
    }
    if (liste != nullptr) ::closedir(liste);
    if (gefunden.isEmpty()) {
      ::close(oben);
      break;
    }
    name = '/' + gefunden + name;
    hier = oben;
  }
  if (hier >= 0) ::close(hier);
  return name.isEmpty() ? QByteArray() : QByteArrayLiteral("…") + name;
}

// The working folder's name: getcwd, which fails for a path over its limit and for a folder that
// was deleted. The system still knows where a deleted folder was, and the program names that one
// instead of another.
QByteArray NameDesArbeitsordners(int fd) {
  // Without a buffer of its own, getcwd finds a name of any length.
  if (char* name = ::getcwd(nullptr, 0)) {
    QByteArray ergebnis(name);
    std::free(name);
    return ergebnis;
  }
  if (errno != ENOENT && fd >= 0) {
    const QByteArray name = NameDurchHochgehen(fd);
    if (!name.isEmpty()) return name;
  }
  std::string puffer(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/cwd", puffer.data(), puffer.size());
  if (n <= 0) return QByteArrayLiteral(".");
  puffer.resize(static_cast<std::size_t>(n));
  const std::string_view geloescht = " (deleted)";
  if (puffer.ends_with(geloescht)) puffer.resize(puffer.size() - geloescht.size());
  return QByteArray(puffer.data(), static_cast<qsizetype>(puffer.size()));
}

#endif

}  // namespace

TOrdner::TOrdner(TOrdner&& anderer) noexcept
    : Anzeige(std::move(anderer.Anzeige)),
      Oeffnungsfehler(anderer.Oeffnungsfehler),
#ifndef _WIN32
      Griff(std::exchange(anderer.Griff, -1)) {
}
#else
      Weg(std::move(anderer.Weg)),
      Griff(std::exchange(anderer.Griff, nullptr)) {
}
#endif

TOrdner& TOrdner::operator=(TOrdner&& anderer) noexcept {
  if (this != &anderer) {
    TOrdner alt(std::move(*this));
    Anzeige = std::move(anderer.Anzeige);
    Oeffnungsfehler = anderer.Oeffnungsfehler;
#ifndef _WIN32
    Griff = std::exchange(anderer.Griff, -1);
#else
    Weg = std::move(anderer.Weg);
    Griff = std::exchange(anderer.Griff, nullptr);
#endif
  }
  return *this;
}

#ifndef _WIN32

TOrdner::~TOrdner() {
  if (Griff >= 0) ::close(Griff);
}

TOrdner TOrdner::Arbeitsordner() {
  TOrdner o;
  o.Griff = OeffneOrdner(AT_FDCWD, ".");
  if (o.Griff < 0) o.Oeffnungsfehler = errno;
  o.Anzeige = QFile::decodeName(NameDesArbeitsordners(o.Griff));
  return o;
}

TOrdner TOrdner::Von(const QString& pfad) {
  TOrdner o;
  o.Anzeige = pfad;
  o.Griff = OeffneOrdner(AT_FDCWD, pfad.isEmpty() ? "." : QFile::encodeName(pfad).constData());
  if (o.Griff < 0) o.Oeffnungsfehler = errno;
  return o;
}

TOrdner TOrdner::Kopie() const {
  TOrdner o;
  o.Anzeige = Anzeige;
  o.Oeffnungsfehler = Oeffnungsfehler;
  if (Griff >= 0) {
    o.Griff = ::fcntl(Griff, F_DUPFD_CLOEXEC, 0);
    if (o.Griff < 0) o.Oeffnungsfehler = errno;
  }
  return o;
}

TOrdner TOrdner::Unterordner(const std::string& pfad) const {
  TOrdner o;
  const QString name = QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size())));
  o.Anzeige = pfad.starts_with('/') ? name : MitDatei(Anzeige, name.toStdString(), QLatin1Char('/'));
  o.Griff = OeffneOrdner(Griff, pfad.c_str());
  if (o.Griff < 0) o.Oeffnungsfehler = errno;
  return o;
}

bool TOrdner::Geloescht() const {
  struct stat st {};
  return Griff >= 0 && ::fstat(Griff, &st) == 0 && st.st_nlink == 0;
}

QString TOrdner::Datei(std::string_view name) const { return MitDatei(Anzeige, name, QLatin1Char('/')); }

#else

namespace {

// A folder's path without separators at its end, as the file calls join it with one.
std::wstring OhneTrenner(std::wstring weg) {
  while (weg.size() > 1 && (weg.back() == L'\\' || weg.back() == L'/')) weg.pop_back();
  return weg;
}

}  // namespace

TOrdner::~TOrdner() {
  if (Griff) ::CloseHandle(static_cast<HANDLE>(Griff));
}

TOrdner TOrdner::Arbeitsordner() {
  TOrdner o;
  const DWORD laenge = ::GetCurrentDirectoryW(0, nullptr);
  std::wstring weg(laenge, L'\0');
  const DWORD n = laenge ? ::GetCurrentDirectoryW(laenge, weg.data()) : 0;
  if (n == 0 || n >= laenge) {
    o.Oeffnungsfehler = ENOENT;
    weg = L".";
  } else {
    weg.resize(n);
  }
  o.Weg = OhneTrenner(weg);
  o.Anzeige = QString::fromStdWString(weg);
  if (o.Anzeige.endsWith(QLatin1Char(':'))) o.Anzeige += QLatin1Char('\\');
  // Held without delete sharing: the folder of the player's files stays where it is.
  // Reading access: a handle for attributes alone takes no part in the sharing check.
  const HANDLE h = ::CreateFileW(weg.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) o.Griff = h;
  return o;
}

TOrdner TOrdner::Von(const QString& pfad) {
  TOrdner o;
  o.Anzeige = pfad;
  o.Weg = OhneTrenner(QDir::toNativeSeparators(pfad).toStdWString());
  return o;
}

// Joined as the folder's name is written: a path given with '/' keeps it.
QString TOrdner::Datei(std::string_view name) const {
  const bool vorwaerts = Anzeige.contains(QLatin1Char('/')) && !Anzeige.contains(QLatin1Char('\\'));
  return MitDatei(Anzeige, name, vorwaerts ? QLatin1Char('/') : QLatin1Char('\\'));
}

std::wstring TOrdner::DateiPfad(std::string_view name) const {
  const std::wstring datei = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toStdWString();
  if (Weg.empty()) return datei;
  return Weg.back() == L'\\' ? Weg + datei : Weg + L'\\' + datei;
}

#endif
