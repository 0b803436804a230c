// The real window in hostile or odd working folders: another user's link in a shared folder, a
// folder name that is not UTF-8, a path longer than the system's limit, a folder deleted and made
// again, leftovers of killed saves, a file just under the size limit, and a rename that fails
// after the old file was kept aside. The program stays in the folder it started in, writes
// nothing through a link it may not follow, and never leaves less than the old file.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "Grenzen.h"
#include "Kindprozess.h"

namespace {

using kind::Fremder;
using kind::Nobody;

QByteArray Roh(const QString& pfad) { return QFile::encodeName(pfad); }

// By the bytes of the name: Qt's own file names cannot hold a name that is not UTF-8.
QByteArray LiesRoh(const QByteArray& pfad) {
  const int fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<fehlt>";
  QByteArray inhalt;
  char puffer[4096];
  for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;) inhalt.append(puffer, n);
  ::close(fd);
  return inhalt;
}

bool SchreibeRoh(const QByteArray& pfad, const QByteArray& inhalt) {
  const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ganz = ::write(fd, inhalt.constData(), static_cast<std::size_t>(inhalt.size())) == inhalt.size();
  return ::close(fd) == 0 && ganz;
}

class OrdnerGrenzen : public Grenzen {
protected:
  // Every entry of the folder whose name starts with "." name ".", hidden ones included.
  QStringList Reste(const QString& ordner, const QString& name = QStringLiteral("settings.ini")) const {
    QStringList reste = QDir(ordner).entryList({QLatin1Char('.') + name + QStringLiteral(".*")},
                                               QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    reste.sort();
    return reste;
  }
};

// A link that another user planted in a folder that others may write to, pointing at the
// player's own file: neither read nor written, whatever the folder (sticky or not, root's or the
// other user's, a group's or everyone's) and whatever the kernel's own protection says; the
// player's file keeps its bytes and nothing is kept aside. Links of the player's own and of root
// are followed there as anywhere else.
TEST_F(OrdnerGrenzen, FremderLinkWirdNieBeschrieben) {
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
          Erzeuge();
          if (besitzer.Besitzer != Fremder) {
            EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
            AendernUndSchliessen();
            EXPECT_TRUE(LiesRoh(opfer).contains("[Vorher]\r\nParkplatz=1\r\n"));
            return;
          }
          ASSERT_EQ(Umgebung->Meldungen.size(), 1);
          EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("kann nicht gelesen werden: ") + Lokal(EACCES)))
              << Umgebung->Meldungen[0].toStdString();
          Speichern();
          AendernUndSchliessen();
          ASSERT_EQ(Umgebung->Meldungen.size(), 3);
          for (const QString& m : Umgebung->Meldungen.mid(1)) {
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

// A link of the player's own to a file the player may write but not read: what cannot be read
// through the link is not written through it either; nothing is kept aside or created.
TEST_F(OrdnerGrenzen, LinkAufUnlesbareDateiWirdNichtBeschrieben) {
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("anderswo")));
  LegeAn(QStringLiteral("anderswo/echt.ini"), AlteDatei());
  ASSERT_EQ(::chmod(Roh(Ordner.filePath(QStringLiteral("anderswo/echt.ini"))).constData(), 0200), 0);
  ASSERT_EQ(::symlink("anderswo/echt.ini", Roh(Pfad()).constData()), 0);
  kind::AlsNobody(Ordner.path(), [&] {
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    ErwarteMeldung(0, QStringLiteral("kann nicht gelesen werden"), Lokal(EACCES));
    AendernUndSchliessen();
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    ErwarteMeldung(1, QStringLiteral("kann nicht geschrieben werden"), Lokal(EACCES));
    EXPECT_FALSE(Umgebung->Meldungen[1].contains(QStringLiteral(".bak")));
  });
  EXPECT_EQ(Lies(QStringLiteral("anderswo/echt.ini")), AlteDatei());
  EXPECT_EQ(Eintraege(Ordner.filePath(QStringLiteral("anderswo"))), QStringList{QStringLiteral("echt.ini")});
  EXPECT_EQ(Art(Pfad()), mode_t{S_IFLNK});
}

// A folder name in Latin-1 (not valid UTF-8), beside a folder whose name is the same after
// replacing the invalid byte: the program reads and writes its own folder only.
TEST_F(OrdnerGrenzen, OrdnernameAusserhalbVonUtf8) {
  const QByteArray basis = Roh(Ordner.path());
  const QByteArray eigen = basis + "/M\xFCller";
  const QByteArray anders = basis + "/M\xEF\xBF\xBDller";
  for (const QByteArray& ordner : {eigen, anders}) ASSERT_EQ(::mkdir(ordner.constData(), 0755), 0);
  const QByteArray fremdeDatei = AlteDatei().replace("Parkplatz=2", "Parkplatz=3");
  ASSERT_TRUE(SchreibeRoh(anders + "/settings.ini", fremdeDatei));
  ASSERT_TRUE(SchreibeRoh(eigen + "/settings.ini", AlteDatei()));
  ASSERT_TRUE(SchreibeRoh(eigen + "/lang.txt", "[Information]\r\nLanguage=Eigen\r\n"));
  ASSERT_TRUE(SchreibeRoh(anders + "/lang.txt", "[Information]\r\nLanguage=Fremd\r\n"));
  ASSERT_EQ(::chdir(eigen.constData()), 0);

  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Fenster->windowTitle().endsWith(QStringLiteral(" - Eigen"))) << Fenster->windowTitle().toStdString();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
  AendernUndSchliessen();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  EXPECT_TRUE(LiesRoh(eigen + "/settings.ini").contains("[Vorher]\r\nParkplatz=1\r\n"));
  EXPECT_EQ(LiesRoh(anders + "/settings.ini"), fremdeDatei);
  Fenster.reset();
  ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
  for (const QByteArray& ordner : {eigen, anders}) {
    for (const char* datei : {"/settings.ini", "/lang.txt"}) ::unlink((ordner + datei).constData());
    EXPECT_EQ(::rmdir(ordner.constData()), 0) << ordner.toStdString();
  }
}

// A working folder deeper than the system's path limit (4096 bytes): found by its handle, so the
// files are read and written there and nowhere else (not in "/"); messages name the folder.
TEST_F(OrdnerGrenzen, ArbeitsordnerTieferAlsDiePfadgrenze) {
  const bool wurzelVorher = QFileInfo::exists(QStringLiteral("/settings.ini"));
  const std::string stufe(200, 'k');
  constexpr int Stufen = 24;  // about 4,800 bytes below the temporary folder
  for (int i = 0; i < Stufen; ++i) {
    ASSERT_EQ(::mkdir(stufe.c_str(), 0755), 0);
    ASSERT_EQ(::chdir(stufe.c_str()), 0);
  }
  ASSERT_TRUE(SchreibeRoh("settings.ini", AlteDatei()));
  ASSERT_TRUE(SchreibeRoh("lang.txt", "[Information]\r\nLanguage=Tief\r\n"));

  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Fenster->windowTitle().endsWith(QStringLiteral(" - Tief")));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
  const QString name = Fenster->Zustand().Einstellungsdatei;
  EXPECT_TRUE(name.endsWith(QString::fromStdString("/" + stufe + "/settings.ini"))) << name.toStdString();
  EXPECT_GT(name.size(), 4096);
  AendernUndSchliessen();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  EXPECT_TRUE(LiesRoh("settings.ini").contains("[Vorher]\r\nParkplatz=1\r\n"));
  EXPECT_EQ(QFileInfo::exists(QStringLiteral("/settings.ini")), wurzelVorher);
  Fenster.reset();

  // Removed from the bottom up: no path to it fits the limit.
  ASSERT_EQ(::unlink("settings.ini"), 0);
  ASSERT_EQ(::unlink("lang.txt"), 0);
  for (int i = 0; i < Stufen; ++i) {
    ASSERT_EQ(::chdir(".."), 0);
    ASSERT_EQ(::rmdir(stufe.c_str()), 0);
  }
}

// The working folder deleted and made again under the same name, also by another user, while the
// program runs: the new folder is someone else's and gets nothing; the program says the old one
// is gone.
TEST_F(OrdnerGrenzen, NeuerOrdnerUnterDemAltenNamenBekommtNichts) {
  const QString weg = Ordner.filePath(QStringLiteral("weg"));
  ASSERT_TRUE(QDir().mkdir(weg));
  ASSERT_TRUE(QDir::setCurrent(weg));
  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  ASSERT_TRUE(QDir(weg).removeRecursively());
  ASSERT_TRUE(QDir().mkdir(weg));
  const QByteArray fremd = "[Vorher]\r\nParkplatz=3\r\n";
  ASSERT_TRUE(SchreibeRoh(Roh(weg + QStringLiteral("/settings.ini")), fremd));
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(Roh(weg).constData(), Nobody, Nobody), 0);
  }

  Speichern();
  AendernUndSchliessen();
  ASSERT_EQ(Umgebung->Meldungen.size(), 2);
  const QString gone = QString::fromUtf8("der Ordner „%1“ existiert nicht mehr").arg(weg);
  for (const QString& m : Umgebung->Meldungen) EXPECT_TRUE(m.contains(gone)) << m.toStdString();
  EXPECT_EQ(Eintraege(weg), QStringList{QStringLiteral("settings.ini")});
  EXPECT_EQ(LiesRoh(Roh(weg + QStringLiteral("/settings.ini"))), fremd);
  Fenster.reset();
  ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
}

// A save killed at its rename leaves its named temporary file beside the file it replaces; the
// next start removes it there, and only it: not another user's, not one still being written
// (locked), not a folder or a link under the same name, not another program's file of a similar
// name. Through a link the same holds beside the link's target, where the temporary files are
// made, and the working folder is left alone.
TEST_F(OrdnerGrenzen, ResteGetoeteterSpeicherungenVerschwinden) {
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
      Erzeuge();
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

    Erzeuge();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    QStringList erwartet = bleiben;
    if (!root) erwartet.removeAll(bleiben[1]);
    erwartet.sort();
    EXPECT_EQ(Reste(ordner, name), erwartet);
    if (verlinkt) {
      EXPECT_EQ(Art(Pfad()), mode_t{S_IFLNK});
      EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("anderswo"), QStringLiteral("settings.ini")}));
    }
    ::close(offen);
    Fenster.reset();
    for (const QString& e : Eintraege()) {
      ASSERT_TRUE(QFileInfo(Ordner.filePath(e)).isDir() && !QFileInfo(Ordner.filePath(e)).isSymLink()
                      ? QDir(Ordner.filePath(e)).removeRecursively()
                      : QFile::remove(Ordner.filePath(e)));
    }
  }
}

// A file just under the size limit whose write-back would grow past it (LF line ends become
// CR LF): the write-back is refused and the file keeps its bytes, so it still loads; a save of
// the window's state then replaces it normally, with nothing kept aside.
TEST_F(OrdnerGrenzen, RueckschreibenWaechstNichtUeberDieGrenze) {
  QByteArray gross = "[Vorher]\nParkplatz=2\n[Ballast]\n";
  const QByteArray zeile = "Wert=" + QByteArray(1018, 'b') + "\n";
  constexpr qint64 Grenze = 64 * MiB;
  gross.reserve(Grenze);
  while (gross.size() + zeile.size() < Grenze) gross += zeile;
  gross += "E=" + QByteArray(Grenze - 1 - gross.size() - 3, 'e') + "\n";
  ASSERT_EQ(gross.size(), Grenze - 1);
  LegeAn(QStringLiteral("settings.ini"), gross);

  Erzeuge();
  ASSERT_EQ(Umgebung->Meldungen.size(), 1);
  ErwarteMeldung(0, QStringLiteral("kann nicht erstellt werden"), QStringLiteral("zu groß"));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
  EXPECT_TRUE(Lies(QStringLiteral("settings.ini")) == gross);
  ErwarteNurEinstellungsdatei();

  QTest::mouseClick(Finde<QToolButton>(QStringLiteral("ToolButton_NeuLaden")), Qt::LeftButton);
  ASSERT_EQ(Umgebung->Meldungen.size(), 2);
  ErwarteMeldung(1, QStringLiteral("kann nicht erstellt werden"), QStringLiteral("zu groß"));
  AendernUndSchliessen();
  EXPECT_EQ(Umgebung->Meldungen.size(), 2);
  EXPECT_TRUE(Lies(QStringLiteral("settings.ini")).contains("[Vorher]\r\nParkplatz=1\r\n"));
  ErwarteNurEinstellungsdatei();
}

// The rename of the new file fails after the unreadable old one was kept aside: the old name
// holds the old file again, nothing is left beside it, and the failure is reported. Once with a
// second link as the kept copy, once on a file system without them (the copy is then a rename).
TEST_F(OrdnerGrenzen, ScheiterndesUmbenennenNachDemBeiseitelegen) {
  for (const bool mitLinks : {true, false}) {
    SCOPED_TRACE(mitLinks ? "with hard links" : "without hard links");
    LegeAn(QStringLiteral("settings.ini"), "[Vorher]\r\nParkplatz=2\r\n");
    ASSERT_TRUE(QFile::resize(Pfad(), 500 * MiB));
    kind::ImKind([&] {
      std::vector<kind::TSystemaufruf> aufrufe = kind::Umbenennen(kind::Fehler(EIO), true);
      // Only the link that keeps the old file; the unnamed temporary file gets its name.
      if (!mitLinks) aufrufe.push_back({SYS_linkat, kind::Fehler(EPERM), 4});
      ASSERT_TRUE(kind::Beantworte(aufrufe));
      Erzeuge();
      ASSERT_EQ(Umgebung->Meldungen.size(), 1);
      ErwarteMeldung(0, QStringLiteral("kann nicht gelesen werden"), QStringLiteral("zu groß"));
      AendernUndSchliessen();
      ASSERT_EQ(Umgebung->Meldungen.size(), 2);
      ErwarteMeldung(1, QStringLiteral("kann nicht geschrieben werden"), Lokal(EIO));
      EXPECT_FALSE(Umgebung->Meldungen[1].contains(QStringLiteral(".bak"))) << Umgebung->Meldungen[1].toStdString();
    });
    EXPECT_EQ(QFileInfo(Pfad()).size(), 500 * MiB);
    QFile datei(Pfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.read(23), QByteArray("[Vorher]\r\nParkplatz=2\r\n"));
    ErwarteNurEinstellungsdatei();
    ASSERT_TRUE(QFile::remove(Pfad()));
  }
}

}  // namespace
