#include "OrdnerPosix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Verknuepfung.h"

namespace {

// Opens a folder for the program's files: readable where allowed, so that it can be synced; a
// folder the user may enter but not list still serves for opening and renaming by name.
int OeffneOrdner(int basis, const char* name, int art = 0) {
  const int fd = ::openat(basis, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | art);
  if (fd < 0 && errno == EACCES) return ::openat(basis, name, O_PATH | O_DIRECTORY | O_CLOEXEC | art);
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

}  // namespace

TOrdner::~TOrdner() {
  if (Halt >= 0) ::close(Halt);
}

TOrdner TOrdner::Arbeitsordner() {
  TOrdner o;
  o.Halt = OeffneOrdner(AT_FDCWD, ".");
  if (o.Halt < 0) o.Oeffnungsfehler = errno;
  o.Anzeige = QFile::decodeName(NameDesArbeitsordners(o.Halt));
  return o;
}

TOrdner TOrdner::Von(const QString& pfad) {
  TOrdner o;
  o.Anzeige = pfad;
  // The path is walked as a link's is, under the same rule on other users' links.
  const QByteArray name = pfad.isEmpty() ? QByteArrayLiteral(".") : QFile::encodeName(pfad);
  const int anfang = ::open(name.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  const TOrdner start(anfang, QString(), anfang < 0 ? errno : 0);
  const TLinkZiel ziel = FolgeLinks(start, std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
  if (ziel.Fehler != 0 || ziel.Fehlt) {
    o.Oeffnungsfehler = ziel.Fehlt ? ENOENT : ziel.Fehler;
    return o;
  }
  // Not following a link here: what the walk judged is what is opened.
  o.Halt = OeffneOrdner(ziel.Ordner.Griff(), ziel.Name.c_str(), O_NOFOLLOW);
  if (o.Halt < 0) o.Oeffnungsfehler = errno;
  return o;
}

QString TOrdner::Datei(std::string_view name) const { return MitDatei(Anzeige, name, QLatin1Char('/')); }

TOrdner Kopie(const TOrdner& ordner) {
  int fd = KeinGriff;
  int fehler = ordner.Fehler();
  if (ordner.Griff() >= 0) {
    fd = ::fcntl(ordner.Griff(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) fehler = errno;
  }
  return TOrdner(fd, ordner.Name(), fehler);
}

bool Geloescht(const TOrdner& ordner) {
  struct stat st {};
  return ordner.Griff() >= 0 && ::fstat(ordner.Griff(), &st) == 0 && st.st_nlink == 0;
}
