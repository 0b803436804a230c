#include "DateiErsetzen.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "DateiLesen.h"
#include "Meldungen.h"
#include "QText.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <io.h>
#include <windows.h>
#endif

namespace {

QString Ordnergrund(const QByteArray& ordner) {
  return Q(Meldung(mOrdnerFehlt, {QFile::decodeName(ordner).toStdString()}));
}

QByteArray OrdnerVon(const QByteArray& datei) {
  const qsizetype schnitt = datei.lastIndexOf('/');
  if (schnitt < 0) return QByteArrayLiteral(".");
  return schnitt == 0 ? QByteArrayLiteral("/") : datei.left(schnitt);
}

#ifndef _WIN32
// Renames without replacing what is already under the new name.
bool UmbenennenOhneErsetzen(const QByteArray& alt, const QByteArray& neu) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, alt.constData(), AT_FDCWD, neu.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  if (::link(alt.constData(), neu.constData()) != 0) return false;
  ::unlink(alt.constData());
  return true;
}
#endif

}  // namespace

TDateiErsetzen::TDateiErsetzen(const QString& pfad, TSchreiber schreiber)
    : Pfad(pfad), Schreiber(std::move(schreiber)) {}

TDateiErsetzen::~TDateiErsetzen() {
#ifndef _WIN32
  if (Fd >= 0) ::close(Fd);
  if (!Fertig && !Temp.isEmpty()) ::unlink(Temp.constData());
#else
  if (Fd >= 0) ::_close(Fd);
  if (!Fertig && !Temp.isEmpty()) ::_unlink(Temp.constData());
#endif
}

bool TDateiErsetzen::Scheitert(const QString& grund) {
  if (Fehler.isEmpty()) Fehler = grund.isEmpty() ? Q(Meldung(mSchreibfehler)) : grund;
  return false;
}

bool TDateiErsetzen::Scheitert(int fehler) { return Scheitert(TDateiLesen::Systemgrund(fehler)); }

#ifndef _WIN32

bool TDateiErsetzen::Beginne() {
  const QByteArray name = QFile::encodeName(Pfad);
  struct stat st {};
  bool vorhanden = false;  // an old file whose rights and owner the new one takes
  if (::lstat(name.constData(), &st) == 0) {
    Ziel = name;
    if (S_ISLNK(st.st_mode)) {
      const std::unique_ptr<char, decltype(&std::free)> echt(::realpath(name.constData(), nullptr), &std::free);
      if (!echt) {
        return Scheitert(errno == ENOENT ? TDateiLesen::ZeigtInsLeere() : TDateiLesen::Systemgrund(errno));
      }
      Ziel = echt.get();
      if (::stat(Ziel.constData(), &st) != 0) return Scheitert(errno);
    }
    if (S_ISDIR(st.st_mode)) return Scheitert(EISDIR);
    if (!S_ISREG(st.st_mode)) return Scheitert(TDateiLesen::KeineGewoehnlicheDatei());
    // A write-protected file stays as it is, even where the folder would allow the rename.
    if (::faccessat(AT_FDCWD, Ziel.constData(), W_OK, AT_EACCESS) != 0) return Scheitert(errno);
    const TDateiLesen::TErgebnis alt = TDateiLesen::Pruefen(QFile::decodeName(Ziel));
    Aufbewahren = alt.Art == TDateiLesen::TArt::Fehler && alt.Gewoehnlich;
    // A file kept aside keeps its rights; the new one gets the usual rights, not those that may
    // have made the old one unreadable.
    vorhanden = !Aufbewahren;
  } else if (errno != ENOENT) {
    return Scheitert(errno);
  } else {
    Ziel = name;
  }

  if (!ErzeugeTemp(vorhanden ? 0600 : 0666)) return false;
  if (vorhanden) {
    // Keep the old file's rights and, where allowed, its owner.
    if (::fchmod(Fd, st.st_mode & 07777) != 0) return Scheitert(errno);
    if (::geteuid() == 0 && ::fchown(Fd, st.st_uid, st.st_gid) != 0) return Scheitert(errno);
  }
  return true;
}

bool TDateiErsetzen::ErzeugeTemp(int modus) {
  const QByteArray ordner = OrdnerVon(Ziel);
  const auto scheitert = [&](int fehler) {
    struct stat o {};
    return Scheitert(fehler == ENOENT && ::stat(ordner.constData(), &o) != 0 ? Ordnergrund(ordner)
                                                                             : TDateiLesen::Systemgrund(fehler));
  };
#ifdef O_TMPFILE
  // A file without a name until it is complete: a process killed while writing leaves nothing.
  Fd = ::open(ordner.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(modus));
  if (Fd >= 0) {
    Unbenannt = true;
    return true;
  }
  // Older kernels take the flag for O_DIRECTORY; some file systems lack it. Then a named file.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return scheitert(errno);
#endif
  for (int versuch = 0; versuch < 100; ++versuch) {
    Temp = TempName();
    Fd = ::open(Temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(modus));
    if (Fd >= 0) return true;
    const int fehler = errno;
    Temp.clear();
    if (fehler != EEXIST) return scheitert(fehler);
  }
  return Scheitert(EEXIST);
}

QByteArray TDateiErsetzen::TempName() const {
  const QByteArray basis = Ziel.mid(Ziel.lastIndexOf('/') + 1);
  return OrdnerVon(Ziel) + "/." + basis + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
}

bool TDateiErsetzen::Benenne() {
  const QByteArray griff = "/proc/self/fd/" + QByteArray::number(Fd);
  for (int versuch = 0; versuch < 100; ++versuch) {
    const QByteArray name = TempName();
    if (::linkat(AT_FDCWD, griff.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno == ENOENT && ::linkat(Fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)) {
      Temp = name;
      return true;
    }
    if (errno != EEXIST) return Scheitert(errno);
  }
  return Scheitert(EEXIST);
}

bool TDateiErsetzen::Schreibe(std::string_view teil) {
  if (Fd < 0 || !Fehler.isEmpty()) return Scheitert(QString());
  if (Schreiber) {
    QFile datei;
    if (!datei.open(Fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
      return Scheitert(datei.errorString());
    }
    if (Schreiber(datei, QByteArray::fromRawData(teil.data(), static_cast<qsizetype>(teil.size())))) return true;
    const QString grund = datei.errorString();
    return Scheitert(datei.error() == QFileDevice::NoError ? QString() : grund);
  }
  while (!teil.empty()) {
    const ssize_t n = ::write(Fd, teil.data(), teil.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Scheitert(errno);
    }
    if (n == 0) return Scheitert(ENOSPC);
    teil.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool TDateiErsetzen::Abschliessen() {
  if (Fd < 0 || !Fehler.isEmpty()) return Scheitert(QString());
  if (::fsync(Fd) != 0) return Scheitert(errno);
  // The name comes last, just before the rename.
  if (Unbenannt && !Benenne()) return false;
  const int fd = Fd;
  Fd = -1;
  if (::close(fd) != 0) return Scheitert(errno);
  if (Aufbewahren) {
    for (int nummer = 0; nummer < 100; ++nummer) {
      const QByteArray neu = Ziel + (nummer == 0 ? QByteArray() : '.' + QByteArray::number(nummer)) + ".bak";
      if (UmbenennenOhneErsetzen(Ziel, neu)) {
        Beiseite = QFile::decodeName(neu);
        break;
      }
      if (errno != EEXIST) return Scheitert(errno);
    }
    if (Beiseite.isEmpty()) return Scheitert(EEXIST);
  }
  if (::rename(Temp.constData(), Ziel.constData()) != 0) return Scheitert(errno);
  Fertig = true;
  // The rename itself reaches the disk with the folder.
  const int ordner = ::open(OrdnerVon(Ziel).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner >= 0) {
    ::fsync(ordner);
    ::close(ordner);
  }
  return true;
}

#else

// Windows: Qt's save file, unbuffered so that every write reports its own failure.
bool TDateiErsetzen::Beginne() {
  const QFileInfo info(Pfad);
  if (info.isSymLink() && !info.exists())
    return Scheitert(QString::fromUtf8("die Verknüpfung zeigt auf keine vorhandene Datei"));
  if (info.isDir()) return Scheitert(EISDIR);
  if (info.exists() && !info.isFile()) return Scheitert(TDateiLesen::KeineGewoehnlicheDatei());
  Ziel = QFile::encodeName(info.exists() ? info.canonicalFilePath() : Pfad);
  const TDateiLesen::TErgebnis alt = TDateiLesen::Pruefen(Pfad);
  Aufbewahren = alt.Art == TDateiLesen::TArt::Fehler && alt.Gewoehnlich;
  Temp = Ziel + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
  QFile datei(QFile::decodeName(Temp));
  if (!datei.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
    Temp.clear();
    return Scheitert(datei.errorString());
  }
  Fd = ::_dup(datei.handle());
  return Fd >= 0 || Scheitert(errno);
}

bool TDateiErsetzen::Schreibe(std::string_view teil) {
  if (Fd < 0 || !Fehler.isEmpty()) return Scheitert(QString());
  QFile datei;
  if (!datei.open(Fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
    return Scheitert(datei.errorString());
  }
  const QByteArray bytes = QByteArray::fromRawData(teil.data(), static_cast<qsizetype>(teil.size()));
  if (Schreiber ? Schreiber(datei, bytes) : datei.write(bytes) == bytes.size()) return true;
  return Scheitert(datei.errorString());
}

bool TDateiErsetzen::Abschliessen() {
  if (Fd < 0 || !Fehler.isEmpty()) return Scheitert(QString());
  if (::_commit(Fd) != 0) return Scheitert(errno);
  const int fd = Fd;
  Fd = -1;
  if (::_close(fd) != 0) return Scheitert(errno);
  const QString ziel = QFile::decodeName(Ziel);
  if (Aufbewahren) {
    for (int nummer = 0; nummer < 100 && Beiseite.isEmpty(); ++nummer) {
      const QString neu =
          ziel + (nummer == 0 ? QString() : QLatin1Char('.') + QString::number(nummer)) + QStringLiteral(".bak");
      if (!QFileInfo::exists(neu) && QFile::rename(ziel, neu)) Beiseite = neu;
    }
    if (Beiseite.isEmpty()) return Scheitert(EEXIST);
  }
  const std::wstring von = QFile::decodeName(Temp).toStdWString();
  if (!::MoveFileExW(von.c_str(), ziel.toStdWString().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return Scheitert(qt_error_string(static_cast<int>(::GetLastError())));
  }
  Fertig = true;
  return true;
}

#endif
