// The real window at the operating system's boundaries: settings.ini and lang.txt that are a FIFO,
// a device or far too large, saves under a file-size limit and on a full file system, links that
// lead elsewhere or nowhere, too little memory. Each time the program keeps running, shows what
// it loaded, says what happened, leaves settings.ini as it was and creates no file anywhere else.
// What needs no window is in tests/persistence/DateiGrenzenTest.cpp.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "Grenzen.h"
#include "Kindprozess.h"

namespace {

// A special file under a name; anlegen makes it, art tells lstat's view of it afterwards.
struct TSonderdatei {
  const char* Name;
  std::function<bool(const QByteArray& pfad)> Anlegen;
  mode_t Art;
};

std::vector<TSonderdatei> Sonderdateien() {
  const auto link = [](const char* ziel) {
    return [ziel](const QByteArray& pfad) { return ::symlink(ziel, pfad.constData()) == 0; };
  };
  return {{"FIFO", [](const QByteArray& pfad) { return ::mkfifo(pfad.constData(), 0600) == 0; }, S_IFIFO},
          {"Link auf /dev/zero", link("/dev/zero"), S_IFLNK},
          {"Link auf /dev/urandom", link("/dev/urandom"), S_IFLNK}};
}

// ---------------------------------------------------------------------------------------------
// Files that are no regular files, and files far too large

TEST_F(Grenzen, SonderdateiAlsEinstellungsdatei) {
  for (const TSonderdatei& fall : Sonderdateien()) {
    SCOPED_TRACE(fall.Name);
    ASSERT_TRUE(fall.Anlegen(QFile::encodeName(Pfad())));
    Umgebung->Meldungen.clear();
    Umgebung->Titel.clear();
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    ErwarteMeldung(0, QStringLiteral("kann nicht gelesen werden"), QStringLiteral("keine gewöhnliche Datei"));
    ErwarteAnfangszustand();

    // "Speichern" and the close refuse to put a regular file in its place.
    Speichern();
    AendernUndSchliessen();
    ASSERT_EQ(Umgebung->Meldungen.size(), 3);
    ErwarteMeldung(1, QStringLiteral("kann nicht geschrieben werden"), QStringLiteral("keine gewöhnliche Datei"));
    ErwarteMeldung(2, QStringLiteral("kann nicht geschrieben werden"), QStringLiteral("keine gewöhnliche Datei"));
    EXPECT_EQ(Art(Pfad()), fall.Art);
    ErwarteNurEinstellungsdatei();
    Fenster.reset();
    ASSERT_TRUE(QFile::remove(Pfad()));
  }
  // The devices are still devices (as root a save could replace them).
  EXPECT_EQ(Art(QStringLiteral("/dev/zero")), mode_t{S_IFCHR});
  EXPECT_EQ(Art(QStringLiteral("/dev/urandom")), mode_t{S_IFCHR});
}

TEST_F(Grenzen, SonderdateiOderRiesigeDateiAlsSprachdatei) {
  auto faelle = Sonderdateien();
  faelle.push_back({"500 MiB",
                    [](const QByteArray& pfad) {
                      QFile datei(QFile::decodeName(pfad));
                      return datei.open(QIODevice::WriteOnly) && datei.resize(500 * MiB);  // sparse: fast
                    },
                    S_IFREG});
  for (const TSonderdatei& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    const QString sprache = Pfad(QStringLiteral("lang.txt"));
    ASSERT_TRUE(fall.Anlegen(QFile::encodeName(sprache)));
    Erzeuge();
    // Read as if empty: no message, every text its default, the caption with the default language.
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Fenster->windowTitle(), QStringLiteral("Kavento (Version 9) - Deutsch"));
    EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaet")), QStringLiteral("Stadionkapazität"));
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzGeplant"))->itemText(0), QStringLiteral("0 - Keiner"));
    EXPECT_TRUE(Fenster->isVisible());
    EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
    EXPECT_EQ(Art(sprache), fall.Art);
    Fenster.reset();
    ASSERT_TRUE(QFile::remove(sprache));
    ASSERT_TRUE(QFile::remove(Pfad()));
  }
}

// 500 MiB (sparse, so the test stays fast): refused as too large; the save at close keeps it as
// settings.ini.bak and never overwrites an earlier kept file.
TEST_F(Grenzen, FuenfhundertMiBEinstellungsdatei) {
  const qint64 gross = 500 * MiB;
  for (const QString& bak : {QStringLiteral("settings.ini.bak"), QStringLiteral("settings.ini.1.bak")}) {
    SCOPED_TRACE(bak.toStdString());
    LegeAn(QStringLiteral("settings.ini"), "[Vorher]\r\nParkplatz=2\r\n");
    ASSERT_TRUE(QFile::resize(Pfad(), gross));
    Umgebung->Meldungen.clear();
    Umgebung->Titel.clear();
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    ErwarteMeldung(0, QStringLiteral("kann nicht gelesen werden"), QStringLiteral("zu groß"));
    ErwarteAnfangszustand();
    EXPECT_EQ(QFileInfo(Pfad()).size(), gross);

    AendernUndSchliessen();
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    const QString& m = Umgebung->Meldungen[1];
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(Ordner.filePath(bak)))) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("kann nicht geschrieben werden"))) << m.toStdString();
    EXPECT_EQ(QFileInfo(Ordner.filePath(bak)).size(), gross);
    EXPECT_TRUE(Lies(QStringLiteral("settings.ini")).startsWith("[Information]\r\nVersion=9\r\n"));
    EXPECT_TRUE(Lies(QStringLiteral("settings.ini")).contains("[Vorher]\r\nParkplatz=1\r\n"));
    Fenster.reset();
  }
  EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.1.bak"),
                                      QStringLiteral("settings.ini.bak")}));
}

// ---------------------------------------------------------------------------------------------
// Writes that fail in the operating system

// Under "ulimit -f" every write-back and save fails part-way: settings.ini keeps its bytes, each
// failure is reported, no temporary file stays behind, the window closes all the same.
TEST_F(Grenzen, DateigroessengrenzeLaesstEinstellungsdateiUnveraendert) {
  const QByteArray alt = AlteDatei();
  for (const rlim_t grenze : {rlim_t{0}, rlim_t{1}, rlim_t{100}, static_cast<rlim_t>(alt.size() - 40)}) {
    SCOPED_TRACE(grenze);
    LegeAn(QStringLiteral("settings.ini"), alt);
    kind::MitDateigroesse(grenze, [&] {
      Erzeuge();
      ASSERT_EQ(Umgebung->Meldungen.size(), 1);
      ErwarteMeldung(0, QStringLiteral("kann nicht erstellt werden"), Lokal(EFBIG));
      // The loaded values are shown all the same.
      EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
      EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->text(), QStringLiteral("27"));
      Speichern();
      AendernUndSchliessen();
      ASSERT_EQ(Umgebung->Meldungen.size(), 3);
      ErwarteMeldung(1, QStringLiteral("kann nicht geschrieben werden"), Lokal(EFBIG));
      ErwarteMeldung(2, QStringLiteral("kann nicht geschrieben werden"), Lokal(EFBIG));
      EXPECT_EQ(Lies(QStringLiteral("settings.ini")), alt);
      ErwarteNurEinstellungsdatei();
    });
  }
  // First start: no settings.ini comes into being, not even an empty one.
  ASSERT_TRUE(QFile::remove(Pfad()));
  kind::MitDateigroesse(0, [&] {
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    ErwarteMeldung(0, QStringLiteral("kann nicht geschrieben werden"), Lokal(EFBIG));
    EXPECT_TRUE(Eintraege().isEmpty()) << Eintraege().join(QLatin1Char(' ')).toStdString();
  });
}

// A full file system (a small tmpfs, filled up): the same.
TEST_F(Grenzen, VollesDateisystemLaesstEinstellungsdateiUnveraendert) {
  const QByteArray alt = AlteDatei();
  const bool lief = kind::AufKleinemDateisystem(Ordner.path(), "64k", [&] {
    LegeAn(QStringLiteral("settings.ini"), alt);
    {
      QFile fueller(Ordner.filePath(QStringLiteral("fueller")));
      ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray block(4096, 'f');
      while (fueller.write(block) == block.size()) {
      }
    }
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    ErwarteMeldung(0, QStringLiteral("kann nicht erstellt werden"), Lokal(ENOSPC));
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
    AendernUndSchliessen();
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    ErwarteMeldung(1, QStringLiteral("kann nicht geschrieben werden"), Lokal(ENOSPC));
    EXPECT_EQ(Lies(QStringLiteral("settings.ini")), alt);
    EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("fueller"), QStringLiteral("settings.ini")}));
  });
  if (!lief) GTEST_SKIP() << "no tmpfs can be mounted here (needs root or user namespaces)";
}

// Too little memory for the file: reported, never an abort. Where the reading still fits into
// memory freed earlier, the allocation fails while the value is set; the write-back then keeps
// the file whole.
TEST_F(Grenzen, ZuWenigSpeicherBeimLaden) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the process on a failed allocation instead of reporting it";
#endif
  const QByteArray alt = "[Vorher]\r\nParkplatz=2\r\nZuschauer=" + QByteArray(48 * MiB, '7') + "\r\n";
  LegeAn(QStringLiteral("settings.ini"), alt);
  Erzeuge(false);
  kind::MitSpeichergrenze(16 * MiB, [&] {
    Fenster->show();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    const QString& m = Umgebung->Meldungen[0];
    EXPECT_TRUE(m.contains(Pfad())) << m.toStdString();
    EXPECT_TRUE(m.contains(Lokal(ENOMEM))) << m.toStdString();
    EXPECT_TRUE(Fenster->isVisible());
    EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
  });
  const QByteArray jetzt = Lies(QStringLiteral("settings.ini"));
  EXPECT_TRUE(jetzt == alt || jetzt == alt + "\r\n");
}

// Memory enough for the file, not for its value as text: the load reads it but cannot apply it,
// and its write-back keeps the file aside. One failure, one line in the box: what failed, why, and
// where the file is kept.
TEST_F(Grenzen, ZuWenigSpeicherFuerEinenWertEineZeile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the process on a failed allocation instead of reporting it";
#endif
  const qint64 wert = 40 * MiB;
  const QByteArray alt = "[Vorher]\r\nParkplatz=2\r\nZuschauer=" + QByteArray(wert, '7') + "\r\n";
  LegeAn(QStringLiteral("settings.ini"), alt);
  Erzeuge(false);
  // The file's bytes fit, the value's two bytes per character do not.
  kind::MitSpeichergrenze(static_cast<rlim_t>(wert + 24 * MiB), [&] {
    Fenster->show();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    EXPECT_EQ(Umgebung->Meldungen[0], QStringLiteral("Die bisherige Einstellungsdatei „") + Pfad() +
                                          QStringLiteral("“ konnte nicht geladen werden: ") + Lokal(ENOMEM) +
                                          QStringLiteral("; sie bleibt als „") +
                                          Pfad(QStringLiteral("settings.ini.bak")) + QStringLiteral("“ erhalten."));
    EXPECT_TRUE(Fenster->isVisible());
    EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
  });
  EXPECT_EQ(Lies(QStringLiteral("settings.ini.bak")), alt);
  EXPECT_EQ(Lies(QStringLiteral("settings.ini")), alt + "\r\n");  // written back as it was read
}

// ---------------------------------------------------------------------------------------------
// Links and folders

// A link is followed: its target is read and replaced, the link stays, nothing is left beside it.
TEST_F(Grenzen, LinkAufGewoehnlicheDateiErsetztDasZiel) {
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("anderswo")));
  LegeAn(QStringLiteral("anderswo/echt.ini"), AlteDatei());
  ASSERT_EQ(::symlink("anderswo/echt.ini", QFile::encodeName(Pfad()).constData()), 0);
  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
  EXPECT_FALSE(Lies(QStringLiteral("anderswo/echt.ini")).contains("; von Hand"));
  AendernUndSchliessen();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  EXPECT_TRUE(Lies(QStringLiteral("anderswo/echt.ini")).contains("[Vorher]\r\nParkplatz=1\r\n"));
  EXPECT_EQ(Art(Pfad()), mode_t{S_IFLNK});
  EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("anderswo"), QStringLiteral("settings.ini")}));
  EXPECT_EQ(Eintraege(Ordner.filePath(QStringLiteral("anderswo"))), QStringList{QStringLiteral("echt.ini")});
}

// A link that leads nowhere: reported at start and at every save; no file appears at its target,
// neither in an existing folder nor in a missing one.
TEST_F(Grenzen, LinkInsLeereErzeugtNirgendsEineDatei) {
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("anderswo")));
  for (const char* ziel : {"anderswo/settings.ini", "fehlt/settings.ini"}) {
    SCOPED_TRACE(ziel);
    ASSERT_EQ(::symlink(ziel, QFile::encodeName(Pfad()).constData()), 0);
    Umgebung->Meldungen.clear();
    Umgebung->Titel.clear();
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    ErwarteMeldung(0, QStringLiteral("kann nicht gelesen werden"), QStringLiteral("keine vorhandene Datei"));
    ErwarteAnfangszustand();
    AendernUndSchliessen();
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    ErwarteMeldung(1, QStringLiteral("kann nicht geschrieben werden"), QStringLiteral("keine vorhandene Datei"));
    EXPECT_EQ(Art(Pfad()), mode_t{S_IFLNK});
    EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("anderswo"), QStringLiteral("settings.ini")}));
    EXPECT_TRUE(Eintraege(Ordner.filePath(QStringLiteral("anderswo"))).isEmpty());
    Fenster.reset();
    ASSERT_TRUE(QFile::remove(Pfad()));
  }
}

}  // namespace
