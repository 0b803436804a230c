// The file layer at the operating system's boundaries, started as the program starts it (the
// working folder held, settings.ini loaded into a plain form, saved after a change): a save killed
// while it writes or renames, the rights of a replaced file, a working folder deleted or made
// again under its name, another user's link in a shared folder. The program stays in the folder
// it started in, writes nothing through a link it may not follow, and never leaves less than the
// old file. POSIX only: the same on Windows is in tests/window/nurwindows/.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ArbeitsordnerTest.h"
#include "EinfachesFormular.h"
#include "Grenzfaelle.h"
#include "IniBytes.h"
#include "Kindprozess.h"
#include "persistence/DateiLesen.h"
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
            // Read, and being no settings file, kept aside by the save that replaces it.
            ASSERT_EQ(Formular.Fehler.size(), 1);
            EXPECT_TRUE(Formular.Fehler[0].contains(QStringLiteral("kann nicht geladen werden: ")))
                << Formular.Fehler[0].toStdString();
            AendernUndSpeichern();
            EXPECT_TRUE(LiesRoh(opfer).contains("[Vorher]\r\nParkplatz=1\r\n"));
            EXPECT_EQ(LiesRoh(opfer + ".bak"), bashrc);
            ASSERT_EQ(::unlink((opfer + ".bak").constData()), 0);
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

// The drills of a player and another member of a shared group with links in the path: the
// player's home (a working folder of the player's, another program's folder, a folder of the
// player's that the save may go to), the group folder G (the member's, 2775) with the player's
// folder "plan" in it, and the member's own folder; made anew for each case.
class GeteilterPfad : public DateiGrenzen {
protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    ASSERT_EQ(::chmod(Roh(Ordner.path()).constData(), 0755), 0);
  }
  // The folders and files of one case, made anew for each.
  void Baue() const {
    for (const QString& e : Eintraege()) ASSERT_TRUE(QDir(Ordner.filePath(e)).removeRecursively());
    for (const auto& [name, besitzer, gruppe, modus] :
         {std::tuple{"zuhause", Nobody, Nobody, 0755}, std::tuple{"zuhause/kavento", Nobody, Nobody, 0755},
          std::tuple{"zuhause/otherapp", Nobody, Nobody, 0755},
          std::tuple{"zuhause/otherapp/tief", Nobody, Nobody, 0755}, std::tuple{"zuhause/eigen", Nobody, Nobody, 0755},
          std::tuple{"zuhause/eigen/tief", Nobody, Nobody, 0755}, std::tuple{"G", Fremder, kind::Gruppe, 02775},
          std::tuple{"G/plan", Nobody, kind::Gruppe, 02775}, std::tuple{"G/plan/sub", Nobody, kind::Gruppe, 02775},
          std::tuple{"fremd", Fremder, Fremder, 0755}}) {
      const QByteArray pfad = Roh(Ordner.filePath(QLatin1String(name)));
      ASSERT_EQ(::mkdir(pfad.constData(), 0700), 0) << name;
      ASSERT_EQ(::chown(pfad.constData(), besitzer, gruppe), 0);
      ASSERT_EQ(::chmod(pfad.constData(), static_cast<mode_t>(modus)), 0);
    }
    Lege(QStringLiteral("zuhause/otherapp/settings.ini"), AndereApp, Nobody);
    Lege(QStringLiteral("zuhause/eigen/settings.ini"), AlteDatei(), Nobody);
    Lege(QStringLiteral("G/plan/settings.ini"), AlteDatei(), Nobody);
    Lege(QStringLiteral("fremd/settings.ini"), Fremdes(), Fremder);
  }
  void Lege(const QString& name, const QByteArray& bytes, uid_t besitzer) const {
    const QByteArray pfad = Roh(Ordner.filePath(name));
    ASSERT_TRUE(SchreibeRoh(pfad, bytes));
    ASSERT_EQ(::chown(pfad.constData(), besitzer, besitzer == Fremder ? Fremder : kind::Gruppe), 0);
    ASSERT_EQ(::chmod(pfad.constData(), 0664), 0);
  }
  // The member's own values, which the player's load must never show.
  static QByteArray Fremdes() { return AlteDatei().replace("Parkplatz=2", "Parkplatz=3"); }
  QString Absolut(const char* name) const { return Ordner.filePath(QLatin1String(name)); }
  // As the user wer (root acts directly): moves what is under name away and puts wer's link there.
  void Pflanze(uid_t wer, const QString& name, const QString& ziel) const {
    const auto tu = [&] {
      const QByteArray pfad = Roh(Ordner.filePath(name));
      if (Art(Ordner.filePath(name)) != 0) {
        ASSERT_EQ(::rename(pfad.constData(), (pfad + ".alt").constData()), 0);
      }
      ASSERT_EQ(::symlink(Roh(ziel).constData(), pfad.constData()), 0);
    };
    if (wer == 0) {
      tu();
    } else {
      kind::ImKind([&] {
        kind::WerdeNutzer(wer, wer, {kind::Gruppe});
        tu();
      });
    }
  }
  // As the player: the player's link settings.ini -> ziel in the home's working folder.
  void SpielerLink(const QString& ziel) const { Pflanze(Nobody, QStringLiteral("zuhause/kavento/settings.ini"), ziel); }
  // The player starts in the working folder of the home.
  void AlsSpieler() const {
    kind::WerdeSpieler();
    ASSERT_EQ(::chdir(Roh(Absolut("zuhause/kavento")).constData()), 0);
  }
  QByteArray Bytes(const char* name) const { return LiesRoh(Roh(Absolut(name))); }

  static inline const QByteArray AndereApp = "[Window]\nwidth=800\n";
  static inline const QString Gelesen = QStringLiteral("kann nicht gelesen werden: ");
  static inline const QString Geschrieben = QStringLiteral("kann nicht geschrieben werden: ");
};

// A folder link of another member anywhere in the path of the player's own link: "plan" in the
// group folder renamed away and replaced by the member's link (to another program's folder in the
// player's home, or to the member's own folder), or a route through "sub/.." with sub the member's
// link. Neither the load nor the save follows it: the load shows nothing of it, the save writes
// nothing there and keeps nothing aside, both say "Permission denied". The player's own and root's
// folder links in the same places are followed, and "sub/.." through a real folder is the folder.
TEST_F(GeteilterPfad, FremderOrdnerLinkImWegWirdNieGefolgt) {
  const struct {
    const char* Name;
    const char* Weg;     // the player's link, from G
    uid_t Wer;           // who plants a link at Ort
    const char* Ort;     // where, replacing what is there; none: nothing planted
    const char* Ziel;    // where the planted link leads
    const char* Landet;  // where the save lands; none: refused
  } faelle[] = {
      {"the member's link in place of plan, to another program's folder", "plan/settings.ini", Fremder, "G/plan",
       "zuhause/otherapp", nullptr},
      {"the member's link in place of plan, to the member's own folder", "plan/settings.ini", Fremder, "G/plan",
       "fremd", nullptr},
      {"sub/.. with sub the member's link into another program's folder", "plan/sub/../settings.ini", Fremder,
       "G/plan/sub", "zuhause/otherapp/tief", nullptr},
      {"the player's own link in place of plan", "plan/settings.ini", Nobody, "G/plan", "zuhause/eigen",
       "zuhause/eigen/settings.ini"},
      {"root's link in place of plan", "plan/settings.ini", 0, "G/plan", "zuhause/eigen", "zuhause/eigen/settings.ini"},
      {"sub/.. with sub the player's own link", "plan/sub/../settings.ini", Nobody, "G/plan/sub", "zuhause/eigen/tief",
       "zuhause/eigen/settings.ini"},
      {"sub/.. with sub a real folder", "plan/sub/../settings.ini", Nobody, nullptr, nullptr, "G/plan/settings.ini"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    Baue();
    SpielerLink(Absolut("G") + QLatin1Char('/') + QLatin1String(fall.Weg));
    if (fall.Ort != nullptr) Pflanze(fall.Wer, QLatin1String(fall.Ort), Absolut(fall.Ziel));
    const QStringList otherapp = Eintraege(Absolut("zuhause/otherapp"));
    kind::ImKind([&] {
      AlsSpieler();
      // A tool's read by the whole path keeps to the same rule.
      const TDateiLesen::TErgebnis pfad = TDateiLesen::Lesen(Absolut("G") + QLatin1Char('/') + QLatin1String(fall.Weg));
      EXPECT_EQ(pfad.Art, fall.Landet != nullptr ? TDateiLesen::TArt::Gelesen : TDateiLesen::TArt::Fehler);
      if (fall.Landet == nullptr) {
        EXPECT_EQ(pfad.Grund, Lokal(EACCES));
      }
      Starte();
      if (fall.Landet != nullptr) {
        EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Formular.Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 2);
        AendernUndSpeichern();
        EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
        return;
      }
      ASSERT_EQ(Formular.Fehler.size(), 1);
      EXPECT_TRUE(Formular.Fehler[0].contains(Gelesen + Lokal(EACCES))) << Formular.Fehler[0].toStdString();
      EXPECT_TRUE(Formular.GleicherZustand(TEinfachesFormular()));
      Speichern();
      AendernUndSpeichern();
      ASSERT_EQ(Formular.Fehler.size(), 3);
      for (const QString& m : Formular.Fehler.mid(1)) {
        EXPECT_TRUE(m.contains(Geschrieben + Lokal(EACCES))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral(".bak"))) << m.toStdString();
      }
    });
    if (fall.Landet != nullptr) {
      EXPECT_TRUE(Bytes(fall.Landet).contains("[Vorher]\r\nParkplatz=1\r\n")) << Bytes(fall.Landet).toStdString();
    }
    // The player's files that the save did not land in, the folder moved away included.
    const bool planErsetzt = fall.Ort != nullptr && std::string_view(fall.Ort) == "G/plan";
    for (const char* unberuehrt :
         {"zuhause/eigen/settings.ini", planErsetzt ? "G/plan.alt/settings.ini" : "G/plan/settings.ini"}) {
      if (fall.Landet == nullptr || std::string_view(fall.Landet) != unberuehrt) {
        EXPECT_EQ(Bytes(unberuehrt), AlteDatei()) << unberuehrt;
      }
    }
    EXPECT_EQ(Bytes("zuhause/otherapp/settings.ini"), AndereApp);
    EXPECT_EQ(Eintraege(Absolut("zuhause/otherapp")), otherapp);
    EXPECT_EQ(Bytes("fremd/settings.ini"), Fremdes());
    EXPECT_EQ(Eintraege(Absolut("fremd")), QStringList{QStringLiteral("settings.ini")});
    EXPECT_EQ(Art(Absolut("zuhause/kavento/settings.ini")), mode_t{S_IFLNK});
  }
}

// The member swaps their own link in place of the player's link to the player's file in the group
// folder, while the player's load or save is held between judging the link and reading it. What
// is read is the link that was judged: the load shows the player's values, not the member's, and
// the save lands in the player's file, never in a file of the player's that the member chose.
TEST_F(GeteilterPfad, GetauschterLinkZwischenPruefenUndLesen) {
  for (const bool imLaden : {true, false}) {
    SCOPED_TRACE(imLaden ? "held in the load" : "held in the save");
    Baue();
    Lege(QStringLiteral("zuhause/.bashrc"), "alias ll='ls -l'\n", Nobody);
    Pflanze(Nobody, QStringLiteral("G/settings.ini"), Absolut("zuhause/eigen/settings.ini"));
    // What the member swaps in: for the load their own values, for the save the player's .bashrc.
    const QString tausch = imLaden ? Absolut("fremd/settings.ini") : Absolut("zuhause/.bashrc");
    kind::THalt halt;
    const pid_t spieler = kind::Starte([&] {
      kind::WerdeSpieler();
      ASSERT_EQ(::chdir(Roh(Absolut("G")).constData()), 0);
      if (imLaden) {
        ASSERT_TRUE(halt.Setze(SYS_readlinkat));
      }
      Starte();
      EXPECT_EQ(Formular.Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 2);
      if (imLaden) {
        // The write-back then meets the member's link and refuses it.
        ASSERT_EQ(Formular.Fehler.size(), 1);
        EXPECT_TRUE(Formular.Fehler[0].contains(QStringLiteral("kann nicht erstellt werden: ") + Lokal(EACCES)))
            << Formular.Fehler[0].toStdString();
        return;
      }
      EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
      ASSERT_TRUE(halt.Setze(SYS_readlinkat));
      AendernUndSpeichern();
      EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
    });
    ASSERT_TRUE(halt.Erwarte());
    kind::ImKind([&] {
      kind::WerdeFremder();
      ASSERT_EQ(::symlink(Roh(tausch).constData(), Roh(Absolut("G/neu")).constData()), 0);
      ASSERT_EQ(::rename(Roh(Absolut("G/neu")).constData(), Roh(Absolut("G/settings.ini")).constData()), 0);
    });
    halt.LassLaufen();
    EXPECT_EQ(kind::Ende(spieler), 0) << "see the child's output above";
    EXPECT_EQ(Bytes("zuhause/.bashrc"), QByteArray("alias ll='ls -l'\n"));
    EXPECT_EQ(Bytes("fremd/settings.ini"), Fremdes());
    EXPECT_EQ(Eintraege(Absolut("zuhause")), (QStringList{QStringLiteral(".bashrc"), QStringLiteral("eigen"),
                                                          QStringLiteral("kavento"), QStringLiteral("otherapp")}));
    const QByteArray eigen = Bytes("zuhause/eigen/settings.ini");
    EXPECT_TRUE(imLaden ? eigen == AlteDatei() : eigen.contains("[Vorher]\r\nParkplatz=1\r\n")) << eigen.toStdString();
  }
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

// ---------------------------------------------------------------------------------------------
// A write-back of the bytes the file already holds

// What names the folder saw come and go or change, from now until Namen is asked: every event
// the kernel queued meanwhile, read without waiting.
class TOrdnerBeobachter {
public:
  explicit TOrdnerBeobachter(const QString& ordner) : Fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    const uint32_t arten = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO;
    EXPECT_GE(::inotify_add_watch(Fd, Roh(ordner).constData(), arten), 0);
  }
  ~TOrdnerBeobachter() { ::close(Fd); }
  TOrdnerBeobachter(const TOrdnerBeobachter&) = delete;
  TOrdnerBeobachter& operator=(const TOrdnerBeobachter&) = delete;
  QStringList Namen() const {
    QStringList namen;
    alignas(inotify_event) char puffer[4096];
    for (ssize_t n; (n = ::read(Fd, puffer, sizeof puffer)) > 0;) {
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
        namen << (e->len > 0 ? QFile::decodeName(e->name) : QStringLiteral("<der Ordner>"));
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return namen;
  }

private:
  const int Fd;
};

struct TStand {
  ino_t Nummer = 0;
  timespec Geschrieben{};
  timespec Geaendert{};
};
// The file under the path after following links: its number and times; a second file at once.
TStand StandVon(const QString& pfad) {
  struct stat st {};
  EXPECT_EQ(::stat(Roh(pfad).constData(), &st), 0) << pfad.toStdString();
  return {st.st_ino, st.st_mtim, st.st_ctim};
}
void ErwarteGleichenStand(const TStand& a, const TStand& b) {
  EXPECT_EQ(a.Nummer, b.Nummer);
  EXPECT_EQ(a.Geschrieben.tv_sec, b.Geschrieben.tv_sec);
  EXPECT_EQ(a.Geschrieben.tv_nsec, b.Geschrieben.tv_nsec);
  EXPECT_EQ(a.Geaendert.tv_sec, b.Geaendert.tv_sec);
  EXPECT_EQ(a.Geaendert.tv_nsec, b.Geaendert.tv_nsec);
}
// Dated back to 2001, so that any write would show in the time.
void Veralte(const QString& pfad) {
  const timespec zeiten[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Roh(pfad).constData(), zeiten, AT_SYMLINK_NOFOLLOW), 0);
}

// Every call by which a save's file comes into being (unnamed or under a fixed name), is synced,
// named, renamed or removed: the process ends at the first.
std::vector<kind::TSystemaufruf> JedesSchreiben() {
  std::vector<kind::TSystemaufruf> aufrufe = kind::Umbenennen(SECCOMP_RET_KILL_PROCESS, false);
  for (const long nummer : {SYS_fsync, SYS_fdatasync, SYS_sync_file_range, SYS_syncfs, SYS_sync, SYS_link, SYS_linkat,
                            SYS_unlink, SYS_unlinkat, SYS_creat}) {
    aufrufe.push_back({nummer, SECCOMP_RET_KILL_PROCESS});
  }
  for (const int art : {O_TMPFILE | O_WRONLY | O_CLOEXEC, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC}) {
    aufrufe.push_back({SYS_openat, SECCOMP_RET_KILL_PROCESS, 2, static_cast<std::uint32_t>(art)});
  }
  return aufrufe;
}

// The load of a file that holds exactly what its write-back writes: a file as a save wrote it, in
// the working folder or through the player's own link in another folder, and the same file
// completed by the start from a killed save's ".new". Not one write, sync, rename or removal
// happens (the process would end at the first); the file keeps its number and times, the folder
// sees no name come or go, and the values are shown. Changed by one comment, the same load
// replaces the file as always.
TEST_F(DateiGrenzen, GleicheBytesWerdenNichtGeschrieben) {
  // What a save writes is what its load writes back.
  ASSERT_EQ(TEinstellungen::Inhalt(TEinfachesFormular()), Anfangsdatei());
  const QByteArray gespeichert = Anfangsdatei().replace("Parkplatz=0", "Parkplatz=2");
  const auto leere = [this] {
    for (const QString& e : Eintraege()) {
      const QFileInfo info(Ordner.filePath(e));
      ASSERT_TRUE(info.isDir() && !info.isSymLink() ? QDir(info.filePath()).removeRecursively()
                                                    : QFile::remove(info.filePath()));
    }
  };
  for (const bool verlinkt : {false, true}) {
    SCOPED_TRACE(verlinkt ? "through a link to another folder" : "in the working folder");
    leere();
    const QString ordner = verlinkt ? Ordner.filePath(QStringLiteral("anderswo")) : Ordner.path();
    const QString datei = ordner + (verlinkt ? QStringLiteral("/echt.ini") : QStringLiteral("/settings.ini"));
    if (verlinkt) {
      ASSERT_TRUE(QDir().mkdir(ordner));
      ASSERT_EQ(::symlink("anderswo/echt.ini", Roh(Pfad()).constData()), 0);
    }
    ASSERT_TRUE(SchreibeRoh(Roh(datei), gespeichert));
    Veralte(datei);
    const TStand vorher = StandVon(datei);
    const QStringList eintraege = Eintraege(ordner);
    {
      const TOrdnerBeobachter beobachter(ordner);
      kind::ImKind([&] {
        ASSERT_TRUE(kind::Beantworte(JedesSchreiben()));
        Starte();
        EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Formular.Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 2);
      });
      EXPECT_TRUE(beobachter.Namen().isEmpty()) << beobachter.Namen().join(QLatin1Char(' ')).toStdString();
    }
    ErwarteGleichenStand(StandVon(datei), vorher);
    EXPECT_EQ(LiesRoh(Roh(datei)), gespeichert);
    EXPECT_EQ(Eintraege(ordner), eintraege);

    // One comment more, and the write-back has something to write: the file is replaced.
    ASSERT_TRUE(SchreibeRoh(Roh(datei), "; von Hand\r\n" + gespeichert));
    Veralte(datei);
    const TStand kommentiert = StandVon(datei);
    Starte();
    EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(LiesRoh(Roh(datei)), gespeichert);
    EXPECT_NE(StandVon(datei).Nummer, kommentiert.Nummer);
    EXPECT_NE(StandVon(datei).Geschrieben.tv_sec, kommentiert.Geschrieben.tv_sec);
    EXPECT_EQ(Eintraege(ordner), eintraege);
    if (verlinkt) {
      EXPECT_EQ(Art(Pfad()), mode_t{S_IFLNK});
    }
    Beende();
  }

  // A save killed while the old file was aside: the start puts the ".new" file in place (its one
  // rename) and writes nothing more; the file is the ".new" one, with its time.
  leere();
  LegeAn(QStringLiteral("settings.ini.bak"), AlteDatei());
  LegeAn(QStringLiteral("settings.ini.new"), gespeichert);
  Veralte(Pfad(QStringLiteral("settings.ini.new")));
  const TStand neu = StandVon(Pfad(QStringLiteral("settings.ini.new")));
  {
    const TOrdnerBeobachter beobachter(Ordner.path());
    Starte();
    EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Formular.Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 2);
    EXPECT_EQ(beobachter.Namen(), (QStringList{QStringLiteral("settings.ini.new"), QStringLiteral("settings.ini")}));
  }
  ErwarteGleichenStand(StandVon(Pfad()), {neu.Nummer, neu.Geschrieben, StandVon(Pfad()).Geaendert});
  EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
  Beende();
}

// Where the replace would be refused, a load whose write-back holds the file's own bytes says so
// all the same, with the very reason the replace gives for a file that differs by one comment;
// either way the file keeps its bytes, and nothing is left beside it. The player runs unprivileged
// in a folder of their own (root passes every permission check).
TEST_F(DateiGrenzen, GleicheBytesMeldenWasDasErsetzenVerweigert) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  ASSERT_EQ(::chmod(Roh(Ordner.path()).constData(), 0755), 0);
  const QString ordner = Ordner.filePath(QStringLiteral("spiel"));
  const QString datei = ordner + QStringLiteral("/settings.ini");
  const QString tempNamen =
      ordner + QStringLiteral("/.settings.ini.kavento0.tmp … .settings.ini.kavento7.tmp: ") + Lokal(EEXIST);
  const struct {
    const char* Name;
    mode_t Ordnerrechte;
    uid_t Ordnerbesitzer;
    uid_t Besitzer;  // of the file
    mode_t Dateirechte;
    bool TempNamenBelegt;  // by another user's files
    rlim_t Dateigroesse;   // the file-size limit (ulimit -f)
    QString Grund;
  } faelle[] = {
      {"write-protected file", 0755, Nobody, Nobody, 0444, false, RLIM_INFINITY, Lokal(EACCES)},
      {"write-protected folder", 0555, Nobody, Nobody, 0644, false, RLIM_INFINITY, Lokal(EACCES)},
      {"another user's file in root's sticky folder", 01777, 0, Fremder, 0666, false, RLIM_INFINITY, Lokal(EPERM)},
      {"every temporary name another user's", 0755, Nobody, Nobody, 0644, true, RLIM_INFINITY, tempNamen},
      {"file-size limit below the file's size", 0755, Nobody, Nobody, 0644, false, 100, Lokal(EFBIG)},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    for (const bool gleich : {true, false}) {
      SCOPED_TRACE(gleich ? "the file's own bytes" : "one comment more in the file");
      ASSERT_TRUE(QDir(ordner).removeRecursively());
      ASSERT_TRUE(QDir().mkdir(ordner));
      const QByteArray bytes = (gleich ? QByteArray() : QByteArray("; von Hand\r\n")) + Anfangsdatei();
      ASSERT_TRUE(SchreibeRoh(Roh(datei), bytes));
      ASSERT_EQ(::chown(Roh(datei).constData(), fall.Besitzer, fall.Besitzer), 0);
      ASSERT_EQ(::chmod(Roh(datei).constData(), fall.Dateirechte), 0);
      for (int nummer = 0; fall.TempNamenBelegt && nummer < 8; ++nummer) {
        const QByteArray name = Roh(ordner + QStringLiteral("/.settings.ini.kavento%1.tmp").arg(nummer));
        ASSERT_TRUE(SchreibeRoh(name, "x"));
        ASSERT_EQ(::chown(name.constData(), Fremder, Fremder), 0);
      }
      ASSERT_EQ(::chown(Roh(ordner).constData(), fall.Ordnerbesitzer, fall.Ordnerbesitzer), 0);
      ASSERT_EQ(::chmod(Roh(ordner).constData(), fall.Ordnerrechte), 0);
      Veralte(datei);
      const TStand vorher = StandVon(datei);
      const QStringList eintraege = Eintraege(ordner);
      kind::ImKind([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{fall.Dateigroesse, fall.Dateigroesse};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
        kind::WerdeSpieler();
        ASSERT_EQ(::chdir(Roh(ordner).constData()), 0);
        Starte();
        ASSERT_EQ(Formular.Fehler.size(), 1) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Formular.Fehler[0].contains(QStringLiteral("kann nicht erstellt werden: ") + fall.Grund))
            << Formular.Fehler[0].toStdString();
      });
      EXPECT_EQ(LiesRoh(Roh(datei)), bytes);
      EXPECT_EQ(Eintraege(ordner), eintraege);
      if (gleich) ErwarteGleichenStand(StandVon(datei), vorher);
    }
  }
}

// A full file system: the load of the file's own bytes says that a save would find no room, as
// the replace of a file that differs does; with room again, it writes nothing and says nothing.
TEST_F(DateiGrenzen, GleicheBytesAufVollemDateisystem) {
  const bool lief = kind::AufKleinemDateisystem(Ordner.path(), "64k", [&] {
    LegeAn(QStringLiteral("settings.ini"), Anfangsdatei());
    {
      QFile fueller(Ordner.filePath(QStringLiteral("fueller")));
      ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray block(4096, 'f');
      while (fueller.write(block) == block.size()) {
      }
    }
    const TStand vorher = StandVon(Pfad());
    Starte();
    ASSERT_EQ(Formular.Fehler.size(), 1) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Formular.Fehler[0].contains(QStringLiteral("kann nicht erstellt werden: ") + Lokal(ENOSPC)))
        << Formular.Fehler[0].toStdString();
    Beende();
    ASSERT_TRUE(QFile::remove(Ordner.filePath(QStringLiteral("fueller"))));
    Formular.Fehler.clear();
    Starte();
    EXPECT_TRUE(Formular.Fehler.isEmpty()) << Formular.Fehler.join(QLatin1Char('\n')).toStdString();
    ErwarteGleichenStand(StandVon(Pfad()), vorher);
    ErwarteNurEinstellungsdatei();
    Beende();
  });
  if (!lief) GTEST_SKIP() << "no tmpfs can be mounted here (needs root or user namespaces)";
}

}  // namespace
