// The real window on file systems that lack what ext4 offers: a FUSE file system without unnamed
// temporary files (bindfs), FAT32 without hard links, RENAME_NOREPLACE and rights (fusefat), and
// the same answers given by a seccomp filter (as exFAT through FUSE gives them). Saves work there,
// an old file that failed to load is kept aside whole even when a save is killed while copying it,
// a save killed while the old file is moved aside is completed by the next start, and a second
// instance never takes the first one's temporary file away.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Grenzen.h"
#include "Kindprozess.h"
#include "persistence/DateiErsetzen.h"

namespace {

bool Gibt(const char* programm) { return !QStandardPaths::findExecutable(QString::fromLatin1(programm)).isEmpty(); }

// What the folder the test runs in holds under the name.
QByteArray LiesHier(const QString& name) {
  QFile datei(name);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

class Dateisysteme : public Grenzen {
protected:
  // The mount point, made on first use.
  QString Eingehaengt() const {
    QDir(Ordner.path()).mkdir(QStringLiteral("eingehaengt"));
    return Ordner.filePath(QStringLiteral("eingehaengt"));
  }
  QStringList EintraegeHier() const { return Eintraege(QDir::currentPath()); }
  // Runs koerper on a new FAT32 file system (fusefat) as its working folder; false when none can
  // be made or mounted here.
  bool AufFat32(const std::function<void()>& koerper) const {
    if (!Gibt("fusefat") || !Gibt("mkfs.vfat")) return false;
    const QString abbild = Ordner.filePath(QStringLiteral("fat32.img"));
    {
      QFile datei(abbild);
      EXPECT_TRUE(datei.open(QIODevice::WriteOnly) && datei.resize(40 * MiB));
    }
    EXPECT_EQ(kind::Ausfuehren([&] {
                const int leer = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
                ::dup2(leer, STDOUT_FILENO);
                ::dup2(leer, STDERR_FILENO);
                ::execlp("mkfs.vfat", "mkfs.vfat", "-F", "32", QFile::encodeName(abbild).constData(),
                         static_cast<char*>(nullptr));
                ::_exit(127);
              }),
              0);
    return kind::AufFuse(Eingehaengt(), {"fusefat", "-o", "rw+", QFile::encodeName(abbild).toStdString()}, koerper);
  }
};

#ifdef __x86_64__
// The trapped flock reports here, waits for the go-ahead, and then locks as asked.
int Gemeldet = -1;
int Weiter = -1;

void BeimSperren(int, siginfo_t*, void* kontext) {
  greg_t* r = static_cast<ucontext_t*>(kontext)->uc_mcontext.gregs;
  char byte = 1;
  if (::write(Gemeldet, &byte, 1) != 1 || ::read(Weiter, &byte, 1) != 1) ::_exit(3);
  // Blocking, which the filter lets through: nothing holds the file by now.
  const long ergebnis = ::syscall(SYS_flock, r[REG_RDI], LOCK_EX);
  r[REG_RAX] = ergebnis == 0 ? 0 : -errno;
}

// A rename that the filter traps: the one that would move the new file into settings.ini ends
// the process as a kill would; every other is done as asked (renameat2 without flags passes).
void BeimUmbenennen(int, siginfo_t*, void* kontext) {
  greg_t* r = static_cast<ucontext_t*>(kontext)->uc_mcontext.gregs;
  if (std::strcmp(reinterpret_cast<const char*>(r[REG_R10]), "settings.ini") == 0) ::kill(::getpid(), SIGKILL);
  const long ergebnis = ::syscall(SYS_renameat2, r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10], 0);
  r[REG_RAX] = ergebnis == 0 ? 0 : -errno;
}
#endif

// The answers of exFAT through FUSE: no hard links, no RENAME_NOREPLACE, no swap, no rights.
const std::vector<kind::TSystemaufruf> WieExfat{{SYS_link, kind::Fehler(EPERM)},
                                                {SYS_linkat, kind::Fehler(EPERM), 4},
                                                {SYS_renameat2, kind::Fehler(EINVAL), 4, RENAME_NOREPLACE},
                                                {SYS_renameat2, kind::Fehler(EINVAL), 4, RENAME_EXCHANGE},
                                                {SYS_fchmod, kind::Fehler(ENOSYS)},
                                                {SYS_fchown, kind::Fehler(ENOSYS)}};

// On a file system without unnamed temporary files the new file has a name before it is locked.
// A second instance that starts in exactly that instant (the first one's lock is held back until
// the second has started and saved) must not take the file away: the first one's saves succeed.
TEST_F(Dateisysteme, ZweiteInstanzNimmtDieNeueDateiNichtWeg) {
#ifndef __x86_64__
  GTEST_SKIP() << "the trap's answer is set in x86-64 registers";
#else
  if (!Gibt("bindfs")) GTEST_SKIP() << "no bindfs (Debian package bindfs)";
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("quelle")));
  const std::string quelle = QFile::encodeName(Ordner.filePath(QStringLiteral("quelle"))).toStdString();
  const bool lief = kind::AufFuse(Eingehaengt(), {"bindfs", quelle}, [&] {
    const int unbenannt = ::open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_LT(unbenannt, 0) << "this file system has unnamed files: the instant does not exist";
    int melden[2];
    int weiter[2];
    ASSERT_EQ(::pipe2(melden, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(weiter, O_CLOEXEC), 0);
    const pid_t erste = kind::Starte([&] {
      Gemeldet = melden[1];
      Weiter = weiter[0];
      struct sigaction aktion {};
      aktion.sa_sigaction = &BeimSperren;
      aktion.sa_flags = SA_SIGINFO;
      ASSERT_EQ(::sigaction(SIGSYS, &aktion, nullptr), 0);
      ASSERT_TRUE(kind::Beantworte({{SYS_flock, SECCOMP_RET_TRAP, 1, LOCK_EX | LOCK_NB}}));
      Erzeuge();
      EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
      AendernUndSchliessen();
      EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    });
    ::close(melden[1]);
    ::close(weiter[0]);
    int sperren = 0;
    char byte = 0;
    while (::read(melden[0], &byte, 1) == 1) {
      if (sperren++ == 0) {
        EXPECT_EQ(kind::Ausfuehren([&] {
                    Erzeuge();
                    EXPECT_TRUE(Umgebung->Meldungen.isEmpty())
                        << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
                  }),
                  0);
      }
      ASSERT_EQ(::write(weiter[1], &byte, 1), 1);
    }
    EXPECT_GT(sperren, 0) << "the first instance never locked a named temporary file";
    EXPECT_EQ(kind::Ende(erste), 0) << "see the child's output above";
    EXPECT_TRUE(LiesHier(QStringLiteral("settings.ini")).contains("[Vorher]\r\nParkplatz=1\r\n"));
    EXPECT_EQ(EintraegeHier(), QStringList{QStringLiteral("settings.ini")});
  });
  if (!lief) GTEST_SKIP() << "no FUSE file system can be mounted here (needs root and /dev/fuse)";
#endif
}

// FAT32 (fusefat): no hard links (linkat answers EPERM), no RENAME_NOREPLACE (EINVAL), no rights
// (fchmod answers ENOSYS). Every save works; an old file that failed to load is kept as a copy
// beside the new one, and an earlier kept file is never overwritten.
TEST_F(Dateisysteme, Fat32OhneLinksUndRechte) {
  const bool lief = AufFat32([&] {
    QFile alt(QStringLiteral("settings.ini"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    ASSERT_EQ(alt.write(AlteDatei()), AlteDatei().size());
    alt.close();
    Erzeuge();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
    AendernUndSchliessen();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(LiesHier(QStringLiteral("settings.ini")).contains("[Vorher]\r\nParkplatz=1\r\n"));

    // A save after a failed load.
    const TOrdner hier = TOrdner::Arbeitsordner();
    for (const char* bak : {"settings.ini.bak", "settings.ini.1.bak"}) {
      SCOPED_TRACE(bak);
      const QByteArray vorher = LiesHier(QStringLiteral("settings.ini"));
      const QByteArray neu = QByteArray("[Neu]\r\nNach=") + bak + "\r\n";
      const TDateiErsetzen::TErgebnis ergebnis = TDateiErsetzen::Ersetzen(
          hier, "settings.ini", [&](const TDateiErsetzen::TAusgabe& ausgabe) { return ausgabe(neu.toStdString()); }, {},
          true);
      EXPECT_TRUE(ergebnis.Grund.isEmpty()) << ergebnis.Grund.toStdString();
      EXPECT_TRUE(ergebnis.Aufbewahrt.endsWith(QLatin1Char('/') + QLatin1String(bak)))
          << ergebnis.Aufbewahrt.toStdString();
      EXPECT_EQ(LiesHier(QString::fromLatin1(bak)), vorher);
      EXPECT_EQ(LiesHier(QStringLiteral("settings.ini")), neu);
    }
    EXPECT_EQ(EintraegeHier(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.1.bak"),
                                            QStringLiteral("settings.ini.bak")}));
  });
  if (!lief) GTEST_SKIP() << "no fusefat, mkfs.vfat or FUSE mount here (packages fusefat, dosfstools; root, /dev/fuse)";
}

// On FAT32 the old file of a failed load is kept as a copy. A save killed while it copies (by
// SIGXFSZ at a file-size limit below the old file's size) leaves no cut settings.ini.bak:
// settings.ini keeps its bytes, the cut copy has a temporary name, and the next save removes it
// and keeps the old file whole under the ".bak" name.
TEST_F(Dateisysteme, Fat32KopieBeimKopierenGetoetet) {
  const bool lief = AufFat32([&] {
    QByteArray alt = AlteDatei();
    while (alt.size() < 256 * 1024) alt += "; Zeile, die das Laden nicht braucht\r\n";
    QFile datei(QStringLiteral("settings.ini"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(alt), alt.size());
    datei.close();
    const TOrdner hier = TOrdner::Arbeitsordner();
    const QByteArray neu = "[Neu]\r\nNach=Abbruch\r\n";
    const auto speichere = [&] {
      return TDateiErsetzen::Ersetzen(
          hier, "settings.ini", [&](const TDateiErsetzen::TAusgabe& ausgabe) { return ausgabe(neu.toStdString()); }, {},
          true);
    };
    const int ende = kind::Ausfuehren([&] {
      const rlimit keinAbbild{0, 0};
      ASSERT_EQ(::setrlimit(RLIMIT_CORE, &keinAbbild), 0);
      const rlimit grenze{64 * 1024, 64 * 1024};
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
      speichere();
      ADD_FAILURE() << "the copy went past the limit unhindered";
    });
    EXPECT_EQ(ende, 128 + SIGXFSZ);
    EXPECT_EQ(LiesHier(QStringLiteral("settings.ini")), alt);
    for (const QString& name : EintraegeHier()) {
      EXPECT_FALSE(name.endsWith(QStringLiteral(".bak"))) << name.toStdString();
    }

    const TDateiErsetzen::TErgebnis ergebnis = speichere();
    EXPECT_TRUE(ergebnis.Grund.isEmpty()) << ergebnis.Grund.toStdString();
    EXPECT_EQ(LiesHier(QStringLiteral("settings.ini.bak")), alt);
    EXPECT_EQ(LiesHier(QStringLiteral("settings.ini")), neu);
    EXPECT_EQ(EintraegeHier(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
  });
  if (!lief) GTEST_SKIP() << "no fusefat, mkfs.vfat or FUSE mount here (packages fusefat, dosfstools; root, /dev/fuse)";
}

// The answers of such a file system given by the kernel's filter on the usual one, with a file too
// large to load: the close keeps it aside as a copy and saves; the write-back of a file that loads
// works although no rights can be set.
TEST_F(Dateisysteme, OhneLinksUndNoreplaceWieExfat) {
  kind::ImKind([&] {
    ASSERT_TRUE(kind::Beantworte(WieExfat));
    LegeAn(QStringLiteral("settings.ini"), AlteDatei());
    Erzeuge();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Lies(QStringLiteral("settings.ini")).contains("; von Hand"));
    Fenster.reset();

    const qint64 gross = 64 * MiB + 1;
    LegeAn(QStringLiteral("settings.ini"), "[Vorher]\r\nParkplatz=2\r\n");
    ASSERT_TRUE(QFile::resize(Pfad(), gross));
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    ErwarteMeldung(0, QStringLiteral("kann nicht gelesen werden"), QStringLiteral("zu groß"));
    AendernUndSchliessen();
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    EXPECT_TRUE(Umgebung->Meldungen[1].contains(Pfad(QStringLiteral("settings.ini.bak"))))
        << Umgebung->Meldungen[1].toStdString();
    EXPECT_FALSE(Umgebung->Meldungen[1].contains(QStringLiteral("kann nicht geschrieben werden")))
        << Umgebung->Meldungen[1].toStdString();
  });
  QFile bak(Pfad(QStringLiteral("settings.ini.bak")));
  ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
  EXPECT_EQ(bak.size(), 64 * MiB + 1);
  EXPECT_EQ(bak.read(23), QByteArray("[Vorher]\r\nParkplatz=2\r\n"));
  EXPECT_TRUE(Lies(QStringLiteral("settings.ini")).contains("[Vorher]\r\nParkplatz=1\r\n"));
  EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
}

// The same answers with an old file the player cannot read (it can be neither linked nor copied,
// and the file system cannot swap): the close moves the new file to settings.ini.new, the old one
// to settings.ini.bak, and is killed at the last rename, which leaves no settings.ini. The next
// start puts settings.ini.new in its place and shows the plan saved last, without a word; the old
// file stays kept. A settings.ini.new of another user, an empty one or one that a running save
// holds locked is left alone: that start shows the first state.
TEST_F(Dateisysteme, WieExfatGetoetetVorDemLetztenUmbenennen) {
#ifndef __x86_64__
  GTEST_SKIP() << "the trap's answer is set in x86-64 registers";
#else
  const QByteArray alt = AlteDatei();
  LegeAn(QStringLiteral("settings.ini"), alt);
  ASSERT_EQ(::chmod(Roh(Pfad()).constData(), 0200), 0);
  kind::AlsNobody(Ordner.path(), [&] {
    const int ende = kind::Ausfuehren([&] {
      const rlimit keinAbbild{0, 0};
      ASSERT_EQ(::setrlimit(RLIMIT_CORE, &keinAbbild), 0);
      Erzeuge();
      ASSERT_EQ(Umgebung->Meldungen.size(), 1);
      ErwarteMeldung(0, QStringLiteral("kann nicht gelesen werden"), Lokal(EACCES));
      struct sigaction aktion {};
      aktion.sa_sigaction = &BeimUmbenennen;
      aktion.sa_flags = SA_SIGINFO;
      ASSERT_EQ(::sigaction(SIGSYS, &aktion, nullptr), 0);
      std::vector<kind::TSystemaufruf> aufrufe = WieExfat;
      aufrufe.push_back({SYS_renameat, SECCOMP_RET_TRAP});
      aufrufe.push_back({SYS_rename, SECCOMP_RET_KILL_PROCESS});
      ASSERT_TRUE(kind::Beantworte(aufrufe));
      AendernUndSchliessen();
      ADD_FAILURE() << "the close did not rename the new file into place";
    });
    ASSERT_EQ(ende, 128 + SIGKILL);
    ASSERT_EQ(Eintraege(), (QStringList{QStringLiteral("settings.ini.bak"), QStringLiteral("settings.ini.new")}));

    // The next start.
    Erzeuge();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 1);
    Fenster.reset();
    EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
    ASSERT_EQ(::chmod(Roh(Pfad(QStringLiteral("settings.ini.bak"))).constData(), 0600), 0);
    EXPECT_EQ(Lies(QStringLiteral("settings.ini.bak")), alt);
  });
  // What the start leaves alone. The folder stays the player's; the files keep their owners.
  const auto alsSpieler = [](const std::function<void()>& koerper) {
    if (::geteuid() != 0) return koerper();
    kind::ImKind([&] {
      kind::WerdeNutzer(kind::Nobody, kind::Nobody);
      koerper();
    });
  };
  const QByteArray neu = "[Vorher]\r\nParkplatz=3\r\n";
  const struct {
    const char* Name;
    QByteArray Inhalt;
    uid_t Besitzer;
    bool Gesperrt;
  } faelle[] = {{"of another user", neu, kind::Fremder, false},
                {"empty", QByteArray(), kind::Nobody, false},
                {"held by a running save", neu, kind::Nobody, true}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    if (fall.Besitzer == kind::Fremder && ::geteuid() != 0) continue;
    ASSERT_TRUE(QFile::remove(Pfad()));
    LegeAn(QStringLiteral("settings.ini.new"), fall.Inhalt);
    const QByteArray name = Roh(Pfad(QStringLiteral("settings.ini.new")));
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(name.constData(), fall.Besitzer, fall.Besitzer), 0);
    }
    const int gehalten = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(gehalten, 0);
    if (fall.Gesperrt) {
      ASSERT_EQ(::flock(gehalten, LOCK_EX), 0);
    }
    alsSpieler([&] {
      Erzeuge();
      EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 0);
    });
    ::close(gehalten);
    EXPECT_EQ(Lies(QStringLiteral("settings.ini.new")), fall.Inhalt);
    ASSERT_TRUE(QFile::remove(Pfad(QStringLiteral("settings.ini.new"))));
  }
#endif
}

}  // namespace
