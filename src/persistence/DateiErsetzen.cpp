#include "DateiErsetzen.h"

#include <QFile>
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
#include <windows.h>
#include <QDir>
#endif

namespace {

#ifndef _WIN32
QString Ordnergrund(const QByteArray& ordner) {
  return Q(Meldung(mOrdnerFehlt, {QFile::decodeName(ordner).toStdString()}));
}

QByteArray OrdnerVon(const QByteArray& datei) {
  const qsizetype schnitt = datei.lastIndexOf('/');
  if (schnitt < 0) return QByteArrayLiteral(".");
  return schnitt == 0 ? QByteArrayLiteral("/") : datei.left(schnitt);
}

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
  if (Griff) ::CloseHandle(static_cast<HANDLE>(Griff));
  if (!Fertig && !Temp.empty()) ::DeleteFileW(Temp.c_str());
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

#ifdef O_TMPFILE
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
#endif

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
#ifdef O_TMPFILE
  // The name comes last, just before the rename.
  if (Unbenannt && !Benenne()) return false;
#endif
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

namespace {

// The writer's device over the temporary file's handle, for the replaceable writer.
class TWindowsDatei : public QIODevice {
public:
  explicit TWindowsDatei(HANDLE griff) : Griff(griff) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* daten, qint64 laenge) override {
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
      const qint64 rest = laenge - geschrieben;
      const DWORD stueck = rest > 0x40000000 ? 0x40000000 : static_cast<DWORD>(rest);
      DWORD n = 0;
      if (!::WriteFile(Griff, daten + geschrieben, stueck, &n, nullptr)) {
        setErrorString(TDateiLesen::Windowsgrund(::GetLastError()));
        return geschrieben > 0 ? geschrieben : -1;
      }
      if (n == 0) {
        setErrorString(TDateiLesen::Windowsgrund(ERROR_DISK_FULL));
        return geschrieben > 0 ? geschrieben : -1;
      }
      geschrieben += n;
    }
    return geschrieben;
  }

private:
  const HANDLE Griff;
};

std::wstring OrdnerVon(const std::wstring& datei) {
  const std::size_t schnitt = datei.find_last_of(L"\\/");
  return schnitt == std::wstring::npos ? std::wstring(L".") : datei.substr(0, schnitt);
}

bool OrdnerFehlt(const std::wstring& datei) {
  return ::GetFileAttributesW(OrdnerVon(datei).c_str()) == INVALID_FILE_ATTRIBUTES;
}

QString Ordnergrund(const std::wstring& datei) {
  return Q(Meldung(mOrdnerFehlt, {QString::fromStdWString(OrdnerVon(datei)).toStdString()}));
}

// The file a link leads to, or empty with the error set.
std::wstring Aufgeloest(const std::wstring& name) {
  const HANDLE h = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  std::wstring pfad(32768, L'\0');
  const DWORD n = ::GetFinalPathNameByHandleW(h, pfad.data(), static_cast<DWORD>(pfad.size()), FILE_NAME_NORMALIZED);
  const DWORD fehler = ::GetLastError();
  ::CloseHandle(h);
  if (n == 0 || n >= pfad.size()) {
    ::SetLastError(n == 0 ? fehler : ERROR_FILENAME_EXCED_RANGE);
    return {};
  }
  pfad.resize(n);
  return pfad;
}

}  // namespace

bool TDateiErsetzen::Beginne() {
  Ziel = QDir::toNativeSeparators(Pfad).toStdWString();
  DWORD attribute = ::GetFileAttributesW(Ziel.c_str());
  if (attribute == INVALID_FILE_ATTRIBUTES) {
    const DWORD fehler = ::GetLastError();
    if (fehler == ERROR_PATH_NOT_FOUND && OrdnerFehlt(Ziel)) return Scheitert(Ordnergrund(Ziel));
    if (fehler != ERROR_FILE_NOT_FOUND) return Scheitert(TDateiLesen::Windowsgrund(fehler));
    return ErzeugeTemp();
  }
  if (attribute & FILE_ATTRIBUTE_REPARSE_POINT) {
    // A link: its target is replaced, and the link stays.
    std::wstring ziel = Aufgeloest(Ziel);
    if (ziel.empty()) {
      const DWORD fehler = ::GetLastError();
      return Scheitert(fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND
                           ? TDateiLesen::ZeigtInsLeere()
                           : TDateiLesen::Windowsgrund(fehler));
    }
    Ziel = std::move(ziel);
    attribute = ::GetFileAttributesW(Ziel.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) return Scheitert(TDateiLesen::Windowsgrund(::GetLastError()));
  }
  if (attribute & FILE_ATTRIBUTE_DIRECTORY) return Scheitert(EISDIR);
  // The read-only attribute is the player's "keep this file": no save goes past it.
  if (attribute & FILE_ATTRIBUTE_READONLY) return Scheitert(TDateiLesen::Schreibgeschuetzt());
  // Another program holding the file without letting it be replaced (an editor, a sync client)
  // is told now, before anything is written.
  const HANDLE probe = ::CreateFileW(Ziel.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return Scheitert(TDateiLesen::Windowsgrund(::GetLastError()));
  ::CloseHandle(probe);
  const TDateiLesen::TErgebnis alt = TDateiLesen::Pruefen(QString::fromStdWString(Ziel));
  if (alt.Art == TDateiLesen::TArt::Fehler && !alt.Gewoehnlich) return Scheitert(alt.Grund);
  Aufbewahren = alt.Art == TDateiLesen::TArt::Fehler;
  return ErzeugeTemp();
}

// A hidden file beside the target, so that the rename stays on one volume.
bool TDateiErsetzen::ErzeugeTemp() {
  const std::wstring ordner = OrdnerVon(Ziel);
  const std::wstring basis = Ziel.substr(ordner.size() + 1);
  for (int versuch = 0; versuch < 100; ++versuch) {
    Temp = ordner + L"\\." + basis + L'.' + QString::number(QRandomGenerator::global()->generate(), 36).toStdWString() +
           L".tmp";
    const HANDLE h = ::CreateFileW(Temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      Griff = h;
      return true;
    }
    const DWORD fehler = ::GetLastError();
    Temp.clear();
    if (fehler == ERROR_FILE_EXISTS || fehler == ERROR_ALREADY_EXISTS) continue;
    if (fehler == ERROR_PATH_NOT_FOUND && OrdnerFehlt(Ziel)) return Scheitert(Ordnergrund(Ziel));
    return Scheitert(TDateiLesen::Windowsgrund(fehler));
  }
  return Scheitert(EEXIST);
}

bool TDateiErsetzen::Schreibe(std::string_view teil) {
  if (!Griff || !Fehler.isEmpty()) return Scheitert(QString());
  TWindowsDatei datei(static_cast<HANDLE>(Griff));
  const QByteArray bytes = QByteArray::fromRawData(teil.data(), static_cast<qsizetype>(teil.size()));
  if (Schreiber ? Schreiber(datei, bytes) : datei.write(bytes) == bytes.size()) return true;
  return Scheitert(datei.errorString());
}

bool TDateiErsetzen::LegeBeiseite() {
  for (int nummer = 0; nummer < 100; ++nummer) {
    const std::wstring neu = Ziel + (nummer == 0 ? std::wstring() : L'.' + std::to_wstring(nummer)) + L".bak";
    if (::MoveFileExW(Ziel.c_str(), neu.c_str(), MOVEFILE_WRITE_THROUGH)) {
      Beiseite = QString::fromStdWString(neu);
      return true;
    }
    const DWORD fehler = ::GetLastError();
    if (fehler != ERROR_FILE_EXISTS && fehler != ERROR_ALREADY_EXISTS)
      return Scheitert(TDateiLesen::Windowsgrund(fehler));
  }
  return Scheitert(EEXIST);
}

bool TDateiErsetzen::Abschliessen() {
  if (!Griff || !Fehler.isEmpty()) return Scheitert(QString());
  const HANDLE griff = static_cast<HANDLE>(Griff);
  if (!::FlushFileBuffers(griff)) return Scheitert(TDateiLesen::Windowsgrund(::GetLastError()));
  Griff = nullptr;
  if (!::CloseHandle(griff)) return Scheitert(TDateiLesen::Windowsgrund(::GetLastError()));
  // Hidden only while it was incomplete.
  ::SetFileAttributesW(Temp.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (Aufbewahren && !LegeBeiseite()) return false;
  // One step: the name holds either the old file or the complete new one.
  if (!::MoveFileExW(Temp.c_str(), Ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD fehler = ::GetLastError();
    if (!Beiseite.isEmpty() && ::MoveFileExW(Beiseite.toStdWString().c_str(), Ziel.c_str(), MOVEFILE_WRITE_THROUGH)) {
      Beiseite.clear();
    }
    return Scheitert(TDateiLesen::Windowsgrund(fehler));
  }
  Fertig = true;
  return true;
}

#endif
