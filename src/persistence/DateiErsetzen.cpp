#include "DateiErsetzen.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "DateiLesen.h"
#include "Meldungen.h"
#include "QText.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Verknuepfung.h"
#else
#include <windows.h>
#endif

namespace {

QString Ordnerweg(const QString& ordner) { return Q(Meldung(mOrdnerFehlt, {ordner.toStdString()})); }

std::string ZufallsTeil() { return QByteArray::number(QRandomGenerator::global()->generate(), 36).toStdString(); }

// A random name for the rare save that finds every fixed name taken.
std::string ZufallsName(std::string_view name) { return '.' + std::string(name) + ".z" + ZufallsTeil() + ".tmp"; }

#ifndef _WIN32
// The file system cannot do this at all (rather than failing this once).
bool Unmoeglich(int fehler) { return fehler == EINVAL || fehler == ENOSYS || fehler == EOPNOTSUPP || fehler == EPERM; }

// Renames without replacing what is already under the new name; false with errno set. Where the
// file system has neither RENAME_NOREPLACE nor hard links (exFAT, FAT, many FUSE file systems) the
// new name is taken first by an empty file, which the rename then replaces.
bool UmbenennenOhneErsetzen(int ordner, const std::string& alt, const std::string& neu) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(ordner, alt.c_str(), ordner, neu.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (!Unmoeglich(errno)) return false;
#endif
  if (::linkat(ordner, alt.c_str(), ordner, neu.c_str(), 0) == 0) {
    ::unlinkat(ordner, alt.c_str(), 0);
    return true;
  }
  if (!Unmoeglich(errno)) return false;
  const int platz = ::openat(ordner, neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (platz < 0) return false;
  ::close(platz);
  if (::renameat(ordner, alt.c_str(), ordner, neu.c_str()) == 0) return true;
  const int fehler = errno;
  ::unlinkat(ordner, neu.c_str(), 0);
  errno = fehler;
  return false;
}

// Copies every byte of quelle into ziel and syncs it.
bool KopiereBytes(int quelle, int ziel) {
  std::vector<char> puffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(quelle, puffer.data(), puffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return ::fsync(ziel) == 0;
    for (ssize_t geschrieben = 0; geschrieben < n;) {
      const ssize_t m = ::write(ziel, puffer.data() + geschrieben, static_cast<std::size_t>(n - geschrieben));
      if (m < 0 && errno == EINTR) continue;
      if (m <= 0) return false;
      geschrieben += m;
    }
  }
}

bool GleicheDatei(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
#endif

}  // namespace

TDateiErsetzen::TErgebnis TDateiErsetzen::Ersetzen(const TOrdner& ordner, std::string name, const TInhalt& inhalt,
                                                   const TSchreiber& schreiber, bool altesAufbewahren) {
  try {
    TDateiErsetzen datei(ordner, std::move(name), schreiber);
    datei.AltesAufbewahren = altesAufbewahren;
    const bool geschrieben = datei.Beginne() &&
                             inhalt([&datei](std::string_view teil) { return datei.Schreibe(teil); }) &&
                             datei.Abschliessen();
    if (!geschrieben) datei.Scheitert(QString());
    return {datei.Fehler, datei.Beiseite};
  } catch (const std::bad_alloc&) {
    return {TDateiLesen::Systemgrund(ENOMEM), {}};
  }
}

TDateiErsetzen::TDateiErsetzen(const TOrdner& ordner, std::string name, TSchreiber schreiber)
    : Ordner(ordner), Name(std::move(name)), Schreiber(std::move(schreiber)) {}

TDateiErsetzen::~TDateiErsetzen() {
#ifndef _WIN32
  if (!Fertig && !Temp.empty() && ZielOrdner) ::unlinkat(ZielOrdner->Fd(), Temp.c_str(), 0);
  if (Fd >= 0) ::close(Fd);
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

std::string TDateiErsetzen::TempName(std::string_view name, int nummer) {
  return '.' + std::string(name) + ".kavento" + std::to_string(nummer) + ".tmp";
}

bool TDateiErsetzen::Schreibe(std::string_view teil) {
  if (!Fehler.isEmpty()) return false;
  // Stops before the file would grow past what the next load reads.
  Geschrieben += teil.size();
  if (Geschrieben > TDateiLesen::Hoechstgroesse) return Scheitert(TDateiLesen::ZuGross(TDateiLesen::Hoechstgroesse));
  return SchreibeTeil(teil);
}

#ifndef _WIN32

QString TDateiErsetzen::Ordnergrund(int fehler) const {
  // A deleted folder takes no new file: ENOENT, or EPERM for an unnamed one.
  return ZielOrdner && ZielOrdner->Geloescht() ? Ordnerweg(ZielOrdner->Name()) : TDateiLesen::Systemgrund(fehler);
}

bool TDateiErsetzen::Beginne() {
  TLinkZiel ziel = FolgeLinks(Ordner, Name);
  if (ziel.Fehler != 0) {
    if (ziel.Fehler == ENOENT && Ordner.Geloescht()) return Scheitert(Ordnerweg(Ordner.Name()));
    return Scheitert(ziel.Fehler);
  }
  if (ziel.Fehlt && ziel.Verknuepft) return Scheitert(TDateiLesen::ZeigtInsLeere());
  ZielOrdner.emplace(std::move(ziel.Ordner));
  Ziel = std::move(ziel.Name);
  const int ordner = ZielOrdner->Fd();

  struct stat st {};
  bool vorhanden = false;  // an old file whose rights and owner the new one takes
  if (!ziel.Fehlt) {
    if (::fstatat(ordner, Ziel.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Scheitert(Ordnergrund(errno));
    if (S_ISDIR(st.st_mode)) return Scheitert(EISDIR);
    if (!S_ISREG(st.st_mode)) return Scheitert(TDateiLesen::KeineGewoehnlicheDatei());
    // A write-protected file stays as it is, even where the folder would allow the rename.
    if (::faccessat(ordner, Ziel.c_str(), W_OK, AT_EACCESS) != 0) return Scheitert(errno);
    const TDateiLesen::TErgebnis alt = TDateiLesen::Pruefen(*ZielOrdner, Ziel);
    // What cannot be read through a link is not written through it either.
    if (alt.Art == TDateiLesen::TArt::Fehler && ziel.Verknuepft) return Scheitert(alt.Grund);
    Aufbewahren = AltesAufbewahren || (alt.Art == TDateiLesen::TArt::Fehler && alt.Gewoehnlich);
    // A file kept aside keeps its rights; the new one gets the usual rights, not those that may
    // have made the old one unreadable.
    vorhanden = !Aufbewahren;
  }

  if (!ErzeugeTemp(vorhanden ? 0600 : 0666)) return false;
  if (vorhanden) {
    // Keep the old file's rights and, where allowed, its owner. A file system that stores neither
    // (FAT, exFAT) loses nothing by it: its files all have the rights of the mount.
    if (::fchmod(Fd, st.st_mode & 07777) != 0 && !Unmoeglich(errno)) return Scheitert(errno);
    if (::geteuid() == 0 && ::fchown(Fd, st.st_uid, st.st_gid) != 0 && !Unmoeglich(errno)) return Scheitert(errno);
  }
  return true;
}

// Removes the user's own temporary files of this file that a killed save left: only under the
// fixed names, so that the work stays the same however many names others put into the folder.
// One that another running save still writes is locked (flock) and stays.
void TDateiErsetzen::RaeumeAuf() const {
  const int ordner = ZielOrdner->Fd();
  for (int nummer = 0; nummer < TempNamen; ++nummer) {
    const std::string rest = TempName(Ziel, nummer);
    const int fd = ::openat(ordner, rest.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    struct stat jetzt {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(ordner, rest.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
        GleicheDatei(st, jetzt)) {
      ::unlinkat(ordner, rest.c_str(), 0);
    }
    ::close(fd);
  }
}

// Locks the new temporary file and checks that its name still holds it: another instance's
// clean-up may have taken it in the instant between its making and the lock.
bool TDateiErsetzen::GesperrtUnterSeinemNamen() const {
  if (::flock(Fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat offen {};
  struct stat benannt {};
  return ::fstat(Fd, &offen) == 0 && ::fstatat(ZielOrdner->Fd(), Temp.c_str(), &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
         GleicheDatei(offen, benannt);
}

bool TDateiErsetzen::ErzeugeTemp(int modus) {
  RaeumeAuf();
  const int ordner = ZielOrdner->Fd();
#ifdef O_TMPFILE
  // A file without a name until it is complete: a process killed while writing leaves nothing.
  Fd = ::openat(ordner, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(modus));
  if (Fd >= 0) {
    Unbenannt = true;
    ::flock(Fd, LOCK_EX | LOCK_NB);
    return true;
  }
  // Older kernels take the flag for O_DIRECTORY; some file systems lack it (FUSE). Then a named file.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Scheitert(Ordnergrund(errno));
#endif
  for (int versuch = 0; versuch < TempNamen + 100; ++versuch) {
    Temp = versuch < TempNamen ? TempName(Ziel, versuch) : ZufallsName(Ziel);
    Fd = ::openat(ordner, Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(modus));
    if (Fd >= 0) {
      // Locked while it is written, so that another instance's clean-up leaves it alone.
      if (GesperrtUnterSeinemNamen()) return true;
      ::close(std::exchange(Fd, -1));
      Temp.clear();
      continue;
    }
    const int fehler = errno;
    Temp.clear();
    if (fehler != EEXIST) return Scheitert(Ordnergrund(fehler));
  }
  return Scheitert(EEXIST);
}

#ifdef O_TMPFILE
bool TDateiErsetzen::Benenne() {
  const std::string griff = "/proc/self/fd/" + std::to_string(Fd);
  const int ordner = ZielOrdner->Fd();
  for (int versuch = 0; versuch < TempNamen + 100; ++versuch) {
    const std::string name = versuch < TempNamen ? TempName(Ziel, versuch) : ZufallsName(Ziel);
    if (::linkat(AT_FDCWD, griff.c_str(), ordner, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno == ENOENT && ::linkat(Fd, "", ordner, name.c_str(), AT_EMPTY_PATH) == 0)) {
      Temp = name;
      return true;
    }
    if (errno != EEXIST) return Scheitert(Ordnergrund(errno));
  }
  return Scheitert(EEXIST);
}
#endif

bool TDateiErsetzen::SchreibeTeil(std::string_view teil) {
  if (Fd < 0) return Scheitert(QString());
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

std::string TDateiErsetzen::BakName(int nummer) const {
  return Ziel + (nummer == 0 ? std::string() : '.' + std::to_string(nummer)) + ".bak";
}

// The new file in place of the old one, in one step.
bool TDateiErsetzen::Ersetze() {
  const int ordner = ZielOrdner->Fd();
  if (::renameat(ordner, Temp.c_str(), ordner, Ziel.c_str()) == 0) return true;
  const int fehler = errno;
  NimmBeiseiteZurueck();
  return Scheitert(Ordnergrund(fehler));
}

// Keeps the old file under a free ".bak" name and puts the new one in its place, so that at
// every instant the old name holds the old file or the new one: as a second link, else as a copy
// (file systems without hard links), else by swapping the two files. Only where none of these
// can be had does the old name stay empty for an instant; the new file then already has a name
// that no clean-up removes.
bool TDateiErsetzen::BewahreAufUndErsetze() {
  if (VerlinkeBeiseite() || KopiereBeiseite()) return Ersetze();
  return TauscheOderBenenneUm();
}

bool TDateiErsetzen::VerlinkeBeiseite() {
  const int ordner = ZielOrdner->Fd();
  for (int nummer = 0; nummer < 100; ++nummer) {
    const std::string bak = BakName(nummer);
    if (::linkat(ordner, Ziel.c_str(), ordner, bak.c_str(), 0) == 0) {
      Bak = bak;
      Beiseitegelegt = TBeiseite::Verlinkt;
      return true;
    }
    // Refused (no hard links here, or another user's file under protected_hardlinks): another way.
    if (errno != EEXIST) return false;
  }
  return false;
}

bool TDateiErsetzen::KopiereBeiseite() {
  const int ordner = ZielOrdner->Fd();
  const int alt = ::openat(ordner, Ziel.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (alt < 0) return false;
  struct stat st {};
  int kopie = -1;
  std::string bak;
  if (::fstat(alt, &st) == 0 && S_ISREG(st.st_mode)) {
    for (int nummer = 0; nummer < 100 && kopie < 0; ++nummer) {
      bak = BakName(nummer);
      kopie = ::openat(ordner, bak.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0777);
      if (kopie < 0 && errno != EEXIST) break;
    }
  }
  bool kopiert = false;
  if (kopie >= 0) {
    kopiert = KopiereBytes(alt, kopie);
    kopiert = ::close(kopie) == 0 && kopiert;
    if (!kopiert) ::unlinkat(ordner, bak.c_str(), 0);
  }
  ::close(alt);
  if (!kopiert) return false;
  Bak = bak;
  Beiseitegelegt = TBeiseite::Kopiert;
  return true;
}

// The new file first takes a free ".bak" name, where no clean-up removes it; then the two files
// swap names in one step, or, where the file system cannot swap, the old file moves to another
// free ".bak" name and the new one into its place.
bool TDateiErsetzen::TauscheOderBenenneUm() {
  const int ordner = ZielOrdner->Fd();
  std::string neu;
  for (int nummer = 0; neu.empty(); ++nummer) {
    if (nummer == 100) return Scheitert(EEXIST);
    neu = BakName(nummer);
    if (!UmbenennenOhneErsetzen(ordner, Temp, neu)) {
      if (errno != EEXIST) return Scheitert(Ordnergrund(errno));
      neu.clear();
    }
  }
  Temp = neu;
#ifdef RENAME_EXCHANGE
  if (::renameat2(ordner, Ziel.c_str(), ordner, Temp.c_str(), RENAME_EXCHANGE) == 0) {
    Bak = std::exchange(Temp, std::string());
    return true;
  }
  if (!Unmoeglich(errno)) return Scheitert(Ordnergrund(errno));
#endif
  for (int nummer = 0; Bak.empty(); ++nummer) {
    if (nummer == 100) return Scheitert(EEXIST);
    const std::string bak = BakName(nummer);
    if (bak == Temp) continue;
    if (UmbenennenOhneErsetzen(ordner, Ziel, bak)) {
      Bak = bak;
      Beiseitegelegt = TBeiseite::Umbenannt;
    } else if (errno != EEXIST) {
      return Scheitert(Ordnergrund(errno));
    }
  }
  return Ersetze();
}

void TDateiErsetzen::NimmBeiseiteZurueck() {
  if (Bak.empty()) return;
  const int ordner = ZielOrdner->Fd();
  const bool zurueck = Beiseitegelegt == TBeiseite::Umbenannt ? UmbenennenOhneErsetzen(ordner, Bak, Ziel)
                                                              : ::unlinkat(ordner, Bak.c_str(), 0) == 0;
  if (zurueck) {
    Bak.clear();
    Beiseitegelegt = TBeiseite::Nicht;
  }
}

bool TDateiErsetzen::Abschliessen() {
  if (Fd < 0 || !Fehler.isEmpty()) return Scheitert(QString());
  if (::fsync(Fd) != 0) return Scheitert(errno);
#ifdef O_TMPFILE
  // The name comes last, just before the rename.
  if (Unbenannt && !Benenne()) return false;
#endif
  if (!(Aufbewahren ? BewahreAufUndErsetze() : Ersetze())) return false;
  Fertig = true;
  if (!Bak.empty()) Beiseite = ZielOrdner->Datei(Bak);
  // Closed only now: the lock keeps another instance's clean-up away until the rename.
  ::close(std::exchange(Fd, -1));
  // The rename itself reaches the disk with the folder.
  const int sync = ::openat(ZielOrdner->Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (sync >= 0) {
    ::fsync(sync);
    ::close(sync);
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

QString Ordnergrund(const std::wstring& datei) { return Ordnerweg(QString::fromStdWString(OrdnerVon(datei))); }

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
  Ziel = Ordner.DateiPfad(Name);
  DWORD attribute = ::GetFileAttributesW(Ziel.c_str());
  if (attribute == INVALID_FILE_ATTRIBUTES) {
    const DWORD fehler = ::GetLastError();
    if (fehler == ERROR_PATH_NOT_FOUND && OrdnerFehlt(Ziel)) return Scheitert(Ordnergrund(Ziel));
    if (fehler != ERROR_FILE_NOT_FOUND) return Scheitert(TDateiLesen::Windowsgrund(fehler));
    return ErzeugeTemp();
  }
  const bool verknuepft = attribute & FILE_ATTRIBUTE_REPARSE_POINT;
  if (verknuepft) {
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
  // What cannot be read through a link is not written through it either.
  if (alt.Art == TDateiLesen::TArt::Fehler && (!alt.Gewoehnlich || verknuepft)) return Scheitert(alt.Grund);
  Aufbewahren = AltesAufbewahren || alt.Art == TDateiLesen::TArt::Fehler;
  return ErzeugeTemp();
}

// Removes hidden temporary files of this file that a killed save left, under the fixed names
// only. One that another running save still writes is open without sharing, and stays.
void TDateiErsetzen::RaeumeAuf() const {
  const std::wstring ordner = OrdnerVon(Ziel);
  const std::string name = QString::fromStdWString(Ziel.substr(Ziel.find_last_of(L"\\/") + 1)).toStdString();
  for (int nummer = 0; nummer < TempNamen; ++nummer) {
    const std::wstring rest = ordner + L'\\' + QString::fromStdString(TempName(name, nummer)).toStdWString();
    const DWORD attribute = ::GetFileAttributesW(rest.c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES &&
        !(attribute & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
      ::DeleteFileW(rest.c_str());
    }
  }
}

// A hidden file beside the target, so that the rename stays on one volume. Made and held without
// sharing in one step: no other instance's clean-up can take it.
bool TDateiErsetzen::ErzeugeTemp() {
  RaeumeAuf();
  const std::size_t schnitt = Ziel.find_last_of(L"\\/");
  const std::wstring ordner = schnitt == std::wstring::npos ? std::wstring() : Ziel.substr(0, schnitt + 1);
  const std::string basis =
      QString::fromStdWString(Ziel.substr(schnitt == std::wstring::npos ? 0 : schnitt + 1)).toStdString();
  for (int versuch = 0; versuch < TempNamen + 100; ++versuch) {
    const std::string name = versuch < TempNamen ? TempName(basis, versuch) : ZufallsName(basis);
    Temp = ordner + QString::fromStdString(name).toStdWString();
    const HANDLE h = ::CreateFileW(Temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      Griff = h;
      return true;
    }
    const DWORD fehler = ::GetLastError();
    Temp.clear();
    // A fixed name may be taken by a folder or by a file being deleted, which answer "access denied".
    const bool belegt = fehler == ERROR_ACCESS_DENIED && versuch < TempNamen;
    if (fehler == ERROR_FILE_EXISTS || fehler == ERROR_ALREADY_EXISTS || belegt) continue;
    if (fehler == ERROR_PATH_NOT_FOUND && OrdnerFehlt(Ziel)) return Scheitert(Ordnergrund(Ziel));
    return Scheitert(TDateiLesen::Windowsgrund(fehler));
  }
  return Scheitert(EEXIST);
}

bool TDateiErsetzen::SchreibeTeil(std::string_view teil) {
  if (!Griff) return Scheitert(QString());
  TWindowsDatei datei(static_cast<HANDLE>(Griff));
  const QByteArray bytes = QByteArray::fromRawData(teil.data(), static_cast<qsizetype>(teil.size()));
  if (Schreiber ? Schreiber(datei, bytes) : datei.write(bytes) == bytes.size()) return true;
  return Scheitert(datei.errorString());
}

// The old file gets a second name: as a hard link where the volume has them, else as a copy (FAT32,
// exFAT), so that its own name goes on holding it until the new file takes that name in one step.
// Only a file that can be neither linked nor copied is moved aside.
bool TDateiErsetzen::LegeBeiseite() {
  for (int nummer = 0; nummer < 100; ++nummer) {
    const std::wstring neu = Ziel + (nummer == 0 ? std::wstring() : L'.' + std::to_wstring(nummer)) + L".bak";
    if (::CreateHardLinkW(neu.c_str(), Ziel.c_str(), nullptr)) {
      Beiseitegelegt = TBeiseite::Verlinkt;
    } else if (::GetLastError() != ERROR_ALREADY_EXISTS && ::CopyFileW(Ziel.c_str(), neu.c_str(), TRUE)) {
      Beiseitegelegt = TBeiseite::Kopiert;
    } else if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS &&
               ::MoveFileExW(Ziel.c_str(), neu.c_str(), MOVEFILE_WRITE_THROUGH)) {
      Beiseitegelegt = TBeiseite::Umbenannt;
    }
    if (Beiseitegelegt != TBeiseite::Nicht) {
      Bak = neu;
      Beiseite = QString::fromStdWString(neu);
      return true;
    }
    const DWORD fehler = ::GetLastError();
    if (fehler != ERROR_FILE_EXISTS && fehler != ERROR_ALREADY_EXISTS)
      return Scheitert(TDateiLesen::Windowsgrund(fehler));
  }
  return Scheitert(EEXIST);
}

void TDateiErsetzen::NimmBeiseiteZurueck() {
  if (Bak.empty()) return;
  const bool zurueck = Beiseitegelegt == TBeiseite::Umbenannt
                           ? ::MoveFileExW(Bak.c_str(), Ziel.c_str(), MOVEFILE_WRITE_THROUGH)
                           : ::DeleteFileW(Bak.c_str());
  if (zurueck) {
    Bak.clear();
    Beiseite.clear();
    Beiseitegelegt = TBeiseite::Nicht;
  }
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
    NimmBeiseiteZurueck();
    return Scheitert(TDateiLesen::Windowsgrund(fehler));
  }
  Fertig = true;
  return true;
}

#endif
