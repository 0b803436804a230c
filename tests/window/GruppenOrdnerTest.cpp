// The real window in a folder that a group shares (2775), run by the player while another user of
// the group owns files there and plants names: a file of the other user that the player may
// write but not read is kept aside, and a kill at any step leaves the old file or the new one
// under its name; no number of planted names makes a save look at more than its own few.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Grenzen.h"
#include "Kindprozess.h"

namespace {

class GruppenOrdner : public Grenzen {
protected:
  void SetUp() override {
    Grenzen::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    ASSERT_EQ(::chmod(QFile::encodeName(Ordner.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("gruppe")));
    ASSERT_EQ(::chown(Roh(Gruppe()).constData(), kind::Fremder, kind::Gruppe), 0);
    ASSERT_EQ(::chmod(Roh(Gruppe()).constData(), 02775), 0);
  }
  QString Gruppe(const QString& name = QString()) const {
    const QString ordner = Ordner.filePath(QStringLiteral("gruppe"));
    return name.isEmpty() ? ordner : ordner + QLatin1Char('/') + name;
  }
  // The player's window in the group folder.
  void AlsSpielerImGruppenordner() const {
    kind::WerdeSpieler();
    ASSERT_EQ(::chdir(Roh(Gruppe()).constData()), 0);
  }
  // Every file of the group folder that holds exactly these bytes.
  QStringList DateienMit(const QByteArray& bytes) const {
    QStringList gefunden;
    for (const QString& name : Eintraege(Gruppe())) {
      QFile datei(Gruppe(name));
      if (datei.open(QIODevice::ReadOnly) && datei.readAll() == bytes) gefunden << name;
    }
    return gefunden;
  }
  void Leere() const {
    for (const QString& name : Eintraege(Gruppe())) ASSERT_TRUE(QFile::remove(Gruppe(name)));
  }
};

// The kernel's protection of hard links on (the other user's unreadable file cannot be linked).
class THardlinkSchutz {
public:
  THardlinkSchutz() {
    std::ifstream("/proc/sys/fs/protected_hardlinks") >> Vorher;
    std::ofstream("/proc/sys/fs/protected_hardlinks") << "1";
  }
  ~THardlinkSchutz() { std::ofstream("/proc/sys/fs/protected_hardlinks") << Vorher; }
  THardlinkSchutz(const THardlinkSchutz&) = delete;
  THardlinkSchutz& operator=(const THardlinkSchutz&) = delete;

private:
  std::string Vorher = "1";
};

// settings.ini of the other user, which the group may write but not read: the load fails, the
// close keeps it aside and saves. Linking it is refused, copying it too (unreadable): the new file
// takes a ".bak" name and the two swap names in one step. Killed before each step, the old name
// still holds the old file or the new one; only where the file system cannot swap does it stay
// empty for an instant, and then both files are kept under ".bak" names. Nothing is ever lost, and
// the next start and close save again.
TEST_F(GruppenOrdner, UnlesbareDateiDesAnderenUeberstehtJedenAbbruch) {
  const THardlinkSchutz schutz;
  const QByteArray alt = AlteDatei();
  const struct {
    const char* Name;
    std::vector<kind::TSystemaufruf> Aufrufe;
    bool NameHaeltEineDatei;
  } faelle[] = {{"killed before the new file takes a .bak name",
                 {{SYS_renameat2, SECCOMP_RET_KILL_PROCESS, 4, RENAME_NOREPLACE}},
                 true},
                {"killed before the swap", {{SYS_renameat2, SECCOMP_RET_KILL_PROCESS, 4, RENAME_EXCHANGE}}, true},
                {"no swap on this file system, killed before the new file moves in",
                 {{SYS_renameat2, kind::Fehler(EINVAL), 4, RENAME_EXCHANGE},
                  {SYS_renameat, SECCOMP_RET_KILL_PROCESS},
                  {SYS_rename, SECCOMP_RET_KILL_PROCESS}},
                 false},
                {"not killed", {}, true}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    const QByteArray datei = Roh(Gruppe(QStringLiteral("settings.ini")));
    QFile neu(Gruppe(QStringLiteral("settings.ini")));
    ASSERT_TRUE(neu.open(QIODevice::WriteOnly));
    ASSERT_EQ(neu.write(alt), alt.size());
    neu.close();
    ASSERT_EQ(::chown(datei.constData(), kind::Fremder, kind::Gruppe), 0);
    ASSERT_EQ(::chmod(datei.constData(), 0620), 0);
    const bool getoetet = !fall.Aufrufe.empty();
    const int ende = kind::Ausfuehren([&] {
      const rlimit keinAbbild{0, 0};
      ASSERT_EQ(::setrlimit(RLIMIT_CORE, &keinAbbild), 0);
      AlsSpielerImGruppenordner();
      Erzeuge();
      ASSERT_EQ(Umgebung->Meldungen.size(), 1);
      EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("kann nicht gelesen werden: ") + Lokal(EACCES)))
          << Umgebung->Meldungen[0].toStdString();
      if (getoetet) {
        ASSERT_TRUE(kind::Beantworte(fall.Aufrufe));
      }
      AendernUndSchliessen();
      ASSERT_EQ(Umgebung->Meldungen.size(), 2);
      EXPECT_TRUE(Umgebung->Meldungen[1].contains(QStringLiteral("settings.ini.bak")))
          << Umgebung->Meldungen[1].toStdString();
      EXPECT_FALSE(Umgebung->Meldungen[1].contains(QStringLiteral("kann nicht geschrieben werden")))
          << Umgebung->Meldungen[1].toStdString();
    });
    EXPECT_EQ(ende, getoetet ? 128 + SIGSYS : 0);
    QFile jetzt(Gruppe(QStringLiteral("settings.ini")));
    if (fall.NameHaeltEineDatei) {
      ASSERT_TRUE(jetzt.open(QIODevice::ReadOnly));
      const QByteArray bytes = jetzt.readAll();
      EXPECT_TRUE(bytes == alt || bytes.contains("[Vorher]\r\nParkplatz=1\r\n")) << bytes.toStdString();
    }
    EXPECT_EQ(DateienMit(alt).size(), 1) << Eintraege(Gruppe()).join(QLatin1Char(' ')).toStdString();
    if (!getoetet) {
      EXPECT_EQ(Eintraege(Gruppe()), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
      EXPECT_EQ(DateienMit(alt), QStringList{QStringLiteral("settings.ini.bak")});
    }

    // The next start and close: the state is saved, the old bytes are still there.
    kind::ImKind([&] {
      AlsSpielerImGruppenordner();
      Erzeuge();
      AendernUndSchliessen();
    });
    QFile danach(Gruppe(QStringLiteral("settings.ini")));
    ASSERT_TRUE(danach.open(QIODevice::ReadOnly));
    EXPECT_TRUE(danach.readAll().contains("[Vorher]\r\nParkplatz=1\r\n"));
    EXPECT_EQ(DateienMit(alt).size(), 1) << Eintraege(Gruppe()).join(QLatin1Char(' ')).toStdString();
    Leere();
  }
}

// The other user fills the group folder with names of temporary files: 20,000 of the pattern
// earlier versions cleaned up, and every fixed name of a save but the player's own leftover, as
// files, a FIFO, a link and a folder. The player's save lists no folder at all (listing it would
// end the process here): it looks at its few own names, removes its own leftover, leaves the
// other user's names alone, and saves.
TEST_F(GruppenOrdner, GepflanzteNamenMachenDasSpeichernNichtTeurer) {
  const int getoetet = kind::Ausfuehren([&] {
    const rlimit keinAbbild{0, 0};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &keinAbbild), 0);
    AlsSpielerImGruppenordner();
    ASSERT_TRUE(kind::Beantworte(kind::Umbenennen(SECCOMP_RET_KILL_PROCESS, false)));
    Erzeuge();
  });
  ASSERT_EQ(getoetet, 128 + SIGSYS);
  const QString eigenerRest = QStringLiteral(".settings.ini.kavento0.tmp");
  ASSERT_EQ(Eintraege(Gruppe()), QStringList{eigenerRest});

  constexpr int Gepflanzt = 20000;
  kind::ImKind([&] {
    kind::WerdeFremder();
    ASSERT_EQ(::chdir(Roh(Gruppe()).constData()), 0);
    for (int i = 0; i < Gepflanzt; ++i) {
      const std::string name = ".settings.ini." + QByteArray::number(i, 36).toStdString() + ".tmp";
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      ASSERT_GE(fd, 0) << name;
      ::close(fd);
    }
    for (int nummer = 1; nummer < 8; ++nummer) {
      const std::string name = ".settings.ini.kavento" + std::to_string(nummer) + ".tmp";
      switch (nummer) {
        case 1: ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0); break;
        case 2: ASSERT_EQ(::symlink("settings.ini", name.c_str()), 0); break;
        case 3: ASSERT_EQ(::mkdir(name.c_str(), 0777), 0); break;
        default: ASSERT_EQ(::close(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)), 0);
      }
    }
  });
  QStringList gepflanzt = Eintraege(Gruppe());
  gepflanzt.removeAll(eigenerRest);
  ASSERT_EQ(gepflanzt.size(), Gepflanzt + 7);

  kind::ImKind([&] {
    AlsSpielerImGruppenordner();
    // From the first showing on: the load and its write-back, "Speichern" and the close.
    Erzeuge(false);
    ASSERT_TRUE(
        kind::Beantworte({{SYS_getdents64, SECCOMP_RET_KILL_PROCESS}, {SYS_getdents, SECCOMP_RET_KILL_PROCESS}}));
    Fenster->show();
    Speichern();
    AendernUndSchliessen();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  });
  QFile gespeichert(Gruppe(QStringLiteral("settings.ini")));
  ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
  EXPECT_TRUE(gespeichert.readAll().contains("[Vorher]\r\nParkplatz=1\r\n"));
  QStringList jetzt = Eintraege(Gruppe());
  jetzt.removeAll(QStringLiteral("settings.ini"));
  EXPECT_EQ(jetzt, gepflanzt);
}

// The audit's route with the real window: the player's settings.ini in a home folder of their own
// is the player's link to "plan/settings.ini" in the group folder; the other member renames "plan"
// away and puts their link to the player's ~/.config/otherapp in its place. The next start says
// the file cannot be read, the close that it cannot be written, and another program's
// settings.ini keeps its bytes, with nothing beside it.
TEST_F(GruppenOrdner, OrdnerLinkDesAnderenImWegWirdNieGefolgt) {
  const QString zuhause = Ordner.filePath(QStringLiteral("zuhause"));
  const QString otherapp = zuhause + QStringLiteral("/.config/otherapp");
  ASSERT_TRUE(QDir().mkpath(otherapp));
  ASSERT_TRUE(QDir(zuhause).mkdir(QStringLiteral("kavento")));
  const QByteArray andere = "[Window]\nwidth=800\n";
  ASSERT_TRUE(SchreibeRoh(Roh(otherapp + QStringLiteral("/settings.ini")), andere));
  for (const QString& pfad : {zuhause, zuhause + QStringLiteral("/.config"), otherapp,
                              otherapp + QStringLiteral("/settings.ini"), zuhause + QStringLiteral("/kavento")}) {
    ASSERT_EQ(::chown(Roh(pfad).constData(), kind::Nobody, kind::Nobody), 0);
  }
  const QString datei = zuhause + QStringLiteral("/kavento/settings.ini");
  const auto start = [&](const std::function<void()>& pruefe) {
    kind::ImKind([&] {
      kind::WerdeSpieler();
      ASSERT_EQ(::chdir(Roh(zuhause + QStringLiteral("/kavento")).constData()), 0);
      Erzeuge();
      pruefe();
    });
  };
  // The player's folder and link, and a first start and close that save through them.
  kind::ImKind([&] {
    kind::WerdeSpieler();
    ASSERT_EQ(::mkdir(Roh(Gruppe(QStringLiteral("plan"))).constData(), 02775), 0);
    ASSERT_TRUE(SchreibeRoh(Roh(Gruppe(QStringLiteral("plan/settings.ini"))), AlteDatei()));
    ASSERT_EQ(::symlink(Roh(Gruppe(QStringLiteral("plan/settings.ini"))).constData(), Roh(datei).constData()), 0);
  });
  start([&] {
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    AendernUndSchliessen();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  });
  const QByteArray gespeichert = LiesRoh(Roh(Gruppe(QStringLiteral("plan/settings.ini"))));
  ASSERT_TRUE(gespeichert.contains("[Vorher]\r\nParkplatz=1\r\n"));

  kind::ImKind([&] {
    kind::WerdeFremder();
    ASSERT_EQ(::rename(Roh(Gruppe(QStringLiteral("plan"))).constData(), Roh(Gruppe(QStringLiteral("alt"))).constData()),
              0);
    ASSERT_EQ(::symlink(Roh(otherapp).constData(), Roh(Gruppe(QStringLiteral("plan"))).constData()), 0);
  });
  start([&] {
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    EXPECT_TRUE(Umgebung->Meldungen[0].contains(datei)) << Umgebung->Meldungen[0].toStdString();
    EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("kann nicht gelesen werden: ") + Lokal(EACCES)))
        << Umgebung->Meldungen[0].toStdString();
    ErwarteAnfangszustand();
    AendernUndSchliessen();
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    EXPECT_TRUE(Umgebung->Meldungen[1].contains(QStringLiteral("kann nicht geschrieben werden: ") + Lokal(EACCES)))
        << Umgebung->Meldungen[1].toStdString();
  });
  EXPECT_EQ(LiesRoh(Roh(otherapp + QStringLiteral("/settings.ini"))), andere);
  EXPECT_EQ(Eintraege(otherapp), QStringList{QStringLiteral("settings.ini")});
  EXPECT_EQ(LiesRoh(Roh(Gruppe(QStringLiteral("alt/settings.ini")))), gespeichert);
  EXPECT_EQ(Art(datei), mode_t{S_IFLNK});
}

}  // namespace
