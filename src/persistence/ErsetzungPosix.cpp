#include "Ersetzung.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DateiLesen.h"
#include "OrdnerPosix.h"
#include "Verknuepfung.h"

namespace {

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

// Locks the open file fd and checks that name in ordner still holds it: another instance's
// clean-up may have taken it in the instant before the lock. A file a running save holds stays
// locked for it.
bool GesperrtUnter(int ordner, const std::string& name, int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat offen {};
  struct stat benannt {};
  return ::fstat(fd, &offen) == 0 && ::fstatat(ordner, name.c_str(), &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
         GleicheDatei(offen, benannt);
}

// Moves alt in ordner to the first free name of a numbered series, never replacing: the name,
// or empty with errno set (EEXIST when every name is taken).
std::string BenenneFrei(int ordner, const std::string& alt, std::string (*reihe)(std::string_view, int),
                        std::string_view name) {
  for (int nummer = 0; nummer < TDateiErsetzen::NummerierteNamen; ++nummer) {
    std::string neu = reihe(name, nummer);
    if (UmbenennenOhneErsetzen(ordner, alt, neu)) return neu;
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

// A replacement through a descriptor on the target's folder, links followed one at a time.
class TErsetzungPosix final : public TErsetzung {
public:
  using TErsetzung::TErsetzung;
  ~TErsetzungPosix() override;

private:
  bool Pruefe() override;
  bool Beginne() override;
  bool KoennteErsetzen(std::uint64_t groesse) override;
  bool SchreibeTeil(std::string_view teil) override;
  bool Abschliessen() override;

  void RaeumeAuf() const;
  bool ErzeugeTemp(int modus);
  int NeueTempDatei(int modus, std::string& name) const;
  bool Benenne();  // only where the system has unnamed temporary files
  QString Ordnergrund(int fehler) const;
  bool Ersetze();
  bool BewahreAufUndErsetze();
  bool VerlinkeBeiseite();
  bool KopiereBeiseite();
  bool TauscheOderBenenneUm();
  void NimmBeiseiteZurueck();

  std::optional<TOrdner> ZielOrdner;  // the folder of the file to replace, links resolved
  std::string Ziel;                   // its name there
  std::string Temp;                   // the new file's name, once it has one
  std::string Bak;                    // the old file's name aside while it is kept
  struct stat Alt {};                 // the old file found by Pruefe
  bool Vorhanden = false;             // an old file whose rights and owner the new one takes
  bool Unbenannt = false;             // created without a name, which it gets when complete
  int Fd = -1;
};

}  // namespace

std::unique_ptr<TErsetzung> TErsetzung::Neu(const TOrdner& ordner, std::string name,
                                            TDateiErsetzen::TSchreiber schreiber, bool altesAufbewahren) {
  return std::make_unique<TErsetzungPosix>(ordner, std::move(name), std::move(schreiber), altesAufbewahren);
}

TErsetzungPosix::~TErsetzungPosix() {
  if (!Fertig && !Temp.empty() && ZielOrdner) ::unlinkat(ZielOrdner->Griff(), Temp.c_str(), 0);
  if (Fd >= 0) ::close(Fd);
}

QString TErsetzungPosix::Ordnergrund(int fehler) const {
  // A deleted folder takes no new file: ENOENT, or EPERM for an unnamed one.
  return ZielOrdner && Geloescht(*ZielOrdner) ? Ordnerweg(ZielOrdner->Name()) : TDateiLesen::Systemgrund(fehler);
}

bool TErsetzungPosix::Pruefe() {
  TLinkZiel ziel = FolgeLinks(Ordner, Name);
  if (ziel.Fehler != 0) {
    if (ziel.Fehler == ENOENT && Geloescht(Ordner)) return Scheitert(Ordnerweg(Ordner.Name()));
    return Scheitert(ziel.Fehler);
  }
  if (ziel.Fehlt && ziel.Verknuepft) return Scheitert(TDateiLesen::ZeigtInsLeere());
  ZielOrdner.emplace(std::move(ziel.Ordner));
  Ziel = std::move(ziel.Name);
  const int ordner = ZielOrdner->Griff();

  if (!ziel.Fehlt) {
    if (::fstatat(ordner, Ziel.c_str(), &Alt, AT_SYMLINK_NOFOLLOW) != 0) return Scheitert(Ordnergrund(errno));
    if (S_ISDIR(Alt.st_mode)) return Scheitert(EISDIR);
    if (!S_ISREG(Alt.st_mode)) return Scheitert(TDateiLesen::KeineGewoehnlicheDatei());
    // A write-protected file stays as it is, even where the folder would allow the rename.
    if (::faccessat(ordner, Ziel.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) return Scheitert(errno);
    const TDateiLesen::TErgebnis alt = TDateiLesen::Pruefen(*ZielOrdner, Ziel);
    // What cannot be read through a link is not written through it either.
    if (alt.Art == TDateiLesen::TArt::Fehler && ziel.Verknuepft) return Scheitert(alt.Grund);
    Aufbewahren = AltesAufbewahren || (alt.Art == TDateiLesen::TArt::Fehler && alt.Gewoehnlich);
    // A file kept aside keeps its rights; the new one gets the usual rights, not those that may
    // have made the old one unreadable.
    Vorhanden = !Aufbewahren;
    Vorgefunden = alt.Kennung;
  }
  return true;
}

bool TErsetzungPosix::Beginne() {
  if (!ErzeugeTemp(Vorhanden ? 0600 : 0666)) return false;
  if (Vorhanden) {
    // Keep the old file's rights and, where allowed, its owner. A file system that stores neither
    // (FAT, exFAT) loses nothing by it: its files all have the rights of the mount.
    if (::fchmod(Fd, Alt.st_mode & 07777) != 0 && !Unmoeglich(errno)) return Scheitert(errno);
    if (::geteuid() == 0 && ::fchown(Fd, Alt.st_uid, Alt.st_gid) != 0 && !Unmoeglich(errno)) return Scheitert(errno);
  }
  return true;
}

// Each step of the replace in the order it takes them, asked of the system instead of done.
bool TErsetzungPosix::KoennteErsetzen(std::uint64_t groesse) {
  RaeumeAuf();
  const int ordner = ZielOrdner->Griff();
  // The temporary file comes into being in the folder (unnamed or not, the same rights), ...
  if (::faccessat(ordner, ".", W_OK | X_OK, AT_EACCESS) != 0) return Scheitert(Ordnergrund(errno));
  // ... under a fixed name that nothing holds, ...
  bool frei = false;
  for (int nummer = 0; nummer < TempNamen && !frei; ++nummer) {
    struct stat st {};
    frei = ::fstatat(ordner, TempName(Ziel, nummer).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
  }
  if (!frei) return NamenBelegt(ZielOrdner->Datei(TempName(Ziel, 0)), Ziel);
  // ... takes every byte within the file-size limit and the free space, ...
  rlimit grenze{};
  if (::getrlimit(RLIMIT_FSIZE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY && groesse > grenze.rlim_cur) {
    return Scheitert(EFBIG);
  }
  struct statvfs platz {};
  if (groesse > 0 && ::fstatvfs(ordner, &platz) == 0 && platz.f_blocks > 0 && platz.f_frsize > 0) {
    const std::uint64_t bloecke = (groesse + platz.f_frsize - 1) / platz.f_frsize;
    if (bloecke > (::geteuid() == 0 ? platz.f_bfree : platz.f_bavail)) return Scheitert(ENOSPC);
  }
  // ... and is renamed over the old file, which in a sticky folder only the owner of the file or
  // of the folder may do.
  struct stat st {};
  const uid_t ich = ::geteuid();
  if (::fstat(ordner, &st) == 0 && (st.st_mode & S_ISVTX) != 0 && ich != 0 && Alt.st_uid != ich && st.st_uid != ich) {
    return Scheitert(Ordnergrund(EPERM));
  }
  return true;
}

// Removes the user's own temporary files of this file that a killed save left: only under the
// fixed names, so that the work stays the same however many names others put into the folder.
// One that another running save still writes is locked (flock) and stays.
void TErsetzungPosix::RaeumeAuf() const {
  const int ordner = ZielOrdner->Griff();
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

// A new file under the first free fixed name, locked so that another instance's clean-up leaves
// it alone: its descriptor and name, or -1 with errno set (EEXIST when every name is taken).
int TErsetzungPosix::NeueTempDatei(int modus, std::string& name) const {
  const int ordner = ZielOrdner->Griff();
  for (int nummer = 0; nummer < TempNamen; ++nummer) {
    name = TempName(Ziel, nummer);
    const int fd = ::openat(ordner, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            static_cast<mode_t>(modus));
    if (fd >= 0 && GesperrtUnter(ordner, name, fd)) return fd;
    const int fehler = fd >= 0 ? EEXIST : errno;
    if (fd >= 0) ::close(fd);
    name.clear();
    if (fehler != EEXIST) {
      errno = fehler;
      return -1;
    }
  }
  errno = EEXIST;
  return -1;
}

bool TErsetzungPosix::ErzeugeTemp(int modus) {
  RaeumeAuf();
  const int ordner = ZielOrdner->Griff();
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
  Fd = NeueTempDatei(modus, Temp);
  if (Fd >= 0) return true;
  if (errno == EEXIST) return NamenBelegt(ZielOrdner->Datei(TempName(Ziel, 0)), Ziel);
  return Scheitert(Ordnergrund(errno));
}

#ifdef O_TMPFILE
bool TErsetzungPosix::Benenne() {
  const std::string griff = "/proc/self/fd/" + std::to_string(Fd);
  const int ordner = ZielOrdner->Griff();
  for (int nummer = 0; nummer < TempNamen; ++nummer) {
    const std::string name = TempName(Ziel, nummer);
    if (::linkat(AT_FDCWD, griff.c_str(), ordner, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno == ENOENT && ::linkat(Fd, "", ordner, name.c_str(), AT_EMPTY_PATH) == 0)) {
      Temp = name;
      return true;
    }
    if (errno != EEXIST) return Scheitert(Ordnergrund(errno));
  }
  return NamenBelegt(ZielOrdner->Datei(TempName(Ziel, 0)), Ziel);
}
#endif

bool TErsetzungPosix::SchreibeTeil(std::string_view teil) {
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

// The new file in place of the old one, in one step.
bool TErsetzungPosix::Ersetze() {
  const int ordner = ZielOrdner->Griff();
  if (::renameat(ordner, Temp.c_str(), ordner, Ziel.c_str()) == 0) return true;
  const int fehler = errno;
  NimmBeiseiteZurueck();
  return Scheitert(Ordnergrund(fehler));
}

// Keeps the old file under a free ".bak" name and puts the new one in its place, so that at
// every instant the old name holds the old file or the new one: as a second link, else as a copy
// (file systems without hard links), else by swapping the two files. Only where none of these
// can be had does the old name stay empty for an instant; the new file then waits complete under
// a ".new" name, which the next start puts in its place (TDateiErsetzen::Vollenden).
bool TErsetzungPosix::BewahreAufUndErsetze() {
  if (VerlinkeBeiseite() || KopiereBeiseite()) return Ersetze();
  return TauscheOderBenenneUm();
}

bool TErsetzungPosix::VerlinkeBeiseite() {
  const int ordner = ZielOrdner->Griff();
  for (int nummer = 0; nummer < NummerierteNamen; ++nummer) {
    const std::string bak = BakName(Ziel, nummer);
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

// The copy is written under a fixed temporary name and gets its ".bak" name only once it is
// complete and synced: a save killed while copying leaves no cut ".bak", only a temporary file
// that the next save removes.
bool TErsetzungPosix::KopiereBeiseite() {
  const int ordner = ZielOrdner->Griff();
  const int alt = ::openat(ordner, Ziel.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (alt < 0) return false;
  struct stat st {};
  std::string temp;
  int kopie = -1;
  if (::fstat(alt, &st) == 0 && S_ISREG(st.st_mode)) kopie = NeueTempDatei(static_cast<int>(st.st_mode & 0777), temp);
  const bool kopiert = kopie >= 0 && KopiereBytes(alt, kopie);
  ::close(alt);
  if (kopie < 0) return false;
  std::string bak;
  if (kopiert) bak = BenenneFrei(ordner, temp, &BakName, Ziel);
  if (bak.empty()) ::unlinkat(ordner, temp.c_str(), 0);
  // Closed only now: the lock kept another instance's clean-up away until it had its name.
  ::close(kopie);
  if (bak.empty()) return false;
  Bak = bak;
  Beiseitegelegt = TBeiseite::Kopiert;
  return true;
}

// The new file first takes a free ".bak" name, where no clean-up removes it; then the two files
// swap names in one step. Where the file system cannot swap, the new file moves on to a free
// ".new" name, the old one to a free ".bak" name, and the new one into its place.
bool TErsetzungPosix::TauscheOderBenenneUm() {
  const int ordner = ZielOrdner->Griff();
  std::string neu = BenenneFrei(ordner, Temp, &BakName, Ziel);
  if (neu.empty()) return Scheitert(Ordnergrund(errno));
  Temp = std::move(neu);
#ifdef RENAME_EXCHANGE
  if (::renameat2(ordner, Ziel.c_str(), ordner, Temp.c_str(), RENAME_EXCHANGE) == 0) {
    Bak = std::exchange(Temp, std::string());
    return true;
  }
  if (!Unmoeglich(errno)) return Scheitert(Ordnergrund(errno));
#endif
  // Killed from here until the new file has moved in, the ".new" name tells the next start which
  // file completes the save.
  neu = BenenneFrei(ordner, Temp, &NeuName, Ziel);
  if (neu.empty()) return Scheitert(Ordnergrund(errno));
  Temp = std::move(neu);
  std::string bak = BenenneFrei(ordner, Ziel, &BakName, Ziel);
  if (bak.empty()) return Scheitert(Ordnergrund(errno));
  Bak = std::move(bak);
  Beiseitegelegt = TBeiseite::Umbenannt;
  return Ersetze();
}

void TErsetzungPosix::NimmBeiseiteZurueck() {
  if (Bak.empty()) return;
  const int ordner = ZielOrdner->Griff();
  const bool zurueck = Beiseitegelegt == TBeiseite::Umbenannt ? UmbenennenOhneErsetzen(ordner, Bak, Ziel)
                                                              : ::unlinkat(ordner, Bak.c_str(), 0) == 0;
  if (zurueck) {
    Bak.clear();
    Beiseitegelegt = TBeiseite::Nicht;
  }
}

bool TErsetzungPosix::Abschliessen() {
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
  const int sync = ::openat(ZielOrdner->Griff(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (sync >= 0) {
    ::fsync(sync);
    ::close(sync);
  }
  return true;
}

// Nothing at all under the name: a save killed between moving the old file aside and the new one
// in left the complete new file under a ".new" name. Only the user's own regular file counts, not
// an empty one (a save never writes one) and not one that a running save holds locked; of several,
// the newest. It takes the name without replacing whatever may have come there meanwhile.
bool TErsetzung::Vollende(const TOrdner& ordner, const std::string& name) {
  const int griff = ordner.Griff();
  struct stat st {};
  if (::fstatat(griff, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return false;
  int bestes = -1;
  std::string bester;
  struct stat neuestes {};
  for (int nummer = 0; nummer < NummerierteNamen; ++nummer) {
    std::string neu = NeuName(name, nummer);
    const int fd = ::openat(griff, neu.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    const bool taugt = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size > 0 &&
                       GesperrtUnter(griff, neu, fd);
    const bool neuer = bestes < 0 || st.st_mtim.tv_sec > neuestes.st_mtim.tv_sec ||
                       (st.st_mtim.tv_sec == neuestes.st_mtim.tv_sec && st.st_mtim.tv_nsec > neuestes.st_mtim.tv_nsec);
    if (taugt && neuer) {
      if (bestes >= 0) ::close(bestes);
      bestes = fd;
      bester = std::move(neu);
      neuestes = st;
    } else {
      ::close(fd);
    }
  }
  if (bestes < 0) return false;
  // Held locked until it has the name, so that a second instance starting now leaves it alone.
  const bool vollendet = UmbenennenOhneErsetzen(griff, bester, name);
  ::close(bestes);
  return vollendet;
}
