// settings.ini as an editor may save it: Notepad writes UTF-8 (with or without a byte-order mark)
// or UTF-16 LE or BE, Linux editors UTF-8 with LF. Each loads the same plan as the Windows-1252 file
// Kavento writes, and the load writes it back in Windows-1252 with CR LF. A file in which the load
// finds none of the file's sections (another encoding, another program's file, bytes cut short or
// random) is neither applied nor written over, and the next save keeps it aside.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "EinfachesFormular.h"
#include "FremdeDateien.h"
#include "IniBytes.h"
#include "i18n/Meldungen.h"
#include "i18n/Windows1252.h"
#include "persistence/Einstellungen.h"
#include "persistence/Ordner.h"

namespace {

// A plan in every one of the six stands spelled with "ü", with a note of the player's own that
// holds characters of the code page's range 80-9F, and a comment; as text, lines ended CR LF.
QString Plan() {
  const char* const zeilen[] = {"; mein Plan",
                                "[Information]",
                                "Version=9",
                                "[Vorher]",
                                "Nord-Tribüne=1",
                                "Ost-Tribüne=2",
                                "Süd-Ost-Kurve=3",
                                "Süd-Tribüne=1",
                                "Süd-West-Kurve=2",
                                "West-Tribüne=3",
                                "Zuschauer=4711",
                                "[Nachher]",
                                "Nord-Tribüne=3",
                                "Ost-Tribüne=3",
                                "Süd-Ost-Kurve=2",
                                "Süd-Tribüne=4",
                                "Süd-West-Kurve=1",
                                "West-Tribüne=2",
                                "Notiz=Plan für 2027 – 5 € · Šalke",
                                "[Einstellungen]",
                                "Stars=1",
                                "Zuschauerzahl=3"};
  QString text;
  for (const char* zeile : zeilen) text += QString::fromUtf8(zeile) + QStringLiteral("\r\n");
  return text;
}

QByteArray Windows1252(const QString& text) {
  const std::string bytes = Utf8NachWin1252(text.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

struct TGeladen {
  TEinfachesFormular Formular;
  QByteArray Danach;  // the file after the load
  QStringList Ordner;
};

TGeladen Lade(const QByteArray& bytes) {
  TGeladen g;
  QTemporaryDir ordner;
  EXPECT_TRUE(ordner.isValid());
  const QString pfad = ordner.filePath(QStringLiteral("settings.ini"));
  QFile datei(pfad);
  EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
  EXPECT_EQ(datei.write(bytes), bytes.size());
  datei.close();
  TEinstellungen::Laden(g.Formular, pfad);
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
  g.Danach = datei.readAll();
  g.Ordner = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  return g;
}

}  // namespace

TEST(Kodierung, JedeKodierungLaedtDenselbenPlanUndWirdWindows1252) {
  const TGeladen windows = Lade(Windows1252(Plan()));
  ASSERT_TRUE(windows.Formular.Fehler.isEmpty()) << windows.Formular.Fehler.join('\n').toStdString();
  // The umlaut stands were read: none of them is 0.
  for (const char* spalte : {"Aktuell", "Geplant"}) {
    for (const int stand : {2, 4, 5, 6, 7, 8}) {
      const QString name = QStringLiteral("ComboBox_Stadion%1%2").arg(QLatin1String(spalte)).arg(stand);
      EXPECT_NE(windows.Formular.Auswahl(name), 0) << name.toStdString();
    }
  }
  EXPECT_EQ(windows.Formular.Text(QStringLiteral("LabeledEdit_ZuschauerAktuell")), QStringLiteral("4711"));
  EXPECT_TRUE(windows.Danach.contains(Windows1252(QStringLiteral("\r\nNotiz=Plan für 2027 – 5 € · Šalke\r\n"))))
      << Zeige(windows.Danach);

  const QString text = Plan();
  struct TFall {
    const char* Name;
    QByteArray Bytes;
  };
  const std::vector<TFall> faelle = {
      {"UTF-8 (Notepad)", text.toUtf8()},
      {"UTF-8 mit BOM (Notepad bis Windows 10 1903)", "\xEF\xBB\xBF" + text.toUtf8()},
      {"UTF-8 mit LF (Linux)", text.toUtf8().replace("\r\n", "\n")},
      {"UTF-16 LE (Notepads \"Unicode\")", Unicode(text, 2, false)},
      {"UTF-16 BE (Notepads \"Unicode big endian\")", Unicode(text, 2, true)},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    const TGeladen g = Lade(f.Bytes);
    EXPECT_TRUE(g.Formular.Fehler.isEmpty()) << g.Formular.Fehler.join('\n').toStdString();
    EXPECT_TRUE(g.Formular.GleicherZustand(windows.Formular));
    EXPECT_EQ(Zeige(g.Danach), Zeige(windows.Danach));
    EXPECT_EQ(g.Ordner, QStringList{QStringLiteral("settings.ini")});
  }
}

// A Windows-1252 file that only its dropped lines kept from being valid UTF-8: its value "Ã¤"
// stays those two bytes through every later load, and the file stays as the first load wrote it.
TEST(Kodierung, WindowsDateiWieUtf8BleibtBeimZweitenLaden) {
  const QByteArray datei = QByteArray("o\xBB\xBF\r\n[Information]\r\nVersion=9\r\n[Vorher]\r\nNotiz=\xC3\xA4\r\n");
  const TGeladen erste = Lade(datei);
  EXPECT_TRUE(erste.Formular.Fehler.isEmpty());
  EXPECT_TRUE(erste.Danach.contains("\r\nNotiz=\xC3\xA4\r\n")) << Zeige(erste.Danach);
  const TGeladen zweite = Lade(erste.Danach);
  EXPECT_EQ(Zeige(zweite.Danach), Zeige(erste.Danach));
}

// ---------------------------------------------------------------------------------------------
// Files that are no settings file

namespace {

class KeineEinstellungsdatei : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Verzeichnis.isValid()); }
  QString Pfad(const char* name = "settings.ini") const { return Verzeichnis.filePath(QLatin1String(name)); }
  QByteArray Lies(const char* name = "settings.ini") const {
    QFile datei(Pfad(name));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
  }
  void LegeAn(const QByteArray& bytes) const {
    QFile datei(Pfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(bytes), bytes.size());
  }
  QStringList Dateien() const {
    return QDir(Verzeichnis.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  }

  QTemporaryDir Verzeichnis;
};

}  // namespace

// Neither applied nor written back, whether loaded once or again; the save keeps the file's bytes
// as settings.ini.bak before it writes the plan, and says why in one line.
TEST_F(KeineEinstellungsdatei, WirdNichtUeberschriebenUndBeimSpeichernAufbewahrt) {
  const TOrdner ordner = TOrdner::Von(Verzeichnis.path());
  const QString grund = QString::fromStdString(Meldung(mKeineEinstellungen));
  for (const TFremdeDatei& f : FremdeDateien(Plan())) {
    SCOPED_TRACE(f.Name);
    LegeAn(f.Bytes);
    TEinstellungen einstellungen(ordner);
    TEinfachesFormular formular;
    for (int laden = 1; laden <= 2; ++laden) {
      einstellungen.Laden(formular);
      ASSERT_EQ(formular.Fehler.size(), laden);
      EXPECT_EQ(formular.Fehler.back(), QStringLiteral("Die Einstellungsdatei „") + einstellungen.Pfad() +
                                            QStringLiteral("“ kann nicht geladen werden: ") + grund);
      EXPECT_EQ(Lies(), f.Bytes) << Zeige(Lies());
      EXPECT_EQ(Dateien(), QStringList{QStringLiteral("settings.ini")});
    }
    // No control was set; the guard was held and released, and the recalculation ran.
    EXPECT_TRUE(formular.GleicherZustand(TEinfachesFormular()));
    const QStringList einmal{QStringLiteral("Sperre an"), QStringLiteral("Sperre aus"), QStringLiteral("Neuberechnen"),
                             QStringLiteral("Fehler")};
    EXPECT_EQ(formular.Protokoll, einmal + einmal);

    formular.SetzeAuswahl(QStringLiteral("ComboBox_ParkplatzAktuell"), 3);
    EXPECT_TRUE(einstellungen.Speichern(formular));
    ASSERT_EQ(formular.Fehler.size(), 3);
    EXPECT_EQ(formular.Fehler.back(),
              QStringLiteral("Die bisherige Einstellungsdatei „") + einstellungen.Pfad() +
                  QStringLiteral("“ konnte nicht geladen werden: ") + grund + QStringLiteral("; sie bleibt als „") +
                  QDir::toNativeSeparators(einstellungen.Pfad()) + QStringLiteral(".bak“ erhalten."));
    EXPECT_EQ(Lies("settings.ini.bak"), f.Bytes) << Zeige(Lies("settings.ini.bak"));
    EXPECT_EQ(Zeige(Lies()), Zeige(TEinstellungen::Inhalt(formular)));

    // What was saved loads, and the next save keeps nothing more.
    TEinfachesFormular danach;
    einstellungen.Laden(danach);
    EXPECT_TRUE(danach.Fehler.isEmpty()) << danach.Fehler.join(u'\n').toStdString();
    EXPECT_EQ(danach.Auswahlen[QStringLiteral("ComboBox_ParkplatzAktuell")], 3);
    EXPECT_TRUE(einstellungen.Speichern(danach));
    EXPECT_EQ(Dateien(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
    ASSERT_TRUE(QFile::remove(Pfad("settings.ini.bak")));
  }
}

// What holds one of the file's sections, or nothing but comments and empty lines, loads as ever:
// in any letter case, among other programs' sections, in any encoding read.
TEST_F(KeineEinstellungsdatei, EineIhrerSektionenOderNurKommentareLaedtWieBisher) {
  struct TFall {
    const char* Name;
    QByteArray Bytes;
    QByteArray Zurueck;  // the file after the load
    bool Stars;
  };
  const QString kommentare = QStringLiteral("; mein Plan\r\n\r\n   \r\n\t; kommt später\r\n");
  const std::vector<TFall> faelle = {
      {"leer", "", "", false},
      {"nur Kommentare und Leerzeilen", Windows1252(kommentare), "", false},
      {"nur Kommentare, UTF-16 BE", Unicode(kommentare, 2, true), "", false},
      {"nur Kommentare, UTF-8", kommentare.toUtf8(), "", false},
      {"[einstellungen] klein", "[einstellungen]\nStars=1\n", "[einstellungen]\r\nStars=1\r\n\r\n", true},
      {"[NACHHER] hinter einer fremden Sektion", "x=1\r\n[ViewState]\r\nMode=\r\n[NACHHER]\r\n",
       "[ViewState]\r\nMode=\r\n\r\n[NACHHER]\r\n\r\n", false},
      {"[Vorher] ohne Zeilenende", "[Vorher]", "[Vorher]\r\n\r\n", false},
      {"[ Information ] mit Version 9", "[ Information ]\r\nVersion=9", "[Information]\r\nVersion=9\r\n\r\n", false},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    const TGeladen g = Lade(f.Bytes);
    EXPECT_TRUE(g.Formular.Fehler.isEmpty()) << g.Formular.Fehler.join(u'\n').toStdString();
    EXPECT_EQ(Zeige(g.Danach), Zeige(f.Zurueck));
    EXPECT_EQ(g.Formular.Haken(QStringLiteral("CheckBox_StarsVerwenden")), f.Stars);
    EXPECT_EQ(g.Ordner, QStringList{QStringLiteral("settings.ini")});
  }
}
