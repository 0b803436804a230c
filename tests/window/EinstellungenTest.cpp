// settings.ini on the real window: first start, load with upgrade, the value rules as
// they reach the controls, the slider, the save after real key presses and clicks, the close, and
// the failures. Files are compared byte for byte.

#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QMap>
#include <QToolButton>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

#include "IniBytes.h"
#include "KaventoTest.h"
#include "Kindprozess.h"
#include "Spaltenwerte.h"
#include "model/Rechnen.h"
#include "persistence/DateiLesen.h"

namespace {

class EinstellungenTest : public KaventoTest {
protected:
  static QString Spalte(int spalte) { return spalte == 0 ? QStringLiteral("Aktuell") : QStringLiteral("Geplant"); }

  TWerte Anzeige() const { return ::Anzeige(*this); }
  void ErwarteAnzeige(const TWerte& erwartet) const {
    EXPECT_EQ(Zeige(Gespeichert(Anzeige())), Zeige(Gespeichert(erwartet)));
  }
  void ErwarteDatei(const QByteArray& erwartet) const {
    EXPECT_EQ(Zeige(Lies(QStringLiteral("settings.ini"))), Zeige(erwartet));
  }

  // Every text of the statistics panel by label name.
  QMap<QString, QString> Statistik() const {
    QMap<QString, QString> texte;
    for (const QLabel* label : Finde<QGroupBox>(QStringLiteral("GroupBox_Statistik"))->findChildren<QLabel*>()) {
      texte.insert(label->objectName(), label->text());
    }
    return texte;
  }

  // Toggles a check box with the space bar, as the user does.
  void Druecke(const QString& box) const {
    QCheckBox* b = Box(box);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
  }
  void Klicke(const QString& knopf) const { QTest::mouseClick(Finde<QToolButton>(knopf), Qt::LeftButton); }
  void NeuLaden() const { Klicke(QStringLiteral("ToolButton_NeuLaden")); }
  void Speichern() const { Klicke(QStringLiteral("ToolButton_Speichern")); }
  // Replaces settings.ini of the running window and reloads it with the button.
  void LadeNeu(const QByteArray& inhalt) {
    LegeAn(QStringLiteral("settings.ini"), inhalt);
    NeuLaden();
  }
  QString Pfad() const { return QDir::toNativeSeparators(Ordner.filePath(QStringLiteral("settings.ini"))); }
  // The recalculation has run at least once when the break-even line is filled.
  bool Gerechnet() const { return !Text(QStringLiteral("Label_MoeglicheAmortisierung")).isEmpty(); }
  int Deko(int spalte, int k) const {
    return Liste(QStringLiteral("ComboBox_Dekoration%1%2").arg(Spalte(spalte)).arg(k))->currentIndex();
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// First start

TEST_F(EinstellungenTest, ErsterStartSchreibtAnfangszustand) {
  Erzeuge(false);
  const QMap<QString, QString> layout = Statistik();
  Fenster->show();
  const QByteArray datei = Lies(QStringLiteral("settings.ini"));
  EXPECT_EQ(Zeige(datei), Zeige(Anfangsdatei()));
  EXPECT_EQ(datei, Anfangsdatei());
  EXPECT_TRUE(datei.contains(QByteArray("Nord-Trib\xFC") + "ne=0\r\n"));
  EXPECT_EQ(datei.count('='), 43);
  // No recalculation: the pay-back lines stay empty, every text of the layout remains.
  EXPECT_TRUE(Statistik() == layout);
  EXPECT_EQ(Text(QStringLiteral("Label_Amortisierung")), QString());
  EXPECT_EQ(Text(QStringLiteral("Label_MoeglicheAmortisierung")), QString());
  EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  EXPECT_EQ(Umgebung->Pieptoene, 0);
  EXPECT_EQ(Fenster->pos(), QPoint(0, 0));
  ErwarteAnzeige(TWerte{});
  ErwarteNurEinstellungsdatei();
}

TEST_F(EinstellungenTest, ErsterStartMitSprachdateiSchreibtDieselbenWerte) {
  LegeAn(QStringLiteral("lang.txt"), "[Information]\r\nLanguage=English\r\n[Strings]\r\n11=EUR\r\n");
  Erzeuge();
  EXPECT_EQ(Zeige(Lies(QStringLiteral("settings.ini"))), Zeige(Anfangsdatei()));
}

// ---------------------------------------------------------------------------------------------
// Load

TEST_F(EinstellungenTest, LaedtHandgeschriebeneDateiUndSchreibtSieNormalisiertZurueck) {
  LegeAn(QStringLiteral("settings.ini"),
         W("; Kavento\r\n"
           "Vorspann=1\r\n"
           "\r\n"
           "  [ information ]  \r\n"
           "version = 9\r\n"
           "; Kommentar\r\n"
           "[VORHER]\n"
           "  PARKPLATZ = 1\n"
           "nahverkehr=2\r"
           "nord-west-kurve=3\r\n"
           "NORD-TRIBÜNE=2\r\n"  // Ü (DC) matches ü (FC)
           "\tNord-Ost-Kurve\t=\t1\t\r\n"
           "Ost-Tribüne=2\r\n"
           "Süd-Ost-Kurve=3\r\n"
           "Süd-Tribüne=1\r\n"
           "Süd-West-Kurve=2\r\n"
           "West-Tribüne=3\r\n"
           "RASEN=1\r\n"
           "Bernabeu=1\r\n"
           "Gastronomie=2\r\n"
           "Eintritt=20\r\n"
           "Zuschauer=300\r\n"
           "Deko1=1\r\n"
           "Deko2=2\r\n"
           "Deko3=3\r\n"
           "dEKO4=4\r\n"
           "Parks=3\r\n"
           "ohne Gleichheitszeichen\r\n"
           "Parkplatz=2\r\n"  // the second occurrence is the one loaded
           "[Nachher]\r\n"
           "Gastronomie=1\r\n"
           "Zuschauer=250\r\n"
           "Eintritt=  \r\n"
           "Parks=1\r\n"
           "[einstellungen]\r\n"
           "Stars=1\r\n"
           "Zuschauerzahl=0\r\n"
           "Oben=40\r\n"
           "Links=30"));
  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join('\n').toStdString();

  TWerte erwartet;
  // clang-format off
  erwartet.Vorher = {2, 2, {3, 2, 1, 2, 3, 1, 2, 3, 1}, true, 2, QStringLiteral("20"), QStringLiteral("300"),
                     {1, 2, 3, 4}};
  // clang-format on
  erwartet.Nachher.Gastronomie = 1;
  erwartet.Nachher.Eintritt = QStringLiteral("0");  // empty value: empty text, which the edit turns into 0
  erwartet.Nachher.Zuschauer = QStringLiteral("250");
  erwartet.Stars = true;
  erwartet.Oben = 40;
  erwartet.Links = 30;
  ErwarteAnzeige(erwartet);
  EXPECT_EQ(Umgebung->Pieptoene, 0);
  EXPECT_TRUE(Gerechnet());
  EXPECT_FALSE(Fenster->Zustand().Aktualisierung);

  // Written back at once: comments, empty lines and the lines before the first section are gone;
  // names keep their spelling, unknown keys and lines without '=' stay; nothing is added.
  // clang-format off
  ErwarteDatei(Ini({"[information]", "version=9", "",
                    "[VORHER]", "PARKPLATZ=1", "nahverkehr=2", "nord-west-kurve=3", "NORD-TRIBÜNE=2",
                    "Nord-Ost-Kurve=1", "Ost-Tribüne=2", "Süd-Ost-Kurve=3", "Süd-Tribüne=1", "Süd-West-Kurve=2",
                    "West-Tribüne=3", "RASEN=1", "Bernabeu=1", "Gastronomie=2", "Eintritt=20", "Zuschauer=300",
                    "Deko1=1", "Deko2=2", "Deko3=3", "dEKO4=4", "Parks=3", "ohne Gleichheitszeichen", "Parkplatz=2", "",
                    "[Nachher]", "Gastronomie=1", "Zuschauer=250", "Eintritt=", "Parks=1", "",
                    "[einstellungen]", "Stars=1", "Zuschauerzahl=0", "Oben=40", "Links=30", ""}));
  // clang-format on
  ErwarteNurEinstellungsdatei();

  // The next save drops Parks and every other key the program does not write.
  Speichern();
  ErwarteDatei(Gespeichert(erwartet));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

// A start whose write-back holds exactly the file's bytes writes nothing: the file keeps its time
// and its identity (number, on Windows its file index), and nothing else comes into the folder.
// One comment more in the file, and the start replaces it with its write-back.
TEST_F(EinstellungenTest, StartOhneAenderungSchreibtNichts) {
  const QByteArray gespeichert = Anfangsdatei().replace("Parkplatz=0", "Parkplatz=2");
  const QDateTime damals(QDate(2001, 9, 9), QTime(1, 46, 40), Qt::UTC);
  const QString datei = Ordner.filePath(QStringLiteral("settings.ini"));
  for (const bool kommentiert : {false, true}) {
    SCOPED_TRACE(kommentiert ? "one comment more" : "the file's own bytes");
    LegeAn(QStringLiteral("settings.ini"), (kommentiert ? QByteArray("; von Hand\r\n") : QByteArray()) + gespeichert);
    {
      QFile f(datei);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(damals, QFileDevice::FileModificationTime));
    }
    const std::optional<TDateiLesen::TKennung> vorher = TDateiLesen::Lesen(datei).Kennung;
    ASSERT_TRUE(vorher.has_value());
    Erzeuge();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
    ErwarteDatei(gespeichert);
    ErwarteNurEinstellungsdatei();
    const std::optional<TDateiLesen::TKennung> nachher = TDateiLesen::Lesen(datei).Kennung;
    ASSERT_TRUE(nachher.has_value());
    if (kommentiert) {
      EXPECT_NE(nachher->Nummer, vorher->Nummer);
      EXPECT_NE(QFileInfo(datei).lastModified(), damals);
    } else {
      EXPECT_EQ(nachher->Nummer, vorher->Nummer);
      EXPECT_EQ(nachher->Geraet, vorher->Geraet);
      EXPECT_EQ(nachher->Geschrieben, vorher->Geschrieben);
      EXPECT_EQ(QFileInfo(datei).lastModified(), damals);
    }
    Fenster.reset();
  }
}

TEST_F(EinstellungenTest, ZweiterLadevorgangGibtDieselbenWerte) {
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Vorher]", "Parkplatz=1", ";x", "[Nachher]", "Deko2=3"}));
  Erzeuge();
  const TWerte erste = Anzeige();
  const QByteArray datei = Lies(QStringLiteral("settings.ini"));
  EXPECT_EQ(Zeige(datei), Zeige(Ini({"[Vorher]", "Parkplatz=1", "", "[Nachher]", "Deko2=3", ""})));
  NeuLaden();
  EXPECT_EQ(Zeige(Gespeichert(Anzeige())), Zeige(Gespeichert(erste)));
  ErwarteDatei(datei);
}

// ---------------------------------------------------------------------------------------------
// Upgrade

TEST_F(EinstellungenTest, Version7ParksWerdenDekorationenUndReglerVerdoppelt) {
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Information]", "Version=7", "[Vorher]", "Parks=2", "Deko3=9",
                                              "[Nachher]", "[Einstellungen]", "Zuschauerzahl=3"}));
  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  EXPECT_EQ(Deko(0, 1), 1);
  EXPECT_EQ(Deko(0, 2), 1);
  EXPECT_EQ(Deko(0, 3), 0);
  EXPECT_EQ(Deko(0, 4), 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Deko(1, k), 0) << k;
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_DekorationAktuell1"))->currentText(), QStringLiteral("1 - Mittlerer Park"));
  EXPECT_EQ(Regler()->value(), 5);
  // clang-format off
  ErwarteDatei(Ini({"[Information]", "Version=9", "",
                    "[Vorher]", "Parks=2", "Deko3=0", "Deko1=1", "Deko2=1", "Deko4=0", "",
                    "[Nachher]", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", "",
                    "[Einstellungen]", "Zuschauerzahl=5", ""}));
  // clang-format on

  // Upgraded once: a second load reads the values as they are.
  const QByteArray datei = Lies(QStringLiteral("settings.ini"));
  NeuLaden();
  EXPECT_EQ(Deko(0, 2), 1);
  EXPECT_EQ(Regler()->value(), 5);
  ErwarteDatei(datei);
}

TEST_F(EinstellungenTest, Version6OhneAlleSchluessel) {
  // Every Deko key and Zuschauerzahl is written, also where section or key were missing; a missing
  // Zuschauerzahl becomes -1, which the slider clamps to 0.
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Information]", "Version=6"}));
  Erzeuge();
  EXPECT_EQ(Regler()->value(), 0);
  // clang-format off
  ErwarteDatei(Ini({"[Information]", "Version=9", "",
                    "[Vorher]", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", "",
                    "[Nachher]", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", "",
                    "[Einstellungen]", "Zuschauerzahl=-1", ""}));
  // clang-format on
}

TEST_F(EinstellungenTest, ParksTabelle) {
  Erzeuge();
  // Parks -> Deko1..4; the Nachher column counts the other way round at the same time.
  const std::array<std::pair<const char*, std::array<int, 4>>, 8> tabelle{{{"0", {0, 0, 0, 0}},
                                                                           {"1", {1, 0, 0, 0}},
                                                                           {"2", {1, 1, 0, 0}},
                                                                           {"3", {1, 1, 1, 0}},
                                                                           {"4", {1, 1, 1, 1}},
                                                                           {"-1", {0, 0, 0, 0}},
                                                                           {"5", {1, 1, 1, 1}},
                                                                           {"abc", {0, 0, 0, 0}}}};
  for (const auto& [parks, deko] : tabelle) {
    for (const char* version : {"6", "6.1", "6.2", "7"}) {
      LadeNeu(QByteArray("[Information]\r\nVersion=") + version + "\r\n[Vorher]\r\nParks=" + parks +
              "\r\nDeko1=3\r\nDeko2=3\r\nDeko3=3\r\nDeko4=3\r\n[Einstellungen]\r\nZuschauerzahl=6\r\n");
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(Deko(0, k), deko[k - 1]) << "Parks " << parks << " Deko" << k;
      EXPECT_EQ(Regler()->value(), 11) << version;
      EXPECT_TRUE(Lies(QStringLiteral("settings.ini")).startsWith("[Information]\r\nVersion=9\r\n")) << version;
    }
  }
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

TEST_F(EinstellungenTest, Version8DekorationenNeuNummeriert) {
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Information]", "Version=8", "[Vorher]", "Deko1=4", "Deko2=9", "Deko3=3",
                                              "Deko4=10", "[Nachher]", "Deko1=5", "Deko2=6", "Deko3=7", "Deko4=8"}));
  Erzeuge();
  EXPECT_EQ(Deko(0, 1), 7);
  EXPECT_EQ(Deko(0, 2), 14);
  EXPECT_EQ(Deko(0, 3), 3);
  EXPECT_EQ(Deko(0, 4), 10);
  EXPECT_EQ(Deko(1, 1), 8);
  EXPECT_EQ(Deko(1, 2), 10);
  EXPECT_EQ(Deko(1, 3), 11);
  EXPECT_EQ(Deko(1, 4), 13);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_DekorationAktuell1"))->currentText(), QStringLiteral("2 - Villa"));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_DekorationAktuell2"))->currentText(),
            QStringLiteral("5 - Gläserne Pyramide"));
  // clang-format off
  const QByteArray datei = Ini({"[Information]", "Version=9", "",
                                "[Vorher]", "Deko1=7", "Deko2=14", "Deko3=3", "Deko4=10", "",
                                "[Nachher]", "Deko1=8", "Deko2=10", "Deko3=11", "Deko4=13", ""});
  // clang-format on
  ErwarteDatei(datei);

  // The same file loaded a second time, before any save, gives the same selections.
  NeuLaden();
  EXPECT_EQ(Deko(0, 1), 7);
  EXPECT_EQ(Deko(0, 2), 14);
  EXPECT_EQ(Deko(0, 3), 3);
  EXPECT_EQ(Deko(0, 4), 10);
  ErwarteDatei(datei);
}

TEST_F(EinstellungenTest, DekoTabelleFuerAlleVersionenVon8) {
  Erzeuge();
  const int anzahl = Liste(QStringLiteral("ComboBox_DekorationAktuell1"))->count();
  // clang-format off
  const std::array<std::pair<int, int>, 14> tabelle{
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 7}, {5, 8}, {6, 10},
       {7, 11}, {8, 13}, {9, 14}, {10, 10}, {14, 14}, {-1, -1}, {99, 99}}};
  // clang-format on
  for (const char* version : {"8", "8.1", "8.4", "8.5"}) {
    for (const auto& [alt, neu] : tabelle) {
      LadeNeu(QByteArray("[Information]\r\nVersion=") + version + "\r\n[Nachher]\r\nDeko3=" + QByteArray::number(alt) +
              "\r\n");
      EXPECT_EQ(Deko(1, 3), neu >= 0 && neu < anzahl ? neu : -1) << version << ": " << alt;
      ErwarteDatei(QByteArray("[Information]\r\nVersion=9\r\n\r\n[Nachher]\r\nDeko3=") + QByteArray::number(neu) +
                   "\r\n\r\n");
    }
  }
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

TEST_F(EinstellungenTest, AndereVersionenOhneUpgrade) {
  Erzeuge();
  for (const char* version : {"8.2", "5", "9", "7.0", "8.", "10", ""}) {
    const QByteArray inhalt =
        QByteArray("[Information]\r\nVersion=") + version +
        "\r\n\r\n[Vorher]\r\nParks=2\r\nDeko1=4\r\n\r\n[Einstellungen]\r\nZuschauerzahl=3\r\n\r\n";
    LadeNeu(inhalt);
    EXPECT_EQ(Deko(0, 1), 4) << version;
    EXPECT_EQ(Deko(0, 2), 0) << version;
    EXPECT_EQ(Regler()->value(), 3) << version;
    ErwarteDatei(inhalt);
  }
  // Without Version the file is taken as version 9 and no Version is added.
  const QByteArray ohne = Ini({"[Vorher]", "Deko1=4", "Parks=2", ""});
  LadeNeu(ohne);
  EXPECT_EQ(Deko(0, 1), 4);
  ErwarteDatei(ohne);
  // A version text with blanks around it is stripped when read.
  LadeNeu(Ini({"[Information]", "Version =  8  ", "[Vorher]", "Deko1=4"}));
  EXPECT_EQ(Deko(0, 1), 7);
  ErwarteDatei(Ini({"[Information]", "Version=9", "", "[Vorher]", "Deko1=7", ""}));
}

// ---------------------------------------------------------------------------------------------
// Value rules, as they reach the controls

TEST_F(EinstellungenTest, GanzzahlenUndWahrheitswerte) {
  Erzeuge();
  LadeNeu(Ini({"[Vorher]", "Deko1=xA", "Deko2=$a", "Deko3=0X3", "Parkplatz=abc", "Nahverkehr=", "Gastronomie=3 4",
               "Bernabeu=2", "[Nachher]", "Deko1=$A", "Parkplatz=2", "Nahverkehr=+1", "Bernabeu=true"}));
  EXPECT_EQ(Deko(0, 1), 10);
  EXPECT_EQ(Deko(0, 2), 10);
  EXPECT_EQ(Deko(0, 3), 3);
  EXPECT_EQ(Deko(1, 1), 10);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 0);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_NahverkehrAktuell"))->currentIndex(), 0);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_GastronomieAktuell"))->currentIndex(), 0);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzGeplant"))->currentIndex(), 2);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_NahverkehrGeplant"))->currentIndex(), 1);
  EXPECT_TRUE(Box(QStringLiteral("CheckBox_BernabeuAktuell"))->isChecked());
  EXPECT_FALSE(Box(QStringLiteral("CheckBox_BernabeuGeplant"))->isChecked());

  // A malformed value does not keep the previous selection: it reads as the default 0.
  LadeNeu(Ini({"[Vorher]", "Bernabeu=1", "[Nachher]", "Parkplatz=3"}));
  ASSERT_TRUE(Box(QStringLiteral("CheckBox_BernabeuAktuell"))->isChecked());
  LadeNeu(Ini({"[Vorher]", "Bernabeu=true", "[Nachher]", "Parkplatz=3 4"}));
  EXPECT_FALSE(Box(QStringLiteral("CheckBox_BernabeuAktuell"))->isChecked());
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzGeplant"))->currentIndex(), 0);
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

TEST_F(EinstellungenTest, ReglerWirdBegrenzt) {
  Erzeuge();
  LadeNeu(Ini({"[Einstellungen]", "Zuschauerzahl=20"}));
  EXPECT_EQ(Regler()->value(), 11);
  LadeNeu(Ini({"[Einstellungen]", "Zuschauerzahl=-3"}));
  EXPECT_EQ(Regler()->value(), 0);
  LadeNeu(Ini({"[Einstellungen]", "Zuschauerzahl=$B"}));
  EXPECT_EQ(Regler()->value(), 11);
  // Written back as stored, not as clamped.
  ErwarteDatei(Ini({"[Einstellungen]", "Zuschauerzahl=$B", ""}));
}

TEST_F(EinstellungenTest, EintrittLeerUndMitBuchstaben) {
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Vorher]", "Eintritt=", "[Nachher]", "Eintritt=12"}));
  Erzeuge();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittAktuell"))->text(), QStringLiteral("0"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->text(), QStringLiteral("12"));
  EXPECT_EQ(Umgebung->Pieptoene, 0);
  ErwarteDatei(Ini({"[Vorher]", "Eintritt=", "", "[Nachher]", "Eintritt=12", ""}));

  LadeNeu(Ini({"[Vorher]", "Eintritt=1a5"}));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittAktuell"))->text(), QStringLiteral("15"));
  EXPECT_EQ(Umgebung->Pieptoene, 1);
  // The key is missing in Nachher: the default 15.
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->text(), QStringLiteral("15"));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

TEST_F(EinstellungenTest, TribuenenSchluesselInUtf8WirdNichtGefunden) {
  LegeAn(QStringLiteral("settings.ini"),
         QByteArray("[Vorher]\r\nNord-Trib\xC3\xBCne=3\r\nOst-Trib\xFC") + "ne=2\r\nWest-Trib\xDCNE=1\r\n");
  Erzeuge();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell2"))->currentIndex(), 0);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell4"))->currentIndex(), 2);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell8"))->currentIndex(), 1);
  // The UTF-8 line stays in the file as it was; the save then writes the key with the byte FC.
  ErwarteDatei(QByteArray("[Vorher]\r\nNord-Trib\xC3\xBCne=3\r\nOst-Trib\xFC") + "ne=2\r\nWest-Trib\xDCNE=1\r\n\r\n");
  Speichern();
  TWerte erwartet;
  erwartet.Vorher.Stand[3] = 2;
  erwartet.Vorher.Stand[7] = 1;
  ErwarteDatei(Gespeichert(erwartet));
}

TEST_F(EinstellungenTest, IndexAusserhalbDerListeLaesstSieOhneAuswahl) {
  Erzeuge();
  const QMap<QString, QString> vorher = Statistik();
  LadeNeu(Ini({"[Vorher]", "Rasen=-1", "Gastronomie=99", "[Nachher]", "Parkplatz=99", "Deko4=-7"}));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell9"))->currentIndex(), -1);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_GastronomieAktuell"))->currentIndex(), -1);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzGeplant"))->currentIndex(), -1);
  EXPECT_EQ(Deko(1, 4), -1);
  EXPECT_TRUE(Gerechnet());
  const QMap<QString, QString> ohneAuswahl = Statistik();

  // The recalculation counts a list without a selection as item 0.
  LadeNeu(Ini({"[Vorher]", "Rasen=0"}));
  EXPECT_EQ(Statistik(), ohneAuswahl);
  EXPECT_NE(Statistik(), vorher);  // the first start had not calculated

  // A later save writes -1.
  LadeNeu(Ini({"[Vorher]", "Rasen=-1", "Gastronomie=99", "[Nachher]", "Parkplatz=99", "Deko4=-7"}));
  Speichern();
  TWerte erwartet;
  erwartet.Vorher.Stand[8] = -1;
  erwartet.Vorher.Gastronomie = -1;
  erwartet.Nachher.Parkplatz = -1;
  erwartet.Nachher.Deko[3] = -1;
  ErwarteDatei(Gespeichert(erwartet));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

TEST_F(EinstellungenTest, FensterpositionWirdUnveraendertUebernommen) {
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Einstellungen]", "Oben=5000", "Links=-3000"}));
  Erzeuge();
  EXPECT_EQ(Fenster->pos(), QPoint(-3000, 5000));
  // The position is that of the window frame: the client area lies within it.
  const QRect rahmen = Fenster->frameGeometry();
  EXPECT_EQ(rahmen.topLeft(), QPoint(-3000, 5000));
  // The offscreen platform draws a frame of its own, so the client area starts further in.
  EXPECT_NE(Fenster->geometry().topLeft(), rahmen.topLeft());
  EXPECT_GE(Fenster->geometry().left(), rahmen.left());
  EXPECT_GE(Fenster->geometry().top(), rahmen.top());
  Speichern();
  TWerte erwartet;
  erwartet.Oben = 5000;
  erwartet.Links = -3000;
  ErwarteDatei(Gespeichert(erwartet));

  // A missing key leaves that edge where it is.
  LadeNeu(Ini({"[Einstellungen]", "Links=12"}));
  EXPECT_EQ(Fenster->pos(), QPoint(12, 5000));
  LadeNeu(Ini({"[Einstellungen]", "Oben=7", "Links=abc"}));
  EXPECT_EQ(Fenster->pos(), QPoint(12, 7));
}

// ---------------------------------------------------------------------------------------------
// Slider and spectators on load

TEST_F(EinstellungenTest, GespeicherteZuschauerNurBeiReglerNull) {
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Nachher]", "Zuschauer=123", "[Einstellungen]", "Zuschauerzahl=0"}));
  Erzeuge();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("123"));
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("123"));

  // Slider above 0: the recalculation derives the count from the slider.
  LadeNeu(Ini({"[Nachher]", "Zuschauer=200", "[Einstellungen]", "Zuschauerzahl=6"}));
  EXPECT_EQ(Regler()->value(), 6);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(),
            QString::number(SchiebereglerAnteil(6, Fenster->Zustand().MaxZuschauerGeplant)));
  // Set while the slider still stood at 0, the stored count became the manual one.
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("200"));

  // The load moves the slider from 6 to 0: its handler shows ManuelleZuschauer, not the stored count.
  LadeNeu(Ini({"[Nachher]", "Zuschauer=123", "[Einstellungen]", "Zuschauerzahl=0"}));
  EXPECT_EQ(Regler()->value(), 0);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("200"));

  // Now the slider stays at 0, and the stored count is shown.
  NeuLaden();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("123"));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

TEST_F(EinstellungenTest, ZuschauerUeberDemMaximumWerdenGesenkt) {
  LegeAn(QStringLiteral("settings.ini"), Ini({"[Vorher]", "Zuschauer=99999", "[Nachher]", "Zuschauer=0777"}));
  Erzeuge();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(),
            QString::number(Fenster->Zustand().MaxZuschauerAktuell));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(),
            QString::number(Fenster->Zustand().MaxZuschauerGeplant));
}

// ---------------------------------------------------------------------------------------------
// Save

TEST_F(EinstellungenTest, SpeichernNachTastenUndKlicks) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 2);
  Waehle(QStringLiteral("ComboBox_StadionAktuell4"), 3);
  Waehle(QStringLiteral("ComboBox_StadionGeplant9"), 1);
  Waehle(QStringLiteral("ComboBox_DekorationGeplant2"), 5);
  Waehle(QStringLiteral("ComboBox_GastronomieGeplant"), 1);
  Druecke(QStringLiteral("CheckBox_BernabeuGeplant"));
  QTest::mouseClick(Box(QStringLiteral("CheckBox_StarsVerwenden")), Qt::LeftButton);
  Ersetze(QStringLiteral("LabeledEdit_EintrittAktuell"), QStringLiteral("23"));
  Ersetze(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("321"));
  Ersetze(QStringLiteral("LabeledEdit_ZuschauerGeplant"), QStringLiteral("444"));
  ASSERT_EQ(Umgebung->Pieptoene, 0);
  Fenster->move(17, 29);
  Speichern();

  TWerte erwartet;
  erwartet.Vorher.Parkplatz = 2;
  erwartet.Vorher.Stand[3] = 3;
  erwartet.Vorher.Eintritt = QStringLiteral("23");
  erwartet.Vorher.Zuschauer = QStringLiteral("321");
  erwartet.Nachher.Stand[8] = 1;
  erwartet.Nachher.Deko[1] = 5;
  erwartet.Nachher.Gastronomie = 1;
  erwartet.Nachher.Bernabeu = true;
  erwartet.Nachher.Zuschauer = QStringLiteral("444");
  erwartet.Stars = true;
  erwartet.Oben = 29;
  erwartet.Links = 17;
  ErwarteDatei(Gespeichert(erwartet));
  ErwarteNurEinstellungsdatei();

  // The slider by keys: the planned count then follows it.
  Regler()->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(Regler(), Qt::Key_Right);
  ASSERT_EQ(Regler()->value(), 3);
  Speichern();
  erwartet.Zuschauerzahl = 3;
  erwartet.Nachher.Zuschauer = QString::number(SchiebereglerAnteil(3, Fenster->Zustand().MaxZuschauerGeplant));
  ErwarteDatei(Gespeichert(erwartet));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());

  // The save neither recalculates nor touches the guard: saved while a load holds the guard (from
  // the beep for the letter in a spectator count that the load sets), the guard stays held.
  std::optional<bool> gehalten;
  Umgebung->BeimPiep = [&] {
    Speichern();
    gehalten = Fenster->Zustand().Aktualisierung;
  };
  LadeNeu("[Vorher]\r\nZuschauer=5x0\r\n");
  Umgebung->BeimPiep = nullptr;
  ASSERT_TRUE(gehalten.has_value());
  EXPECT_TRUE(*gehalten);
  EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
}

TEST_F(EinstellungenTest, SpeichernSchreibtTexteWieSieStehen) {
  Erzeuge();
  // A text set from code is not limited to the two typed characters; the save writes it unchanged.
  Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->setText(QStringLiteral("0123"));
  Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->setText(QStringLiteral("007"));
  Speichern();
  TWerte erwartet;
  erwartet.Nachher.Eintritt = QStringLiteral("0123");
  erwartet.Vorher.Zuschauer = QStringLiteral("007");
  ErwarteDatei(Gespeichert(erwartet));
}

TEST_F(EinstellungenTest, RundreiseSpeichernUndNeuesFensterLaden) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_NahverkehrGeplant"), 2);
  Waehle(QStringLiteral("ComboBox_StadionGeplant1"), 2);
  Waehle(QStringLiteral("ComboBox_DekorationAktuell3"), 4);
  Druecke(QStringLiteral("CheckBox_BernabeuAktuell"));
  Ersetze(QStringLiteral("LabeledEdit_EintrittGeplant"), QStringLiteral("40"));
  Ersetze(QStringLiteral("LabeledEdit_ZuschauerGeplant"), QStringLiteral("77"));
  Fenster->move(55, 66);
  Speichern();
  const TWerte gezeigt = Anzeige();
  const QByteArray datei = Lies(QStringLiteral("settings.ini"));
  Fenster.reset();

  Erzeuge();
  EXPECT_EQ(Zeige(Gespeichert(Anzeige())), Zeige(Gespeichert(gezeigt)));
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("77"));
  // The load rewrote a freshly saved file without change.
  ErwarteDatei(datei);
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

TEST_F(EinstellungenTest, SchliessenSpeichert) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_StadionGeplant5"), 2);
  Ersetze(QStringLiteral("LabeledEdit_EintrittGeplant"), QStringLiteral("9"));
  TWerte erwartet;
  erwartet.Nachher.Stand[4] = 2;
  erwartet.Nachher.Eintritt = QStringLiteral("9");
  // Passing item 1 on the way may have lowered the planned count; the save writes what is shown.
  erwartet.Nachher.Zuschauer = Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text();
  EXPECT_TRUE(Fenster->close());
  EXPECT_FALSE(Fenster->isVisible());
  ErwarteDatei(Gespeichert(erwartet));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Failures

TEST_F(EinstellungenTest, VerzeichnisNamensSettingsIni) {
  QDir ordner(Ordner.path());
  ASSERT_TRUE(ordner.mkdir(QStringLiteral("settings.ini")));
  LegeAn(QStringLiteral("settings.ini/inhalt.txt"), "bleibt");
  Erzeuge();

  // The load cannot read it: reported, nothing changed, the recalculation ran, the window is shown.
  ASSERT_EQ(Umgebung->Meldungen.size(), 1);
  EXPECT_EQ(Umgebung->Titel.value(0), QStringLiteral("Kavento"));
  EXPECT_TRUE(Umgebung->Meldungen[0].contains(Pfad())) << Umgebung->Meldungen[0].toStdString();
  EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("kann nicht gelesen werden")))
      << Umgebung->Meldungen[0].toStdString();
  EXPECT_EQ(Fenster->Zustand().Einstellungsdatei, Pfad());
  EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
  EXPECT_TRUE(Gerechnet());
  EXPECT_TRUE(Fenster->isVisible());
  ErwarteAnzeige(TWerte{});

  // The save cannot write it.
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
  Speichern();
  ASSERT_EQ(Umgebung->Meldungen.size(), 2);
  EXPECT_EQ(Umgebung->Titel.value(1), QStringLiteral("Kavento"));
  EXPECT_TRUE(Umgebung->Meldungen[1].contains(Pfad())) << Umgebung->Meldungen[1].toStdString();
  EXPECT_TRUE(Umgebung->Meldungen[1].contains(QStringLiteral("kann nicht geschrieben werden")))
      << Umgebung->Meldungen[1].toStdString();
  EXPECT_FALSE(Fenster->Zustand().Aktualisierung);

  // Reload: reported again, the controls keep what they show.
  NeuLaden();
  ASSERT_EQ(Umgebung->Meldungen.size(), 3);
  EXPECT_TRUE(Umgebung->Meldungen[2].contains(QStringLiteral("kann nicht gelesen werden")));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 1);

  // The save at close fails too: reported, and the window closes all the same.
  EXPECT_TRUE(Fenster->close());
  EXPECT_FALSE(Fenster->isVisible());
  ASSERT_EQ(Umgebung->Meldungen.size(), 4);
  EXPECT_TRUE(Umgebung->Meldungen[3].contains(QStringLiteral("kann nicht geschrieben werden")));
  EXPECT_EQ(Umgebung->Titel.value(3), QStringLiteral("Kavento"));

  // Nothing was destroyed and nothing left behind.
  EXPECT_TRUE(QFileInfo(Ordner.filePath(QStringLiteral("settings.ini"))).isDir());
  EXPECT_EQ(Lies(QStringLiteral("settings.ini/inhalt.txt")), QByteArray("bleibt"));
  EXPECT_EQ(QDir(Ordner.filePath(QStringLiteral("settings.ini")))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("inhalt.txt")});
  ErwarteNurEinstellungsdatei();
}

TEST_F(EinstellungenTest, DateiOhneLeserecht) {
  const QByteArray inhalt = Ini({"[Vorher]", "Parkplatz=2"});
  LegeAn(QStringLiteral("settings.ini"), inhalt);
  // Root reads every file: the window runs as an unprivileged user.
  kind::AlsNobody(Ordner.path(), [&] {
    QFile datei(Ordner.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(datei.setPermissions(QFileDevice::WriteOwner));
    Erzeuge();
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    EXPECT_EQ(Umgebung->Titel.value(0), QStringLiteral("Kavento"));
    EXPECT_TRUE(Umgebung->Meldungen[0].contains(Pfad()));
    EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("kann nicht gelesen werden")));
    EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
    EXPECT_TRUE(Gerechnet());
    ErwarteAnzeige(TWerte{});
    // A later save keeps the unreadable file aside instead of replacing it, and says so.
    EXPECT_TRUE(Fenster->close());
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    EXPECT_TRUE(Umgebung->Meldungen[1].contains(Pfad() + QStringLiteral(".bak")))
        << Umgebung->Meldungen[1].toStdString();
    EXPECT_TRUE(Umgebung->Meldungen[1].contains(QStringLiteral("konnte nicht gelesen werden; sie bleibt als")))
        << Umgebung->Meldungen[1].toStdString();
    ErwarteDatei(Gespeichert(TWerte{}));
    QFile bak(Ordner.filePath(QStringLiteral("settings.ini.bak")));
    ASSERT_TRUE(bak.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(Lies(QStringLiteral("settings.ini.bak")), inhalt);
  });
}

// Also when the file holds exactly what the write-back writes: nothing needs writing, yet the
// start says that no save can go there, in the same words.
TEST_F(EinstellungenTest, ZurueckschreibenInSchreibgeschuetztemOrdner) {
  for (const QByteArray& inhalt :
       {Ini({"[Vorher]", "Parkplatz=2", "; Kommentar"}), Anfangsdatei().replace("Parkplatz=0", "Parkplatz=2")}) {
    SCOPED_TRACE(Zeige(inhalt));
    Umgebung->Meldungen.clear();
    LegeAn(QStringLiteral("settings.ini"), inhalt);
    // Root writes into every folder: the window runs as an unprivileged user.
    kind::AlsNobody(Ordner.path(), [&] {
      QFile ordner(Ordner.path());
      const QFileDevice::Permissions rechte = ordner.permissions();
      ASSERT_TRUE(ordner.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
      Erzeuge();
      ASSERT_TRUE(ordner.setPermissions(rechte));
      // The controls keep the loaded values; the old file stays as it was.
      EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
      ASSERT_EQ(Umgebung->Meldungen.size(), 1);
      EXPECT_TRUE(Umgebung->Meldungen[0].contains(Pfad()));
      EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("kann nicht erstellt werden: ") +
                                                  QString::fromLocal8Bit(std::strerror(EACCES))))
          << Umgebung->Meldungen[0].toStdString();
      EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
      EXPECT_TRUE(Gerechnet());
      ErwarteDatei(inhalt);
    });
    Fenster.reset();
  }
}
