// Every figure of both columns, their differences, the conversion cost, pay-back and break-even
// price, read back from the captions after real user input.

#include <QApplication>
#include <functional>

#include "KaventoTest.h"
#include "model/Rechnen.h"

namespace {

// Adds to the window fixture the inputs and readings that the calculation tests need. The methods
// are const so that a scenario can work on a const reference; they still drive the window, because
// a const unique_ptr does not make the object it points to const. They are public because the
// lambdas of the table call them through a reference to this class, where protected access from
// the derived test class would not compile.
class Neuberechnung : public KaventoTest {
public:
  // Toggles a check box with the space bar, so its handler runs as for a user. It flips the state
  // and does not set it: a second call takes the first one back.
  void Klicke(const QString& box) const {
    QCheckBox* b = Box(box);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
  }
  // Home brings the slider to its minimum, then one Right key per step moves it up, so the handler
  // sees the positions in between as well. This reaches the wanted position as long as the minimum
  // is 0 and a step is 1.
  void SchiebeRegler(int position) const {
    QSlider* regler = Regler();
    regler->setFocus();
    QTest::keyClick(regler, Qt::Key_Home);
    for (int i = 0; i < position; ++i) QTest::keyClick(regler, Qt::Key_Right);
    // Catches a slider whose range or step has changed. A failure here leaves this method but not
    // the calling test, which goes on with the wrong position.
    ASSERT_EQ(regler->value(), position);
  }
  // Reads the colour from the label's own palette. Compared with the window's text colour below,
  // it tells a coloured caption from a normal one under any colour scheme.
  QColor Farbe(const QString& label) const { return Finde<QLabel>(label)->palette().color(QPalette::WindowText); }
  QColor Fenstertext() const { return Fenster->palette().color(QPalette::WindowText); }
  // Asks whether the label would be seen if the window were, so the answer depends on hidden
  // labels and parents, not on the state of the window on the screen.
  bool Sichtbar(const QString& label) const { return Finde<QLabel>(label)->isVisibleTo(Fenster.get()); }
};

using TErwartung = std::vector<std::pair<const char*, const char*>>;

// One row of the scenario table: a user input on a fresh window and the captions it must lead to.
// Captions that a row does not list are not checked.
struct TSzenario {
  const char* Name;
  // Gets the fixture as an argument and captures nothing, so the table can be built before any
  // window exists.
  std::function<void(const Neuberechnung&)> Eingabe;
  // Pairs of a label's object name and its whole text in UTF-8.
  TErwartung Beschriftungen;
};

}  // namespace

// The start has room for 500 spectators at 15 €, which gives 7.500 €. Worked through for the snack
// bar: 500 × 3,5 = 1.750 € income less 370 € upkeep leaves 1.380 €, and 74.000 / 1.380 = 53,6 is
// rounded up to 54 home matches. At 13 € the tickets bring 1.000 € less and 380 € remain; at 12 €
// they bring 1.500 € less, a loss, so 13 € is the lowest price that pays.
TEST_F(Neuberechnung, SzenarienBisZumLetztenZeichen) {
  // clang-format off
  const std::vector<TSzenario> szenarien{
      {"Startaufstellung, neu geladen",
       [](const Neuberechnung& t) {
         // The window has already loaded its settings when shown; loading again must lead to the
         // start figures too.
         QTest::mouseClick(t.Finde<QWidget>(QStringLiteral("ToolButton_NeuLaden")), Qt::LeftButton);
       },
       {{"Label_StadionKapazitaetAktuell", "500"}, {"Label_AnreiseKapazitaetGeplant", "500"},
        {"Label_GastronomieKapazitaetAenderung", "0"}, {"Label_UnterhaltStadionAktuell", "0 €"},
        {"Label_UnterhaltAnreiseGeplant", "0 €"}, {"Label_UnterhaltGastronomieAenderung", "0 €"},
        {"Label_ReputationAktuell", "0"}, {"Label_ReputationAenderung", "-"},
        {"Label_TicketEinnahmenAktuell", "7.500 €"}, {"Label_TicketEinnahmenAenderung", "0 €"},
        {"Label_GastronomieEinnahmenGeplant", "0 €"}, {"Label_UeberkapazitaetVonAktuell", "0"},
        {"Label_UmbauKostenAenderung", "0 €"}, {"Label_AusgabenAenderung", "0 €"},
        {"Label_EinnahmenAenderung", "0 €"}, {"Label_GesamtAenderung", "0 €"}, {"Label_Amortisierung", ""},
        {"Label_MoeglicheAmortisierung", "Mehreinnahmen ab 16 € Eintritt möglich."}}},
      {"Imbissbude geplant",
       [](const Neuberechnung& t) { t.Waehle(QStringLiteral("ComboBox_GastronomieGeplant"), 1); },
       {{"Label_GastronomieKapazitaetGeplant", "3.000"}, {"Label_GastronomieKapazitaetAenderung", "3.000"},
        {"Label_UnterhaltGastronomieGeplant", "370 €"}, {"Label_GastronomieEinnahmenGeplant", "1.750 €"},
        {"Label_UmbauKostenAenderung", "74.000 €"}, {"Label_AusgabenAenderung", "370 €"},
        {"Label_EinnahmenAenderung", "1.750 €"}, {"Label_GesamtAenderung", "1.380 €"},
        {"Label_Amortisierung", "Kostendeckung nach 54 Ligaheimspielen."},
        {"Label_MoeglicheAmortisierung", "Kostendeckung ab 13 € Eintritt möglich."}}},
      {"Kunstrasen geplant",
       [](const Neuberechnung& t) { t.Waehle(QStringLiteral("ComboBox_StadionGeplant9"), 3); },
       {{"Label_UnterhaltStadionAenderung", "76.500 €"}, {"Label_ReputationAenderung", "+1"},
        {"Label_UmbauKostenAenderung", "1.600.000 €"}, {"Label_GesamtAenderung", "-76.500 €"},
        {"Label_Amortisierung", "Keine Kostendeckung."},
        {"Label_MoeglicheAmortisierung", "Kostendeckung nicht möglich."}}},
      {"Parkhaus mit Stars-Zwischenstufen",
       [](const Neuberechnung& t) {
         // With the box ticked, the same car park costs 8.180.000 € and 2830 Stars instead of the
         // 10.130.000 € expected in the next scenario.
         t.Klicke(QStringLiteral("CheckBox_StarsVerwenden"));
         t.Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 8);
       },
       {{"Label_UmbauKostenAenderung", "8.180.000 € + 2830 Stars"}, {"Label_AnreiseKapazitaetGeplant", "60.800"},
        {"Label_UeberkapazitaetVonGeplant", "60.300"}, {"Label_UeberkapazitaetBeiGeplant", "Anreise"}}},
      {"Parkhaus ohne Zwischenstufen in Stars",
       [](const Neuberechnung& t) { t.Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 8); },
       {{"Label_UmbauKostenAenderung", "10.130.000 €"}}},
      {"Nur eine Dekoration",
       [](const Neuberechnung& t) { t.Waehle(QStringLiteral("ComboBox_DekorationGeplant3"), 1); },
       {{"Label_UmbauKostenAenderung", "380 Stars"}, {"Label_ReputationGeplant", "1"},
        {"Label_ReputationAenderung", "+1"}, {"Label_Amortisierung", ""},
        {"Label_MoeglicheAmortisierung", "Mehreinnahmen ab 16 € Eintritt möglich."}}},
      {"Rückbau einer Dekoration",
       [](const Neuberechnung& t) { t.Waehle(QStringLiteral("ComboBox_DekorationAktuell1"), 7); },
       {{"Label_ReputationAktuell", "3"}, {"Label_ReputationAenderung", "-3"}, {"Label_UmbauKostenAenderung", "0 €"}}},
      {"Zu viele aktuelle Zuschauer",
       [](const Neuberechnung& t) { t.Ersetze(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("900")); },
       {{"Label_TicketEinnahmenAktuell", "7.500 €"}, {"Label_TicketEinnahmenAenderung", "0 €"}}},
      {"101 Gäste zu 3,5",
       [](const Neuberechnung& t) {
         // 101 × 3,5 = 353,5 becomes 354. Together with the next scenario, where 360,5 becomes
         // 360, this fixes rounding of halves to the even number; plain rounding up would give 361
         // there.
         t.Waehle(QStringLiteral("ComboBox_GastronomieAktuell"), 1);
         t.Ersetze(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("101"));
       },
       {{"Label_GastronomieEinnahmenAktuell", "354 €"}, {"Label_TicketEinnahmenAktuell", "1.515 €"}}},
      {"103 Gäste zu 3,5",
       [](const Neuberechnung& t) {
         t.Waehle(QStringLiteral("ComboBox_GastronomieAktuell"), 1);
         t.Ersetze(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("103"));
       },
       {{"Label_GastronomieEinnahmenAktuell", "360 €"}}},
      {"Gastronomie bedient höchstens ihre Kapazität",
       [](const Neuberechnung& t) {
         // Seats and parking come before the number of spectators, since a number above the
         // current maximum is cut down to it. The stadium holds 8.400 and the parking brings
         // 5.200, hence 3.200 spare in the stadium and room for the 5.000 typed below. The snack
         // bar serves 3.000 of them: 3.000 × 3,5 = 10.500 €.
         t.Waehle(QStringLiteral("ComboBox_StadionAktuell4"), 3);
         t.Waehle(QStringLiteral("ComboBox_StadionAktuell8"), 3);
         t.Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 2);
         t.Waehle(QStringLiteral("ComboBox_GastronomieAktuell"), 1);
         t.Ersetze(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("5000"));
       },
       {{"Label_GastronomieEinnahmenAktuell", "10.500 €"}, {"Label_StadionKapazitaetAktuell", "8.400"},
        {"Label_UeberkapazitaetVonAktuell", "3.200"}, {"Label_UeberkapazitaetBeiAktuell", "Stadion"},
        {"Label_TicketEinnahmenAktuell", "75.000 €"}}},
      {"Keine geplanten Zuschauer, Mehreinnahmen unmöglich",
       [](const Neuberechnung& t) { t.Ersetze(QStringLiteral("LabeledEdit_ZuschauerGeplant"), QStringLiteral("0")); },
       {{"Label_TicketEinnahmenGeplant", "0 €"}, {"Label_MoeglicheAmortisierung", "Mehreinnahmen nicht möglich."}}},
      {"Keine Zuschauer, weniger Unterhalt: schon ab 1 €",
       [](const Neuberechnung& t) {
         // The present pitch costs 76.500 € upkeep that the plan saves. With no spectators the
         // ticket price changes nothing, so the gain is there from the lowest price, 1 €.
         t.Waehle(QStringLiteral("ComboBox_StadionAktuell9"), 3);
         t.Ersetze(QStringLiteral("LabeledEdit_ZuschauerGeplant"), QStringLiteral("0"));
         t.Ersetze(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("0"));
       },
       {{"Label_AusgabenAenderung", "-76.500 €"}, {"Label_GesamtAenderung", "76.500 €"},
        {"Label_ReputationAenderung", "-1"}, {"Label_UmbauKostenAenderung", "0 €"},
        {"Label_MoeglicheAmortisierung", "Mehreinnahmen ab 1 € Eintritt möglich."}}},
  };
  // clang-format on
  for (const TSzenario& s : szenarien) {
    // Names the scenario in the output of a failing check, since all rows share the lines below.
    SCOPED_TRACE(s.Name);
    // The old window goes before its settings file, so nothing it might still write can reach the
    // next scenario. In the first round there is neither window nor file, and both steps do
    // nothing.
    Fenster.reset();
    QFile::remove(Ordner.filePath(QStringLiteral("settings.ini")));
    Erzeuge();
    s.Eingabe(*this);
    for (const auto& [label, text] : s.Beschriftungen)
      EXPECT_EQ(Text(QLatin1String(label)), QString::fromUtf8(text)) << label;
    // The update flag must be down again once the input has been handled, and no scenario may have
    // raised a message.
    EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  }
}

// The artificial pitch adds upkeep but no income, so the total falls by 76.500 €. Red belongs to
// the total and its row title; the higher expenses keep the normal colour.
TEST_F(Neuberechnung, GesamtInRotNurBeiVerlust) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_StadionGeplant9"), 3);
  EXPECT_EQ(Farbe(QStringLiteral("Label_GesamtAenderung")), QColor(255, 0, 0));
  EXPECT_EQ(Farbe(QStringLiteral("Label_Gesamt")), QColor(255, 0, 0));
  EXPECT_EQ(Farbe(QStringLiteral("Label_AusgabenAenderung")), Fenstertext());
  // Back to no change: a total of exactly 0 € is not a loss, and both labels must lose the red
  // again.
  Waehle(QStringLiteral("ComboBox_StadionGeplant9"), 0);
  EXPECT_EQ(Text(QStringLiteral("Label_GesamtAenderung")), QStringLiteral("0 €"));
  EXPECT_EQ(Farbe(QStringLiteral("Label_GesamtAenderung")), Fenstertext());
  EXPECT_EQ(Farbe(QStringLiteral("Label_Gesamt")), Fenstertext());
}

TEST_F(Neuberechnung, UeberkapazitaetZeigtZeilentitelSolangeEineSpalteEineHat) {
  Erzeuge();
  // Parking for 3.000 against 500 seats leaves 2.500 spare on the travel side. The planned column
  // has none, so its own label stays hidden while the row title shows.
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
  EXPECT_EQ(Text(QStringLiteral("Label_UeberkapazitaetVonAktuell")), QStringLiteral("2.500"));
  EXPECT_EQ(Text(QStringLiteral("Label_UeberkapazitaetBeiAktuell")), QStringLiteral("Anreise"));
  EXPECT_TRUE(Sichtbar(QStringLiteral("Label_UeberkapazitaetBei")));
  EXPECT_TRUE(Sichtbar(QStringLiteral("Label_UeberkapazitaetBeiAktuell")));
  EXPECT_EQ(Text(QStringLiteral("Label_UeberkapazitaetVonGeplant")), QStringLiteral("0"));
  EXPECT_FALSE(Sichtbar(QStringLiteral("Label_UeberkapazitaetBeiGeplant")));
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 0);
  EXPECT_FALSE(Sichtbar(QStringLiteral("Label_UeberkapazitaetBei")));
  EXPECT_FALSE(Sichtbar(QStringLiteral("Label_UeberkapazitaetBeiAktuell")));
  // A hidden label keeps its caption.
  EXPECT_EQ(Text(QStringLiteral("Label_UeberkapazitaetBeiAktuell")), QStringLiteral("Anreise"));
}

TEST_F(Neuberechnung, ReglerAnteilFolgtDemGeplantenMaximum) {
  Erzeuge();
  // Bernabéu adds 7 percent: 500 seats become 535, and the parking is large enough not to limit
  // them. Position 1 then stands for about half of that, 268, and position 11 for all of it.
  Klicke(QStringLiteral("CheckBox_BernabeuGeplant"));
  Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 1);
  SchiebeRegler(1);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("268"));
  SchiebeRegler(11);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("535"));

  // 4200 + 2 × 400 seats with Bernabéu: 5350; parking and bus bring 8200.
  Waehle(QStringLiteral("ComboBox_StadionGeplant4"), 3);
  // The slider still stands at 11, so the number follows the new maximum without being touched.
  // The stadium now holds more than the 3.000 that the parking brings, and the smaller of the two
  // counts.
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("3000"));
  Waehle(QStringLiteral("ComboBox_StadionGeplant1"), 1);
  Waehle(QStringLiteral("ComboBox_StadionGeplant3"), 1);
  // Larger parking alone brings 5.200, still below the 5.350 seats; with the bus added, the
  // stadium is the limit.
  Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 2);
  Waehle(QStringLiteral("ComboBox_NahverkehrGeplant"), 1);
  EXPECT_EQ(Fenster->Zustand().MaxZuschauerGeplant, 5350);
  SchiebeRegler(4);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("3477"));
  // 3.477 × 15 € = 52.155 €.
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenGeplant")), QStringLiteral("52.155 €"));
  // Compares the window with the model's function at each of these positions; the fixed numbers
  // above check the results without relying on that function.
  for (int p = 1; p <= 11; ++p) {
    SchiebeRegler(p);
    EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(),
              QString::number(SchiebereglerAnteil(p, 5350)));
  }
}

TEST_F(Neuberechnung, GetippteZahlBleibtBisSieDasMaximumUebersteigt) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_StadionGeplant2"), 1);  // 800 seats
  // Without more parking the maximum would stay at 500, and the 700 typed next would be cut.
  Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 1);
  Ersetze(QStringLiteral("LabeledEdit_ZuschauerGeplant"), QStringLiteral("0700"));
  Waehle(QStringLiteral("ComboBox_StadionGeplant6"), 1);
  // The leading zero shows that the text itself is left alone while the number fits; the
  // calculation takes it as 700, and 700 × 15 € = 10.500 €.
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("0700"));
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenGeplant")), QStringLiteral("10.500 €"));
  // Taking back this block leaves 800 seats, enough for 700. Taking back the next one leaves 500,
  // and now the number is replaced, in the edit as well as in the remembered manual value.
  Waehle(QStringLiteral("ComboBox_StadionGeplant6"), 0);
  Waehle(QStringLiteral("ComboBox_StadionGeplant2"), 0);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("500"));
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("500"));
}

TEST_F(Neuberechnung, TausendertrennerKommtAusDerUmgebung) {
  for (const QString& trenner : {QStringLiteral(" "), QString(), QStringLiteral("\u202F")}) {
    Fenster.reset();
    // The window shares this environment object with the test, so the separator is set before the
    // window is created and holds from its first calculation on.
    Umgebung->Trenner = trenner;
    Erzeuge();
    Klicke(QStringLiteral("CheckBox_StarsVerwenden"));
    Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 8);
    Waehle(QStringLiteral("ComboBox_StadionGeplant9"), 3);
    // The underscore marks the places of the separator in the expected text; with an empty
    // separator it simply disappears.
    const auto mit = [&](const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), trenner); };
    // 8.180.000 € for the car park and 1.600.000 € for the pitch. The Stars are written without a
    // separator.
    EXPECT_EQ(Text(QStringLiteral("Label_UmbauKostenAenderung")), mit("9_780_000 € + 2830 Stars"));
    EXPECT_EQ(Text(QStringLiteral("Label_UnterhaltStadionAenderung")), mit("76_500 €"));
    // 76.500 € of the loss come from the pitch, the other 28.128 € from the car park. The minus
    // sign stands directly before the first digit.
    EXPECT_EQ(Text(QStringLiteral("Label_GesamtAenderung")), mit("-104_628 €"));
  }
}

TEST_F(Neuberechnung, ZuGrosseZuschauerzahlMeldetFehlerUndRechnetBeiDerNaechstenAenderungWieder) {
  TKavento& k = Erzeuge();
  // One more than the largest 32-bit int. It has to be pasted in one go: typed key by key, it
  // would be cut to the maximum long before its last digit.
  const QString riesig = QStringLiteral("2147483648");
  Einfuegen(QStringLiteral("LabeledEdit_ZuschauerAktuell"), riesig);
  // The flag must be cleared on the way out of a failed calculation too, or the next change could
  // not be calculated.
  EXPECT_FALSE(k.Zustand().Aktualisierung);
  ASSERT_FALSE(Umgebung->Meldungen.isEmpty());
  EXPECT_TRUE(Umgebung->Meldungen.last().contains(riesig));
  EXPECT_TRUE(Umgebung->Meldungen.last().contains(QStringLiteral("keine gültige ganze Zahl")));
  EXPECT_EQ(Umgebung->Titel.last(), QStringLiteral("Kavento"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(), riesig);

  // Captions of the current column came before the failing step and are new; later ones are not.
  Umgebung->Meldungen.clear();
  // The list already stands at its first item, so Home changes nothing and the one Down key causes
  // one calculation and one message.
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
  EXPECT_EQ(Text(QStringLiteral("Label_AnreiseKapazitaetAktuell")), QStringLiteral("3.000"));
  EXPECT_EQ(Umgebung->Meldungen.size(), 1);
  EXPECT_NE(Text(QStringLiteral("Label_UmbauKostenAenderung")), QStringLiteral("30.000 €"));

  // The largest int converts, so it is treated as an ordinary number that is too high and cut to
  // 500, the seats still being the limit. The calculation runs to its end again, which brings the
  // cost up to date and adds no message.
  Einfuegen(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("2147483647"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(), QStringLiteral("500"));
  EXPECT_EQ(Text(QStringLiteral("Label_UmbauKostenAenderung")), QStringLiteral("0 €"));
  EXPECT_EQ(Umgebung->Meldungen.size(), 1);
}

TEST_F(Neuberechnung, ZehntausendZiffernEingefuegtBleibenOhneAbsturz) {
  TKavento& k = Erzeuge();
  TBeschrifteteEingabe* edit = Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"));
  const QString ziffern(10000, QLatin1Char('9'));
  // Set in one step, so there is one change and exactly one message. The length is below
  // QLineEdit's default limit of 32767 characters, so the edit itself cuts nothing off.
  edit->setText(ziffern);
  EXPECT_EQ(edit->text(), ziffern);
  ASSERT_EQ(Umgebung->Meldungen.size(), 1);
  EXPECT_LT(Umgebung->Meldungen.front().size(), 200);  // the box shows the beginning, not all of it
  EXPECT_FALSE(k.Zustand().Aktualisierung);
  // Stepping a number that does not convert reports the same and leaves the text.
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(edit->text(), ziffern);
  EXPECT_EQ(Umgebung->Meldungen.size(), 2);
}
