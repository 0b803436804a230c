// settings.ini on Windows, at the system's own boundary: the read-only attribute, a file another
// program holds open, a working folder whose name lies outside every code page, and the
// replacement of an existing file. Each failure leaves the file byte for byte and nothing beside it.

#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <optional>
#include <string>

#include "IniBytes.h"
#include "KaventoTest.h"
#include "persistence/DateiLesen.h"

namespace {

class WindowsDateien : public KaventoTest {
protected:
  std::wstring Breit(const QString& name) const {
    return QDir::toNativeSeparators(Ordner.filePath(name)).toStdWString();
  }
  // A complete file as a save writes it, with the parking lot of the current column.
  void ErwarteGespeichert(const QString& name, int parkplatz) const {
    const QByteArray bytes = Lies(name);
    EXPECT_TRUE(bytes.startsWith("[Information]\r\nVersion=9\r\n")) << Zeige(bytes);
    EXPECT_TRUE(bytes.contains("[Vorher]\r\nParkplatz=" + QByteArray::number(parkplatz) + "\r\n")) << Zeige(bytes);
    EXPECT_TRUE(bytes.contains("\r\n[Einstellungen]\r\n")) << Zeige(bytes);
  }
  void ErwarteMeldung(int nummer, const char* teil1, const char* teil2) const {
    ASSERT_GT(Umgebung->Meldungen.size(), nummer);
    const QString& meldung = Umgebung->Meldungen[nummer];
    EXPECT_TRUE(meldung.contains(QString::fromUtf8(teil1))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QString::fromUtf8(teil2))) << meldung.toStdString();
  }
};

// Opens the file as an editor or a sync client does: others may read it, nobody may write,
// rename or delete it while it is open.
class TFremderGriff {
public:
  TFremderGriff(const std::wstring& pfad, DWORD teilen)
      : H(::CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE, teilen, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~TFremderGriff() {
    if (Offen()) ::CloseHandle(H);
  }
  TFremderGriff(const TFremderGriff&) = delete;
  TFremderGriff& operator=(const TFremderGriff&) = delete;
  bool Offen() const { return H != INVALID_HANDLE_VALUE; }

private:
  const HANDLE H;
};

const QByteArray Alt = "; alt\r\n[Vorher]\r\nParkplatz=2\r\n";

}  // namespace

TEST_F(WindowsDateien, SchreibgeschuetzteDateiBleibtUnveraendert) {
  LegeAn(QStringLiteral("settings.ini"), Alt);
  const std::wstring pfad = Breit(QStringLiteral("settings.ini"));
  ASSERT_TRUE(::SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_READONLY));

  Erzeuge();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
  ErwarteMeldung(0, "kann nicht erstellt werden", "schreibgeschützt");
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
  EXPECT_TRUE(Fenster->close());
  ErwarteMeldung(1, "kann nicht geschrieben werden", "schreibgeschützt");

  EXPECT_EQ(Lies(QStringLiteral("settings.ini")), Alt);
  EXPECT_EQ(::GetFileAttributesW(pfad.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
  ErwarteNurEinstellungsdatei();
}

// Held open with reading shared: the load reads it, every save is refused with a clear reason;
// once the other program lets go, the next save goes through.
TEST_F(WindowsDateien, VonAnderemProgrammGeoeffnetLesbar) {
  LegeAn(QStringLiteral("settings.ini"), Alt);
  {
    const TFremderGriff editor(Breit(QStringLiteral("settings.ini")), FILE_SHARE_READ);
    ASSERT_TRUE(editor.Offen());
    Erzeuge();
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
    ErwarteMeldung(0, "kann nicht erstellt werden", "von einem anderen Programm geöffnet");
    Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
    QTest::mouseClick(Finde<QWidget>(QStringLiteral("ToolButton_Speichern")), Qt::LeftButton);
    ErwarteMeldung(1, "kann nicht geschrieben werden", "von einem anderen Programm geöffnet");
    EXPECT_EQ(Lies(QStringLiteral("settings.ini")), Alt);
    ErwarteNurEinstellungsdatei();
  }
  EXPECT_TRUE(Fenster->close());
  EXPECT_EQ(Umgebung->Meldungen.size(), 2);
  ErwarteGespeichert(QStringLiteral("settings.ini"), 1);
  ErwarteNurEinstellungsdatei();
}

// Held open without any sharing: not even the load can read it. The save may neither replace nor
// move it aside; the file stays as it was.
TEST_F(WindowsDateien, VonAnderemProgrammGesperrt) {
  LegeAn(QStringLiteral("settings.ini"), Alt);
  {
    const TFremderGriff sperre(Breit(QStringLiteral("settings.ini")), 0);
    ASSERT_TRUE(sperre.Offen());
    Erzeuge();
    ErwarteMeldung(0, "kann nicht gelesen werden", "von einem anderen Programm geöffnet");
    EXPECT_TRUE(Fenster->close());
    ErwarteMeldung(1, "kann nicht geschrieben werden", "von einem anderen Programm geöffnet");
  }
  EXPECT_EQ(Lies(QStringLiteral("settings.ini")), Alt);
  ErwarteNurEinstellungsdatei();
}

// A folder name outside every ANSI code page: files are found and written through the
// wide-character API, under exactly that name.
TEST_F(WindowsDateien, OrdnerMitNamenAusserhalbDerCodepage) {
  const QString name = QString::fromUtf8("Stadion Ω ü 日本");
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(name));
  const QString ordner = Ordner.filePath(name);
  LegeAn(name + QStringLiteral("/lang.txt"), "[Information]\r\nLanguage=Test\r\n");
  LegeAn(name + QStringLiteral("/settings.ini"), Alt);
  ASSERT_TRUE(QDir::setCurrent(ordner));

  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Fenster->Zustand().Einstellungsdatei,
            QDir::toNativeSeparators(QDir(ordner).absoluteFilePath(QStringLiteral("settings.ini"))));
  EXPECT_TRUE(Fenster->windowTitle().endsWith(QStringLiteral(" - Test"))) << Fenster->windowTitle().toStdString();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 3);
  EXPECT_TRUE(Fenster->close());
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());

  ErwarteGespeichert(name + QStringLiteral("/settings.ini"), 3);
  EXPECT_EQ(QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            (QStringList{QStringLiteral("lang.txt"), QStringLiteral("settings.ini")}));
}

// The replaced file is an ordinary one: not hidden like the temporary file it was, not read-only.
TEST_F(WindowsDateien, ErsetzteDateiIstGewoehnlichUndAllein) {
  LegeAn(QStringLiteral("settings.ini"), Alt);
  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
  EXPECT_TRUE(Fenster->close());

  ErwarteGespeichert(QStringLiteral("settings.ini"), 1);
  const DWORD attribute = ::GetFileAttributesW(Breit(QStringLiteral("settings.ini")).c_str());
  ASSERT_NE(attribute, INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(attribute & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_TEMPORARY), DWORD{0});
  ErwarteNurEinstellungsdatei();
}

// The working folder is held while the window is open: neither deleted nor renamed (as by
// Explorer or another program), even after the process's current folder moved elsewhere; the
// save goes where the load read.
TEST_F(WindowsDateien, ArbeitsordnerBleibtWoErIst) {
  const QString ordner = Ordner.filePath(QStringLiteral("spiel"));
  ASSERT_TRUE(QDir().mkdir(ordner));
  ASSERT_TRUE(QDir::setCurrent(ordner));
  Erzeuge();
  ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
  ASSERT_TRUE(QFile::remove(ordner + QStringLiteral("/settings.ini")));
  const std::wstring breit = Breit(QStringLiteral("spiel"));
  EXPECT_FALSE(::RemoveDirectoryW(breit.c_str()));
  EXPECT_EQ(::GetLastError(), DWORD{ERROR_SHARING_VIOLATION});
  EXPECT_FALSE(::MoveFileExW(breit.c_str(), Breit(QStringLiteral("anders")).c_str(), 0));
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
  EXPECT_TRUE(Fenster->close());
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  ErwarteGespeichert(QStringLiteral("spiel/settings.ini"), 1);
  Fenster.reset();
  // Let go with the window: now the folder can go.
  ASSERT_TRUE(QFile::remove(ordner + QStringLiteral("/settings.ini")));
  EXPECT_TRUE(::RemoveDirectoryW(breit.c_str()));
}

// Hidden temporary files that a killed save left are removed at the next start, under the fixed
// names only; one that another instance still writes (open without sharing), a folder, and names
// outside those stay.
TEST_F(WindowsDateien, ResteGetoeteterSpeicherungenVerschwinden) {
  for (const char* name :
       {".settings.ini.kavento0.tmp", ".settings.ini.kavento1.tmp", ".settings.ini.k3x9.tmp", ".settings.ini.tmp"}) {
    LegeAn(QString::fromLatin1(name), "x");
    ASSERT_TRUE(::SetFileAttributesW(Breit(QString::fromLatin1(name)).c_str(), FILE_ATTRIBUTE_HIDDEN));
  }
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral(".settings.ini.kavento2.tmp")));
  const TFremderGriff andereInstanz(Breit(QStringLiteral(".settings.ini.kavento1.tmp")), 0);
  ASSERT_TRUE(andereInstanz.Offen());

  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  QStringList reste = Eintraege();
  reste.sort(Qt::CaseSensitive);
  EXPECT_EQ(reste, (QStringList{QStringLiteral(".settings.ini.k3x9.tmp"), QStringLiteral(".settings.ini.kavento1.tmp"),
                                QStringLiteral(".settings.ini.kavento2.tmp"), QStringLiteral(".settings.ini.tmp"),
                                QStringLiteral("settings.ini")}));
}

// A save killed after moving the old file aside leaves no settings.ini but the complete new file
// as settings.ini.new: the next start puts it in place and shows it. An empty one and one that
// another program holds open are left alone, and that start shows the first state.
TEST_F(WindowsDateien, GetoeteteSpeicherungWirdVollendet) {
  LegeAn(QStringLiteral("settings.ini.bak"), Alt);
  LegeAn(QStringLiteral("settings.ini.new"), "[Vorher]\r\nParkplatz=3\r\n");
  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 3);
  Fenster.reset();
  EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
  EXPECT_EQ(Lies(QStringLiteral("settings.ini.bak")), Alt);

  for (const bool leer : {true, false}) {
    SCOPED_TRACE(leer ? "empty" : "held by another program");
    ASSERT_TRUE(QFile::remove(Ordner.filePath(QStringLiteral("settings.ini"))));
    const QByteArray inhalt = leer ? QByteArray() : QByteArray("[Vorher]\r\nParkplatz=3\r\n");
    LegeAn(QStringLiteral("settings.ini.new"), inhalt);
    std::unique_ptr<TFremderGriff> anderes;
    if (!leer) {
      anderes = std::make_unique<TFremderGriff>(Breit(QStringLiteral("settings.ini.new")), FILE_SHARE_READ);
      ASSERT_TRUE(anderes->Offen());
    }
    Erzeuge();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 0);
    Fenster.reset();
    EXPECT_EQ(Lies(QStringLiteral("settings.ini.new")), inhalt);
  }
}

// Every fixed name of a temporary file is taken (here by folders, which no clean-up removes): the
// load's write-back and the close are refused with a message that names them, and nothing else
// is written.
TEST_F(WindowsDateien, AlleTempNamenBelegtVerweigertDasSpeichern) {
  LegeAn(QStringLiteral("settings.ini"), Alt);
  for (int nummer = 0; nummer < 8; ++nummer) {
    ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral(".settings.ini.kavento%1.tmp").arg(nummer)));
  }
  const QStringList vorher = Eintraege();
  Erzeuge();
  const QString namen =
      Pfad(QStringLiteral(".settings.ini.kavento0.tmp")) + QStringLiteral(" … .settings.ini.kavento7.tmp");
  ErwarteMeldung(0, "kann nicht erstellt werden", namen.toUtf8().constData());
  EXPECT_TRUE(Fenster->close());
  ErwarteMeldung(1, "kann nicht geschrieben werden", namen.toUtf8().constData());
  EXPECT_EQ(Lies(QStringLiteral("settings.ini")), Alt);
  EXPECT_EQ(Eintraege(), vorher);
}

// The file's own bytes, which the load's write-back need not write: the start still says what
// would refuse a save, in the words the replace uses for a file it would change (above), and the
// file keeps its bytes, its time and its file index. Read-only, held by another program, every
// temporary name taken.
TEST_F(WindowsDateien, GleicheBytesMeldenWasDasErsetzenVerweigert) {
  const std::wstring pfad = Breit(QStringLiteral("settings.ini"));
  const QString namen =
      Pfad(QStringLiteral(".settings.ini.kavento0.tmp")) + QStringLiteral(" … .settings.ini.kavento7.tmp");
  for (int fall = 0; fall < 3; ++fall) {
    SCOPED_TRACE(fall);
    Umgebung->Meldungen.clear();
    LegeAn(QStringLiteral("settings.ini"), Anfangsdatei());
    std::unique_ptr<TFremderGriff> editor;
    if (fall == 0) ASSERT_TRUE(::SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_READONLY));
    if (fall == 1) {
      editor = std::make_unique<TFremderGriff>(pfad, FILE_SHARE_READ);
      ASSERT_TRUE(editor->Offen());
    }
    for (int nummer = 0; fall == 2 && nummer < 8; ++nummer) {
      ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral(".settings.ini.kavento%1.tmp").arg(nummer)));
    }
    const QStringList vorher = Eintraege();
    const std::optional<TDateiLesen::TKennung> kennung = TDateiLesen::Lesen(Pfad()).Kennung;
    ASSERT_TRUE(kennung.has_value());
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    const char* grund[] = {"schreibgeschützt", "von einem anderen Programm geöffnet", nullptr};
    const QByteArray belegt = namen.toUtf8();
    ErwarteMeldung(0, "kann nicht erstellt werden", fall == 2 ? belegt.constData() : grund[fall]);
    Fenster.reset();
    editor.reset();
    EXPECT_EQ(Lies(QStringLiteral("settings.ini")), Anfangsdatei());
    EXPECT_EQ(TDateiLesen::Lesen(Pfad()).Kennung, kennung);
    EXPECT_EQ(Eintraege(), vorher);
    ASSERT_TRUE(::SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_NORMAL));
    for (int nummer = 0; fall == 2 && nummer < 8; ++nummer) {
      ASSERT_TRUE(QDir(Ordner.path()).rmdir(QStringLiteral(".settings.ini.kavento%1.tmp").arg(nummer)));
    }
  }
}
