// TEinstellungen::Laden and ::Speichern on a plain form without a window: the exact bytes of a
// save, the order in which the load sets the controls, and the failures, among them writes that
// are made to fail part-way. After any failure the previous settings.ini stays byte for byte.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>

#include "EinfachesFormular.h"
#include "IniBytes.h"
#include "persistence/Einstellungen.h"

namespace {

// Yields UTF-8, which gtest can stream into a failure message; a QString has no such output of its
// own.
std::string S(const QString& text) { return text.toStdString(); }

// The plain form; a name it does not know fails the test.
class TTestFormular : public TEinfachesFormular {
public:
  TTestFormular() {
    // ADD_FAILURE is not fatal: the test is marked as failed but runs on, so several unknown names
    // show up in one run.
    BeiUnbekanntemNamen = [](const QString& name) { ADD_FAILURE() << "no control " << S(name); };
  }
};

// Writes half of the bytes and reports failure, as a full disk would.
bool HalbSchreiben(QIODevice& datei, const QByteArray& bytes) {
  // The first half really reaches the device before the failure is reported, 50 of 100 bytes for
  // example. A target written in place would thus be visibly damaged, which the tests for the
  // untouched old file depend on.
  datei.write(bytes.left(bytes.size() / 2));
  return false;
}

// gtest builds a new fixture for each test, so each one starts with an empty temporary folder and
// a form in its initial state. The folder is deleted together with the fixture.
class EinstellungenFormular : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Ordner.isValid()); }

  // WriteOnly truncates, so a second call within a test replaces the earlier file completely. The
  // destructor of the QFile closes and flushes it before the caller goes on to load. An ASSERT in
  // here leaves just this helper, not the test that called it.
  void LegeAn(const QByteArray& inhalt) {
    QFile datei(Pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
  }
  // A missing file and an empty one both give an empty array. Tests that care about the difference
  // ask QFileInfo::exists as well.
  QByteArray Lies() const {
    QFile datei(Pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
  void ErwarteDatei(const QByteArray& erwartet) const { EXPECT_EQ(Zeige(Lies()), Zeige(erwartet)); }
  // Nothing but settings.ini in the folder: no temporary file was left behind.
  QStringList Inhalt() const {
    // Hidden belongs in the filter because a leftover whose name starts with a dot would otherwise
    // go unnoticed on Unix. QDir sorts by name by default, so settings.ini comes before
    // settings.ini.bak in the comparisons.
    return QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // Looks for the path and for a UTF-8 fragment that identifies the kind of failure. The rest of
  // the text stays open, so a reason given by the system may vary.
  void ErwarteMeldung(const QString& text, const char* art) const {
    EXPECT_TRUE(text.contains(Pfad)) << S(text);
    EXPECT_TRUE(text.contains(QString::fromUtf8(art))) << S(text);
  }

  QTemporaryDir Ordner;
  // Initialised from Ordner, so it must stay declared after it: members are constructed in the
  // order of their declaration.
  const QString Pfad = Ordner.filePath(QStringLiteral("settings.ini"));
  TTestFormular Formular;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Save

TEST_F(EinstellungenFormular, InhaltDesAnfangszustands) {
  EXPECT_EQ(Zeige(TEinstellungen::Inhalt(Formular)), Zeige(Anfangsdatei()));
  // Collecting the content only reads the form; a control set on the way would have left an entry
  // here.
  EXPECT_TRUE(Formular.Protokoll.isEmpty());
}

// The expected 43 keys are the version, 19 keys for each of the two columns and 4 general
// settings: 1 + 19 + 19 + 4. Fields that are not set here keep their initial value and appear with
// it, such as Parkplatz=0 under [Nachher].
TEST_F(EinstellungenFormular, SpeichernSchreibtAlle43SchluesselInTabellenfolge) {
  Formular.Auswahlen[QStringLiteral("ComboBox_ParkplatzAktuell")] = 3;
  Formular.Auswahlen[QStringLiteral("ComboBox_NahverkehrAktuell")] = -1;  // no selection
  // Each of the nine boxes gets its own number, so two swapped rows of the table would show: box 1
  // must come out as Nord-West-Kurve=1 and box 9 as Rasen=9.
  for (int i = 1; i <= 9; ++i) Formular.Auswahlen[QStringLiteral("ComboBox_StadionAktuell%1").arg(i)] = i;
  Formular.Auswahlen[QStringLiteral("ComboBox_GastronomieAktuell")] = 2;
  Formular.Haken_[QStringLiteral("CheckBox_BernabeuAktuell")] = true;
  // The edits are saved as text, not as numbers: the leading zeros survive.
  Formular.Texte[QStringLiteral("LabeledEdit_EintrittAktuell")] = QStringLiteral("007");
  // An empty edit still writes its key, as "Zuschauer=" with nothing behind it.
  Formular.Texte[QStringLiteral("LabeledEdit_ZuschauerAktuell")] = QString();
  for (int i = 1; i <= 4; ++i) Formular.Auswahlen[QStringLiteral("ComboBox_DekorationAktuell%1").arg(i)] = 10 + i;
  Formular.Auswahlen[QStringLiteral("ComboBox_StadionGeplant9")] = -1;
  Formular.Texte[QStringLiteral("LabeledEdit_EintrittGeplant")] = QStringLiteral("123");
  // One more than a signed 32-bit integer can hold; a detour through int would change it.
  Formular.Texte[QStringLiteral("LabeledEdit_ZuschauerGeplant")] = QStringLiteral("2147483648");
  Formular.Auswahlen[QStringLiteral("ComboBox_DekorationGeplant4")] = 14;
  Formular.Haken_[QStringLiteral("CheckBox_StarsVerwenden")] = true;
  Formular.Position = 11;
  // x is the left edge and y the top edge, but the file lists the top first: Oben=3000, then
  // Links=-20. Neither a negative nor a large position is clamped.
  Formular.Fenster = QPoint(-20, 3000);

  // clang-format off
  const QByteArray erwartet =
      Ini({"[Information]", "Version=9", "",
           "[Vorher]", "Parkplatz=3", "Nahverkehr=-1", "Nord-West-Kurve=1", "Nord-Tribüne=2", "Nord-Ost-Kurve=3",
           "Ost-Tribüne=4", "Süd-Ost-Kurve=5", "Süd-Tribüne=6", "Süd-West-Kurve=7", "West-Tribüne=8", "Rasen=9",
           "Bernabeu=1", "Gastronomie=2", "Eintritt=007", "Zuschauer=", "Deko1=11", "Deko2=12", "Deko3=13", "Deko4=14",
           "",
           "[Nachher]", "Parkplatz=0", "Nahverkehr=0", "Nord-West-Kurve=0", "Nord-Tribüne=0", "Nord-Ost-Kurve=0",
           "Ost-Tribüne=0", "Süd-Ost-Kurve=0", "Süd-Tribüne=0", "Süd-West-Kurve=0", "West-Tribüne=0", "Rasen=-1",
           "Bernabeu=0", "Gastronomie=0", "Eintritt=123", "Zuschauer=2147483648", "Deko1=0", "Deko2=0", "Deko3=0",
           "Deko4=14", "",
           "[Einstellungen]", "Stars=1", "Zuschauerzahl=11", "Oben=3000", "Links=-20", ""});
  // clang-format on
  EXPECT_EQ(Zeige(TEinstellungen::Inhalt(Formular)), Zeige(erwartet));

  // An existing file, whatever it holds, is replaced as a whole.
  LegeAn(Ini({"[Vorher]", "Parks=3", "Fremd=1", "[Andere]", "x=y"}));
  EXPECT_TRUE(TEinstellungen::Speichern(Formular, Pfad));
  ErwarteDatei(erwartet);
  // Counting '=' counts the keys, since no value in this file contains one.
  EXPECT_EQ(Lies().count('='), 43);
  EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("settings.ini")});
  // The save neither touches the guard nor recalculates, and reports nothing.
  EXPECT_TRUE(Formular.Protokoll.isEmpty()) << S(Formular.Protokoll.join(QLatin1Char('\n')));
  EXPECT_TRUE(Formular.Fehler.isEmpty());
}

// The writer passed in takes over the actual output. It is called once with the whole content, and
// its result decides whether the save counts as successful.
TEST_F(EinstellungenFormular, SpeichernMitSchreiberDerAllesSchreibt) {
  int aufrufe = 0;
  const TEinstellungen::TSchreiber schreiber = [&aufrufe](QIODevice& datei, const QByteArray& bytes) {
    ++aufrufe;
    // QIODevice::write returns the number of bytes taken or -1, so a short write is reported as a
    // failure too.
    return datei.write(bytes) == bytes.size();
  };
  EXPECT_TRUE(TEinstellungen::Speichern(Formular, Pfad, schreiber));
  EXPECT_EQ(aufrufe, 1);
  ErwarteDatei(Anfangsdatei());
}

TEST_F(EinstellungenFormular, SpeichernScheitertNachDerHaelfte) {
  // The comment line and the unknown key Parks would both be missing from a saved form, so any
  // replacement of this file shows in the comparison below.
  const QByteArray alt = Ini({"; von Hand", "[Vorher]", "Parkplatz=2", "Parks=1"});
  LegeAn(alt);
  Formular.Auswahlen[QStringLiteral("ComboBox_ParkplatzAktuell")] = 1;
  EXPECT_FALSE(TEinstellungen::Speichern(Formular, Pfad, HalbSchreiben));
  EXPECT_EQ(Lies(), alt) << Zeige(Lies());
  EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("settings.ini")});
  ASSERT_EQ(Formular.Fehler.size(), 1);
  ErwarteMeldung(Formular.Fehler[0], "kann nicht geschrieben werden");
  // A failed save reports its error and does nothing else: no guard and no recalculation.
  EXPECT_EQ(Formular.Ablauf(), QStringList{QStringLiteral("Fehler")});
}

TEST_F(EinstellungenFormular, SpeichernScheitertOhneAlteDatei) {
  EXPECT_FALSE(TEinstellungen::Speichern(Formular, Pfad, HalbSchreiben));
  // With no earlier file to keep, the failure must not leave a half-written or empty one under the
  // final name.
  EXPECT_FALSE(QFileInfo::exists(Pfad));
  EXPECT_TRUE(Inhalt().isEmpty()) << S(Inhalt().join(QLatin1Char(' ')));
  ASSERT_EQ(Formular.Fehler.size(), 1);
  ErwarteMeldung(Formular.Fehler[0], "kann nicht geschrieben werden");
}

TEST_F(EinstellungenFormular, SpeichernInEinVerzeichnis) {
  // A directory under the target name makes the regular writer fail as well, so this failure needs
  // no substitute writer.
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("settings.ini")));
  EXPECT_FALSE(TEinstellungen::Speichern(Formular, Pfad));
  EXPECT_TRUE(QFileInfo(Pfad).isDir());
  EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("settings.ini")});
  ASSERT_EQ(Formular.Fehler.size(), 1);
  ErwarteMeldung(Formular.Fehler[0], "kann nicht geschrieben werden");
}

// ---------------------------------------------------------------------------------------------
// Load

TEST_F(EinstellungenFormular, LadenOhneDateiSpeichertStattdessen) {
  // Values other than the initial ones show that the new file is made from the current form and
  // not from fixed defaults.
  Formular.Auswahlen[QStringLiteral("ComboBox_DekorationGeplant2")] = 5;
  Formular.Fenster = QPoint(8, 9);
  TEinstellungen::Laden(Formular, Pfad);
  ErwarteDatei(TEinstellungen::Inhalt(Formular));
  // The 5 belongs to the [Nachher] section; Deko2 under [Vorher] is still 0.
  EXPECT_TRUE(Lies().contains("Deko2=5\r\n"));
  // No guard, no control set, no recalculation.
  EXPECT_TRUE(Formular.Protokoll.isEmpty()) << S(Formular.Protokoll.join(QLatin1Char('\n')));
  EXPECT_TRUE(Formular.Fehler.isEmpty());
}

TEST_F(EinstellungenFormular, LadenOhneDateiUndSpeichernScheitert) {
  // The writer is handed on to the save that stands in for the load. The message is therefore that
  // of a save, "geschrieben", and not the "erstellt" of a failed write-back.
  TEinstellungen::Laden(Formular, Pfad, HalbSchreiben);
  EXPECT_FALSE(QFileInfo::exists(Pfad));
  EXPECT_TRUE(Inhalt().isEmpty());
  ASSERT_EQ(Formular.Fehler.size(), 1);
  ErwarteMeldung(Formular.Fehler[0], "kann nicht geschrieben werden");
  EXPECT_EQ(Formular.Ablauf(), QStringList{QStringLiteral("Fehler")});
}

TEST_F(EinstellungenFormular, LadenSetztInDerReihenfolgeDerTabellen) {
  LegeAn(TEinstellungen::Inhalt(Formular));
  // Moved after the file was made, so the file holds 0 for both edges while the form stands at
  // 3,4. The two moves can then be told apart: Oben=0 gives 3,0 and Links=0 gives 0,0.
  Formular.Fenster = QPoint(3, 4);
  TEinstellungen::Laden(Formular, Pfad);
  // The whole log is compared, so order and number of steps both count. Between the two guard
  // entries lie 42 steps, one for each key except the version. The recalculation follows after the
  // guard is released, and happens once.
  QStringList erwartet{QStringLiteral("Sperre an")};
  for (const char* spalte : {"Aktuell", "Geplant"}) {
    const QString c = QString::fromLatin1(spalte);
    erwartet << QStringLiteral("ComboBox_Parkplatz%1=0").arg(c) << QStringLiteral("ComboBox_Nahverkehr%1=0").arg(c);
    // %1 takes the column and %2 the number, giving ComboBox_StadionAktuell1 to 9 and then the
    // same for Geplant.
    for (int i = 1; i <= 9; ++i) erwartet << QStringLiteral("ComboBox_Stadion%1%2=0").arg(c).arg(i);
    erwartet << QStringLiteral("CheckBox_Bernabeu%1=aus").arg(c) << QStringLiteral("ComboBox_Gastronomie%1=0").arg(c)
             << QStringLiteral("LabeledEdit_Eintritt%1=\"15\"").arg(c)
             << QStringLiteral("LabeledEdit_Zuschauer%1=\"500\"").arg(c);
    for (int i = 1; i <= 4; ++i) erwartet << QStringLiteral("ComboBox_Dekoration%1%2=0").arg(c).arg(i);
  }
  // The top edge first, then the left edge.
  erwartet << QStringLiteral("CheckBox_StarsVerwenden=aus") << QStringLiteral("Regler=0")
           << QStringLiteral("Fenster=3,0") << QStringLiteral("Fenster=0,0") << QStringLiteral("Sperre aus")
           << QStringLiteral("Neuberechnen");
  EXPECT_EQ(Formular.Protokoll, erwartet) << S(Formular.Protokoll.join(QLatin1Char('\n')));
  EXPECT_TRUE(Formular.Fehler.isEmpty());
  // The write-back after the load reproduces a complete file of version 9 byte for byte.
  ErwarteDatei(Anfangsdatei());
}

TEST_F(EinstellungenFormular, FehlendeKanteBleibtWoSieIst) {
  // Picks the window moves out of the log and empties it, so that the next load is judged on its
  // own entries.
  const auto fenster = [this] {
    QStringList schritte;
    for (const QString& eintrag : Formular.Protokoll) {
      if (eintrag.startsWith(QStringLiteral("Fenster="))) schritte << eintrag;
    }
    Formular.Protokoll.clear();
    return schritte;
  };
  // The position carries over from one load to the next: 3,4, then 7,4, then 7,-9 and finally
  // 100000,16. Changing one step shifts the expectations of those after it.
  Formular.Fenster = QPoint(3, 4);
  LegeAn(Ini({"[Einstellungen]", "Links=7"}));
  TEinstellungen::Laden(Formular, Pfad);
  // Without Oben the first move repeats the current 3,4; then Links=7 changes x alone.
  EXPECT_EQ(fenster(), (QStringList{QStringLiteral("Fenster=3,4"), QStringLiteral("Fenster=7,4")}));

  LegeAn(Ini({"[Einstellungen]", "Oben=-9", "Links=x"}));
  TEinstellungen::Laden(Formular, Pfad);
  // "x" is no number and is treated like a missing key, so the left edge stays at 7.
  EXPECT_EQ(fenster(), (QStringList{QStringLiteral("Fenster=7,-9"), QStringLiteral("Fenster=7,-9")}));

  LegeAn(Ini({"[Einstellungen]", "Links=100000", "Oben=$10"}));
  TEinstellungen::Laden(Formular, Pfad);
  // $10 is hexadecimal for 16. The top edge is still set first although Links stands first in the
  // file.
  EXPECT_EQ(fenster(), (QStringList{QStringLiteral("Fenster=7,16"), QStringLiteral("Fenster=100000,16")}));
}

TEST_F(EinstellungenFormular, ZurueckschreibenScheitert) {
  const QByteArray alt = Ini({"; alt", "[Information]", "Version=8", "[Vorher]", "Parkplatz=2", "Deko1=4",
                              "[Einstellungen]", "Zuschauerzahl=4"});
  LegeAn(alt);
  TEinstellungen::Laden(Formular, Pfad, HalbSchreiben);
  // The controls keep the loaded (upgraded) values; the old file stays as it was.
  EXPECT_EQ(Formular.Auswahlen[QStringLiteral("ComboBox_ParkplatzAktuell")], 2);
  // The upgrade from version 8 renumbers Deko1 from 4 to 7. As the file on disk remains at version
  // 8 with Deko1=4, the next load starts from the old number again and does not renumber twice.
  EXPECT_EQ(Formular.Auswahlen[QStringLiteral("ComboBox_DekorationAktuell1")], 7);
  // The slider is left alone from version 8 on; it is converted just for older files.
  EXPECT_EQ(Formular.Position, 4);
  EXPECT_EQ(Lies(), alt) << Zeige(Lies());
  EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("settings.ini")});
  ASSERT_EQ(Formular.Fehler.size(), 1);
  ErwarteMeldung(Formular.Fehler[0], "kann nicht erstellt werden");
  // Reported after the guard was released and the recalculation ran.
  EXPECT_EQ(Formular.Ablauf(), (QStringList{QStringLiteral("Sperre an"), QStringLiteral("Sperre aus"),
                                            QStringLiteral("Neuberechnen"), QStringLiteral("Fehler")}));
  // A guard left set would outlive the load, so it must be released on the failing path too.
  EXPECT_FALSE(Formular.Aktualisierung);
}

TEST_F(EinstellungenFormular, VerzeichnisKannNichtGelesenWerden) {
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("settings.ini")));
  // Something that exists but cannot be read is not treated like a missing file: no save is
  // attempted in its place.
  TEinstellungen::Laden(Formular, Pfad);
  ASSERT_EQ(Formular.Fehler.size(), 1);
  ErwarteMeldung(Formular.Fehler[0], "kann nicht gelesen werden");
  // No control is changed, nothing is written back; the recalculation runs.
  EXPECT_EQ(Formular.Protokoll, (QStringList{QStringLiteral("Sperre an"), QStringLiteral("Sperre aus"),
                                             QStringLiteral("Neuberechnen"), QStringLiteral("Fehler")}));
  EXPECT_TRUE(QFileInfo(Pfad).isDir());
  EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("settings.ini")});
}

TEST_F(EinstellungenFormular, AbbruchBeimSetzenSchreibtTrotzdemZurueck) {
  LegeAn(Ini({"; Kommentar", "[Information]", "Version=7", "[Vorher]", "Parks=1", "Parkplatz=3", "[Einstellungen]",
              "Zuschauerzahl=2", "Oben=50"}));
  // The slider is set after the controls of both columns and before the window position. An
  // exception here therefore stops the load part-way: Parkplatz=3 has arrived, Oben=50 has not.
  Formular.BeimRegler = [] { throw std::runtime_error("Regler klemmt"); };
  Formular.Fenster = QPoint(1, 2);
  TEinstellungen::Laden(Formular, Pfad);
  // The write-back and the recalculation run however the upgrade and the controls end; the file
  // that failed to load is kept aside first.
  // clang-format off
  ErwarteDatei(Ini({"[Information]", "Version=9", "",
                    "[Vorher]", "Parks=1", "Parkplatz=3", "Deko1=1", "Deko2=0", "Deko3=0", "Deko4=0", "",
                    "[Einstellungen]", "Zuschauerzahl=3", "Oben=50", "",
                    "[Nachher]", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", ""}));
  // clang-format on
  EXPECT_EQ(Formular.Auswahlen[QStringLiteral("ComboBox_ParkplatzAktuell")], 3);
  EXPECT_EQ(Formular.Fenster, QPoint(1, 2));  // the window position was not reached
  EXPECT_EQ(Inhalt(), (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.bak")}));
  // The file was read: one line says that it could not be loaded, why, and where it is kept.
  ASSERT_EQ(Formular.Fehler.size(), 1);
  // The text is compared in full. The first path appears as it was passed in, the second with
  // native separators, so the two differ on Windows.
  EXPECT_EQ(Formular.Fehler[0], QStringLiteral("Die bisherige Einstellungsdatei „") + Pfad +
                                    QStringLiteral("“ konnte nicht geladen werden: Regler klemmt; sie bleibt als „") +
                                    QDir::toNativeSeparators(Pfad) + QStringLiteral(".bak“ erhalten."));
  // The exception does not leave Laden; it ends as the one error entry, after the guard and the
  // recalculation.
  EXPECT_EQ(Formular.Ablauf(), (QStringList{QStringLiteral("Sperre an"), QStringLiteral("Sperre aus"),
                                            QStringLiteral("Neuberechnen"), QStringLiteral("Fehler")}));
}

TEST_F(EinstellungenFormular, AbbruchUndZurueckschreibenScheitern) {
  const QByteArray alt = Ini({"[Einstellungen]", "Zuschauerzahl=2"});
  LegeAn(alt);
  Formular.BeimRegler = [] { throw std::runtime_error("Regler klemmt"); };
  TEinstellungen::Laden(Formular, Pfad, HalbSchreiben);
  EXPECT_EQ(Lies(), alt);
  // Two failures, a line each: the load's, then the write-back's.
  ASSERT_EQ(Formular.Fehler.size(), 1);
  // Both failures arrive in a single call of the error report, joined by a line break, so the user
  // is not notified twice.
  const QStringList zeilen = Formular.Fehler[0].split(u'\n');
  ASSERT_EQ(zeilen.size(), 2) << S(Formular.Fehler[0]);
  ErwarteMeldung(zeilen[0], "kann nicht geladen werden: Regler klemmt");
  ErwarteMeldung(zeilen[1], "kann nicht erstellt werden");
  EXPECT_FALSE(Formular.Aktualisierung);
}

TEST_F(EinstellungenFormular, ErneuerungVonVersion6Bis7SchreibtZweiZMinusEins) {
  // Parks in both sections, and the slider of six positions spread over eleven.
  const std::array<std::pair<const char*, const char*>, 6> faelle{
      {{"0", "-1"}, {"1", "1"}, {"3", "5"}, {"6", "11"}, {"-4", "-9"}, {"x", "-1"}}};
  for (const auto& [alt, neu] : faelle) {
    LegeAn(QByteArray("[Information]\r\nVersion=6.2\r\n[Einstellungen]\r\nZuschauerzahl=") + alt + "\r\n");
    TEinstellungen::Laden(Formular, Pfad);
    // The section header is part of the search text, so the value must stand directly below it and
    // a match elsewhere in the file does not count.
    EXPECT_TRUE(Lies().contains(QByteArray("[Einstellungen]\r\nZuschauerzahl=") + neu + "\r\n")) << alt << "\n"
                                                                                                 << Zeige(Lies());
  }
  EXPECT_TRUE(Formular.Fehler.isEmpty());
}

TEST_F(EinstellungenFormular, WiederholteSektionenUndSchluessel) {
  // The last occurrence of a section and of a key is the one read and the one changed.
  LegeAn(Ini({"[Information]", "Version=8", "[Vorher]", "Deko1=5", "[vorher]", "Deko1=4", "deko1=6", "Deko2=1"}));
  TEinstellungen::Laden(Formular, Pfad);
  // The 6 of the last deko1 in the second section becomes 10; the 4 above it and the 5 in the
  // first section play no part.
  EXPECT_EQ(Formular.Auswahlen[QStringLiteral("ComboBox_DekorationAktuell1")], 10);
  EXPECT_EQ(Formular.Auswahlen[QStringLiteral("ComboBox_DekorationAktuell2")], 1);
  // The changed line takes the upgrade's spelling, deko1 turning into Deko1, while the header
  // [vorher] keeps its own. Unlike the upgrade from version 7, the one from version 8 adds no
  // [Nachher] section here.
  ErwarteDatei(Ini(
      {"[Information]", "Version=9", "", "[Vorher]", "Deko1=5", "", "[vorher]", "Deko1=4", "Deko1=10", "Deko2=1", ""}));
}
