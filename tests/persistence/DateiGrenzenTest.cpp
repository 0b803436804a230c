// The file layer at the operating system's boundaries, started as the program starts it (the
// working folder held, settings.ini loaded into a plain form, saved after a change): a save killed
// while it writes or renames, the rights of a replaced file, a working folder deleted or made
// again under its name, another user's link in a shared folder. The program stays in the folder
// it started in, writes nothing through a link it may not follow, and never leaves less than the
// old file. POSIX only: the same on Windows is in tests/window/nurwindows/.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ArbeitsordnerTest.h"
#include "EinfachesFormular.h"
#include "Grenzfaelle.h"
#include "Kindprozess.h"
#include "persistence/Einstellungen.h"
#include "persistence/Ordner.h"

namespace {

using kind::Fremder;
using kind::Nobody;

class DateiGrenzen : public ArbeitsordnerTest {
protected:
  // As the program starts: the working folder held for the run, settings.ini loaded (and written
  // back) into a form of the window's first state. Messages gather in Formular.Fehler.
  void Starte() {
    const QStringList meldungen = Formular.Fehler;
    Formular = TEinfachesFormular();
    Formular.Fehler = meldungen;
    Arbeitsordner = std::make_unique<TOrdner>(TOrdner::Arbeitsordner());
    Einstellungen = std::make_unique<TEinstellungen>(*Arbeitsordner);
    Einstellungen->Laden(Formular);
  }
  void Speichern() { Einstellungen->Speichern(Formular); }
  // A changed selection saved, as the window's close saves it.
  void AendernUndSpeichern() {
    Formular.SetzeAuswahl(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
    Speichern();
  }
  void Beende() {
    Einstellungen.reset();
    Arbeitsordner.reset();
  }
  // Every entry of the folder whose name starts with "." name ".", hidden ones included.
  QStringList Reste(const QString& ordner, const QString& name = QStringLiteral("settings.ini")) const {
    QStringList reste = QDir(ordner).entryList({QLatin1Char('.') + name + QStringLiteral(".*")},
                                               QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    reste.sort();
    return reste;
  }

  TEinfachesFormular Formular;
  std::unique_ptr<TOrdner> Arbeitsordner;
  std::unique_ptr<TEinstellungen> Einstellungen;
};

// Killed while writing (by SIGXFSZ at the file-size limit, as under "ulimit -f" without the trap):
// settings.ini keeps its bytes and no temporary file stays behind.
TEST_F(DateiGrenzen, BeimSchreibenBeendetHinterlaesstNichts) {
  const int unbenannt = ::open(QFile::encodeName(Ordner.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
  if (unbenannt < 0) GTEST_SKIP() << "no unnamed files on this file system: a killed save leaves its temporary file";
  ::close(unbenannt);
  const QByteArray alt = AlteDatei();
  LegeAn(QStringLiteral("settings.ini"), alt);
  const int ende = kind::Ausfuehren([&] {
    const rlimit keinAbbild{0, 0};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &keinAbbild), 0);
    const rlimit grenze{100, 100};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
    Starte();
    ADD_FAILURE() << "the write-back went past the limit unhindered";
  });
  EXPECT_EQ(ende, 128 + SIGXFSZ);
  EXPECT_EQ(Lies(QStringLiteral("settings.ini")), alt);
  ErwarteNurEinstellungsdatei();
}

// A replaced file keeps its rights; a new one gets the usual rights, 0666 less the umask.
TEST_F(DateiGrenzen, RechteBleibenErhalten) {
  const auto rechte = [this] {
    struct stat st {};
    return ::stat(QFile::encodeName(Pfad()).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t{0};
  };
  const mode_t umaskVorher = ::umask(027);
  Starte();
  AendernUndSpeichern();
  EXPECT_EQ(rechte(), mode_t{0640});
  ASSERT_EQ(::chmod(QFile::encodeName(Pfad()).constData(), 0604), 0);
  Beende();
  Starte();
  AendernUndSpeichern();
  ::umask(umaskVorher);
  EXPECT_EQ(rechte(), mode_t{0604});
  EXPECT_TRUE(Formular.Fehler.isEmpty());
}

// The working folder deleted before the start or while the program runs: the program keeps to
// it, names it, says that it is gone, and creates no settings.ini elsewhere (such as in "/").
TEST_F(DateiGrenzen, GeloeschterArbeitsordner) {
  const bool wurzelVorher = QFileInfo::exists(QStringLiteral("/settings.ini"));
  for (const bool vorDemStart : {true, false}) {
    SCOPED_TRACE(vorDemStart ? "vor dem Start" : "im Lauf");
    const QString weg = Ordner.filePath(QStringLiteral("weg"));
    ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("weg")));
    ASSERT_TRUE(QDir::setCurrent(weg));
    if (vorDemStart) {
      ASSERT_TRUE(QDir(Ordner.path()).rmdir(QStringLiteral("weg")));
    }
    Formular.Fehler.clear();
    Starte();
    const QString datei = QDir::toNativeSeparators(weg + QStringLiteral("/settings.ini"));
    EXPECT_EQ(Einstellungen->Pfad(), datei);
    if (!vorDemStart) {
      EXPECT_TRUE(Formular.Fehler.isEmpty());
      ASSERT_TRUE(QFile::remove(datei));
      ASSERT_TRUE(QDir(Ordner.path()).rmdir(QStringLiteral("weg")));
      Formular.Fehler << QString();  // in place of the start's message
    }
    ASSERT_EQ(Formular.Fehler.size(), 1);
    AendernUndSpeichern();
    const QString gone = QString::fromUtf8("der Ordner „%1“ existiert nicht mehr").arg(weg);
    ASSERT_EQ(Formular.Fehler.size(), 2);
    for (const QString& m : Formular.Fehler.mid(vorDemStart ? 0 : 1)) {
      EXPECT_TRUE(m.contains(datei)) << m.toStdString();
      EXPECT_TRUE(m.contains(gone)) << m.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(weg));
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/settings.ini")), wurzelVorher);
    EXPECT_TRUE(Eintraege().isEmpty());
    Beende();
    ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
  }
}

// A link that another user planted in a folder that others may write to, pointing at the
// player's own file: neither read nor written, whatever the folder (sticky or not, root's or the
// other user's, a group's or everyone's) and whatever the kernel's own protection says; the
// player's file keeps its bytes and nothing is kept aside. Links of the player's own and of root
// are followed there as anywhere else.
TEST_F(DateiGrenzen, FremderLinkWirdNieBeschrieben) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant a link of another user";
  ASSERT_EQ(::chmod(Roh(Ordner.path()).constData(), 0755), 0);
  const QString gemeinsam = Ordner.filePath(QStringLiteral("gemeinsam"));
  const QString zuhause = Ordner.filePath(QStringLiteral("zuhause"));
  ASSERT_TRUE(QDir().mkdir(gemeinsam));
  ASSERT_TRUE(QDir().mkdir(zuhause));
  ASSERT_EQ(::chown(Roh(zuhause).constData(), Nobody, Nobody), 0);
  const QByteArray bashrc = "alias ll='ls -l'\n";
  const QByteArray opfer = Roh(zuhause + QStringLiteral("/.bashrc"));
  ASSERT_TRUE(SchreibeRoh(opfer, bashrc));
  ASSERT_EQ(::chown(opfer.constData(), Nobody, Nobody), 0);
  const QByteArray link = Roh(gemeinsam + QStringLiteral("/settings.ini"));

  const struct {
    const char* Name;
    mode_t Modus;
    uid_t Besitzer;
    gid_t Gruppe;
  } ordnerArten[] = {{"sticky folder of everyone, root's", 01777, 0, 0},
                     {"sticky folder of everyone, the other user's", 01777, Fremder, Fremder},
                     {"group folder", 02775, Fremder, kind::Gruppe},
                     {"folder of everyone without the sticky bit", 0777, 0, 0}};
  const struct {
    const char* Name;
    uid_t Besitzer;
  } linkBesitzer[] = {{"link of the other user", Fremder}, {"link of the player", Nobody}, {"link of root", 0}};

  // The kernel's protection on and off, where the test may switch it.
  std::string vorher;
  std::ifstream("/proc/sys/fs/protected_symlinks") >> vorher;
  std::vector<std::string> schutz{vorher};
  if (std::ofstream("/proc/sys/fs/protected_symlinks") << vorher) schutz = {"1", "0"};
  for (const std::string& s : schutz) {
    SCOPED_TRACE("protected_symlinks=" + s);
    if (schutz.size() > 1) std::ofstream("/proc/sys/fs/protected_symlinks") << s;
    for (const auto& art : ordnerArten) {
      SCOPED_TRACE(art.Name);
      ASSERT_EQ(::chown(Roh(gemeinsam).constData(), art.Besitzer, art.Gruppe), 0);
      ASSERT_EQ(::chmod(Roh(gemeinsam).constData(), art.Modus), 0);
      for (const auto& besitzer : linkBesitzer) {
        SCOPED_TRACE(besitzer.Name);
        ASSERT_EQ(::symlink(opfer.constData(), link.constData()), 0);
        ASSERT_EQ(::lchown(link.constData(), besitzer.Besitzer, besitzer.Besitzer), 0);
        kind::ImKind([&] {
          kind::WerdeSpieler();
          ASSERT_EQ(::chdir(Roh(gemeinsam).constData()), 0);
          Starte();
          if (besitzer.Besitzer != Fremder) {
            EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
            AendernUndSpeichern();
            EXPECT_TRUE(LiesRoh(opfer).contains("[Vorher]\r\nParkplatz=1\r\n"));
            return;
          }
          ASSERT_EQ(Formular.Fehler.size(), 1);
          EXPECT_TRUE(Formular.Fehler[0].contains(QStringLiteral("kann nicht gelesen werden: ") + Lokal(EACCES)))
              << Formular.Fehler[0].toStdString();
          Speichern();
          AendernUndSpeichern();
          ASSERT_EQ(Formular.Fehler.size(), 3);
          for (const QString& m : Formular.Fehler.mid(1)) {
            EXPECT_TRUE(m.contains(QStringLiteral("kann nicht geschrieben werden: ") + Lokal(EACCES)))
                << m.toStdString();
            EXPECT_FALSE(m.contains(QStringLiteral(".bak"))) << m.toStdString();
          }
        });
        if (besitzer.Besitzer == Fremder) {
          EXPECT_EQ(LiesRoh(opfer), bashrc);
        }
        ASSERT_TRUE(SchreibeRoh(opfer, bashrc));
        EXPECT_EQ(Art(QFile::decodeName(link)), mode_t{S_IFLNK});
        EXPECT_EQ(Eintraege(gemeinsam), QStringList{QStringLiteral("settings.ini")});
        EXPECT_EQ(Eintraege(zuhause), QStringList{QStringLiteral(".bashrc")});
        ASSERT_EQ(::unlink(link.constData()), 0);
      }
    }
  }
  if (schutz.size() > 1) std::ofstream("/proc/sys/fs/protected_symlinks") << vorher;
}

// The working folder deleted and made again under the same name, also by another user, while the
// program runs: the new folder is someone else's and gets nothing; the program says the old one
// is gone.
TEST_F(DateiGrenzen, NeuerOrdnerUnterDemAltenNamenBekommtNichts) {
  const QString weg = Ordner.filePath(QStringLiteral("weg"));
  ASSERT_TRUE(QDir().mkdir(weg));
  ASSERT_TRUE(QDir::setCurrent(weg));
  Starte();
  EXPECT_TRUE(Formular.Fehler.isEmpty());
  ASSERT_TRUE(QDir(weg).removeRecursively());
  ASSERT_TRUE(QDir().mkdir(weg));
  const QByteArray fremd = "[Vorher]\r\nParkplatz=3\r\n";
  ASSERT_TRUE(SchreibeRoh(Roh(weg + QStringLiteral("/settings.ini")), fremd));
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(Roh(weg).constData(), Nobody, Nobody), 0);
  }

  Speichern();
  AendernUndSpeichern();
  ASSERT_EQ(Formular.Fehler.size(), 2);
  const QString gone = QString::fromUtf8("der Ordner „%1“ existiert nicht mehr").arg(weg);
  for (const QString& m : Formular.Fehler) EXPECT_TRUE(m.contains(gone)) << m.toStdString();
  EXPECT_EQ(Eintraege(weg), QStringList{QStringLiteral("settings.ini")});
  EXPECT_EQ(LiesRoh(Roh(weg + QStringLiteral("/settings.ini"))), fremd);
  Beende();
  ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
}

// A save killed at its rename leaves its named temporary file beside the file it replaces; the
// next start removes it there, and only it: not another user's, not one still being written
// (locked), not a folder or a link under the same name, not another program's file of a similar
// name. Through a link the same holds beside the link's target, where the temporary files are
// made, and the working folder is left alone.
TEST_F(DateiGrenzen, ResteGetoeteterSpeicherungenVerschwinden) {
  const QByteArray alt = AlteDatei();
  const bool root = ::geteuid() == 0;
  for (const bool verlinkt : {false, true}) {
    SCOPED_TRACE(verlinkt ? "through a link to another folder" : "in the working folder");
    const QString ordner = verlinkt ? Ordner.filePath(QStringLiteral("anderswo")) : Ordner.path();
    const QString name = verlinkt ? QStringLiteral("echt.ini") : QStringLiteral("settings.ini");
    if (verlinkt) {
      ASSERT_TRUE(QDir().mkdir(ordner));
      ASSERT_EQ(::symlink("anderswo/echt.ini", Roh(Pfad()).constData()), 0);
    }
    LegeAn(QDir(Ordner.path()).relativeFilePath(ordner + QLatin1Char('/') + name), alt);
    const auto rest = [&](const char* art) { return QLatin1Char('.') + name + QLatin1Char('.') + QLatin1String(art); };
    const int ende = kind::Ausfuehren([&] {
      const rlimit keinAbbild{0, 0};
      ASSERT_EQ(::setrlimit(RLIMIT_CORE, &keinAbbild), 0);
      ASSERT_TRUE(kind::Beantworte(kind::Umbenennen(SECCOMP_RET_KILL_PROCESS, false)));
      Starte();
      ADD_FAILURE() << "the write-back did not rename";
    });
    EXPECT_EQ(ende, 128 + SIGSYS);
    EXPECT_EQ(Lies(QDir(Ordner.path()).relativeFilePath(ordner + QLatin1Char('/') + name)), alt);
    EXPECT_EQ(Reste(ordner, name), QStringList{rest("kavento0.tmp")});

    const QStringList bleiben{rest("kavento1.tmp"), rest("kavento2.tmp"), rest("kavento3.tmp"),
                              rest("kavento4.tmp"), rest("abc.tmp"),      rest("kavento.tmp")};
    ASSERT_TRUE(QDir(ordner).mkdir(bleiben[0]));
    for (const QString& b : bleiben.mid(1)) {
      if (b != bleiben[3]) {
        ASSERT_TRUE(SchreibeRoh(Roh(ordner + QLatin1Char('/') + b), "x"));
      }
    }
    if (root) {
      ASSERT_EQ(::chown(Roh(ordner + QLatin1Char('/') + bleiben[1]).constData(), Nobody, Nobody), 0);
    }
    const int offen = ::open(Roh(ordner + QLatin1Char('/') + bleiben[2]).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(offen, 0);
    ASSERT_EQ(::flock(offen, LOCK_EX), 0);
    ASSERT_EQ(::symlink(name.toUtf8().constData(), Roh(ordner + QLatin1Char('/') + bleiben[3]).constData()), 0);

    Starte();
    EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
    QStringList erwartet = bleiben;
    if (!root) erwartet.removeAll(bleiben[1]);
    erwartet.sort();
    EXPECT_EQ(Reste(ordner, name), erwartet);
    if (verlinkt) {
      EXPECT_EQ(Art(Pfad()), mode_t{S_IFLNK});
      EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("anderswo"), QStringLiteral("settings.ini")}));
    }
    ::close(offen);
    Beende();
    for (const QString& e : Eintraege()) {
      ASSERT_TRUE(QFileInfo(Ordner.filePath(e)).isDir() && !QFileInfo(Ordner.filePath(e)).isSymLink()
                      ? QDir(Ordner.filePath(e)).removeRecursively()
                      : QFile::remove(Ordner.filePath(e)));
    }
  }
}

// Another member of a shared group takes every fixed name of a temporary file in the group folder.
// The player's saves are refused with a message naming them, before anything has a name: with
// every rename ending the process, the load's write-back and a save end in their messages, and
// nothing of the player's stays beside the other member's names; settings.ini keeps its bytes.
TEST_F(DateiGrenzen, AlleTempNamenBelegtVerweigertDasSpeichern) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  ASSERT_EQ(::chmod(Roh(Ordner.path()).constData(), 0755), 0);
  const QString gruppe = Ordner.filePath(QStringLiteral("gruppe"));
  ASSERT_TRUE(QDir().mkdir(gruppe));
  ASSERT_EQ(::chown(Roh(gruppe).constData(), Fremder, kind::Gruppe), 0);
  ASSERT_EQ(::chmod(Roh(gruppe).constData(), 02775), 0);
  const QByteArray alt = AlteDatei();
  const QByteArray datei = Roh(gruppe + QStringLiteral("/settings.ini"));
  ASSERT_TRUE(SchreibeRoh(datei, alt));
  ASSERT_EQ(::chown(datei.constData(), Nobody, kind::Gruppe), 0);
  kind::ImKind([&] {
    kind::WerdeFremder();
    ASSERT_EQ(::chdir(Roh(gruppe).constData()), 0);
    for (int nummer = 0; nummer < 8; ++nummer) {
      const std::string name = ".settings.ini.kavento" + std::to_string(nummer) + ".tmp";
      ASSERT_EQ(::close(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)), 0) << name;
    }
  });
  const QStringList belegt = Eintraege(gruppe);
  ASSERT_EQ(belegt.size(), 9);

  const int ende = kind::Ausfuehren([&] {
    const rlimit keinAbbild{0, 0};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &keinAbbild), 0);
    kind::WerdeSpieler();
    ASSERT_EQ(::chdir(Roh(gruppe).constData()), 0);
    ASSERT_TRUE(kind::Beantworte(kind::Umbenennen(SECCOMP_RET_KILL_PROCESS, false)));
    Starte();
    AendernUndSpeichern();
    ASSERT_EQ(Formular.Fehler.size(), 2) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
    const QString namen =
        gruppe + QStringLiteral("/.settings.ini.kavento0.tmp … .settings.ini.kavento7.tmp: ") + Lokal(EEXIST);
    EXPECT_TRUE(Formular.Fehler[0].contains(QStringLiteral("kann nicht erstellt werden: ") + namen))
        << Formular.Fehler[0].toStdString();
    EXPECT_TRUE(Formular.Fehler[1].contains(QStringLiteral("kann nicht geschrieben werden: ") + namen))
        << Formular.Fehler[1].toStdString();
  });
  EXPECT_EQ(ende, 0) << "see the child's output above (above 128: ended by signal - 128)";
  EXPECT_EQ(LiesRoh(datei), alt);
  EXPECT_EQ(Eintraege(gruppe), belegt);
}

}  // namespace
