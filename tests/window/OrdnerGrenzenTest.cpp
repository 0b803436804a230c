// The real window in hostile or odd working folders: a link to a file it may not read, a folder
// name that is not UTF-8, a path longer than the system's limit, a file just under the size
// limit, and a rename that fails after the old file was kept aside. The program stays in the
// folder it started in, writes nothing through a link it may not follow, and never leaves less
// than the old file. What needs no window is in tests/persistence/DateiGrenzenTest.cpp.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <string>
#include <vector>

#include "Grenzen.h"
#include "Kindprozess.h"

namespace {

using OrdnerGrenzen = Grenzen;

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
