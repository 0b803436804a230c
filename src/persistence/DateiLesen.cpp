#include "DateiLesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "Meldungen.h"
#include "QText.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
  const int Fd;
};

bool IstGewoehnlich(const QByteArray& name) {
  struct stat st {};
  return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens without blocking and judges the opened handle. On success the size is set and Art stays
// Gelesen; the caller owns the returned handle.
int Oeffne(const QByteArray& name, std::size_t hoechstens, TDateiLesen::TErgebnis& e, std::size_t& groesse) {
  e.Art = TDateiLesen::TArt::Fehler;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int fehler = errno;
    struct stat st {};
    if (fehler == ENOENT && ::lstat(name.constData(), &st) != 0) {
      e.Art = TDateiLesen::TArt::Fehlt;
    } else {
      e.Grund = fehler == ENOENT ? TDateiLesen::ZeigtInsLeere() : TDateiLesen::Systemgrund(fehler);
      e.Gewoehnlich = IstGewoehnlich(name);
    }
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

// Reads to the end, but never more than hoechstens bytes: the file may grow while it is read.
void LiesBis(int fd, std::size_t groesse, std::size_t hoechstens, TDateiLesen::TErgebnis& e) {
  std::string& bytes = e.Bytes;
  bytes.reserve(groesse + Spielraum);
  bytes.resize(groesse);
  std::size_t gelesen = 0;
  char mehr[16384];
  for (;;) {
    char* ziel = gelesen < bytes.size() ? bytes.data() + gelesen : mehr;
    const std::size_t platz = gelesen < bytes.size() ? bytes.size() - gelesen : sizeof mehr;
    const ssize_t n = ::read(fd, ziel, platz);
    if (n < 0) {
      if (errno == EINTR) continue;
      e.Art = TDateiLesen::TArt::Fehler;
      e.Grund = TDateiLesen::Systemgrund(errno);
      e.Gewoehnlich = true;
      bytes = std::string();
      return;
    }
    if (n == 0) break;
    if (ziel == mehr) {
      if (gelesen + static_cast<std::size_t>(n) > hoechstens) {
        e.Art = TDateiLesen::TArt::Fehler;
        e.Grund = TDateiLesen::ZuGross(hoechstens);
        e.Gewoehnlich = true;
        bytes = std::string();
        return;
      }
      bytes.append(mehr, static_cast<std::size_t>(n));
    }
    gelesen += static_cast<std::size_t>(n);
  }
  bytes.resize(gelesen);
}

#endif

}  // namespace

QString TDateiLesen::Systemgrund(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }

QString TDateiLesen::KeineGewoehnlicheDatei() { return Q(Meldung(mKeineGewoehnlicheDatei)); }

QString TDateiLesen::ZuGross(std::size_t hoechstens) {
  return Q(Meldung(mZuGross, {std::to_string(hoechstens >> 20)}));
}

QString TDateiLesen::ZeigtInsLeere() { return Q(Meldung(mZeigtInsLeere)); }

QString TDateiLesen::Arbeitsordner() {
#ifndef _WIN32
  // A folder deleted after the start has no path any more; the system still knows where it was,
  // and the program keeps to it instead of falling back to another one.
  std::string puffer(4096, '\0');
  if (::getcwd(puffer.data(), puffer.size()) == nullptr) {
    const ssize_t n = ::readlink("/proc/self/cwd", puffer.data(), puffer.size());
    if (n <= 0) return QStringLiteral(".");
    puffer.resize(static_cast<std::size_t>(n));
    const std::string_view geloescht = " (deleted)";
    if (puffer.ends_with(geloescht)) puffer.resize(puffer.size() - geloescht.size());
    return QFile::decodeName(QByteArray(puffer.data(), static_cast<qsizetype>(puffer.size())));
  }
  return QFile::decodeName(puffer.c_str());
#else
  return QDir::currentPath();
#endif
}

TDateiLesen::TErgebnis TDateiLesen::Pruefen(const QString& pfad, std::size_t hoechstens) {
  TErgebnis e;
#ifndef _WIN32
  std::size_t groesse = 0;
  const int fd = Oeffne(QFile::encodeName(pfad), hoechstens, e, groesse);
  if (fd >= 0) ::close(fd);
#else
  e = Lesen(pfad, hoechstens);
  e.Bytes = std::string();
#endif
  return e;
}

TDateiLesen::TErgebnis TDateiLesen::Lesen(const QString& pfad, std::size_t hoechstens) {
  TErgebnis e;
  try {
#ifndef _WIN32
    std::size_t groesse = 0;
    const TGriff griff(Oeffne(QFile::encodeName(pfad), hoechstens, e, groesse));
    if (griff.Fd >= 0) LiesBis(griff.Fd, groesse, hoechstens, e);
#else
    const QFileInfo info(pfad);
    if (!info.exists()) {
      e.Art = info.isSymLink() ? TArt::Fehler : TArt::Fehlt;
      e.Grund = ZeigtInsLeere();
      return e;
    }
    e.Art = TArt::Fehler;
    if (!info.isFile()) {
      e.Grund = KeineGewoehnlicheDatei();
      return e;
    }
    e.Gewoehnlich = true;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
      e.Grund = datei.errorString();
      return e;
    }
    if (static_cast<std::uint64_t>(datei.size()) > hoechstens) {
      e.Grund = ZuGross(hoechstens);
      return e;
    }
    e.Bytes.reserve(static_cast<std::size_t>(datei.size()) + Spielraum);
    e.Bytes.resize(hoechstens + 1 < e.Bytes.capacity() ? hoechstens + 1 : e.Bytes.capacity());
    const qint64 n = datei.read(e.Bytes.data(), static_cast<qint64>(e.Bytes.size()));
    if (n < 0 || static_cast<std::uint64_t>(n) > hoechstens) {
      e.Grund = n < 0 ? datei.errorString() : ZuGross(hoechstens);
      e.Bytes = std::string();
      return e;
    }
    e.Bytes.resize(static_cast<std::size_t>(n));
    e.Art = TArt::Gelesen;
#endif
  } catch (const std::bad_alloc&) {
    e = TErgebnis{};
    e.Art = TArt::Fehler;
    e.Grund = Systemgrund(ENOMEM);
    e.Gewoehnlich = true;
  }
  return e;
}
