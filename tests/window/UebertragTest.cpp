// On the real window: the two copy buttons, clicked with the mouse, copy the 19 inputs of
// one column into the other and recalculate.
#include <QApplication>
#include <QCursor>
#include <QToolButton>
#include <array>
#include <vector>

#include "KaventoTest.h"
#include "Spaltenwerte.h"
#include "window/bilder/Bild.h"

namespace {

// The current column of most tests: max. 17013 (seats 15900 × 1.07, arrivals 23800).
TSpaltenWerte DatenAktuell() {
  TSpaltenWerte s;
  s.Parkplatz = 4;
  s.Nahverkehr = 2;
  // Entry i belongs to the list numbered i + 1, so Stand[3] is ComboBox_StadionAktuell4. Deko is
  // counted the same way.
  s.Stand = {2, 3, 1, 5, 0, 1, 3, 2, 2};
  // The check mark is what brings in the factor 1.07: 15900 × 1.07 = 17013. That is below the
  // 23800 arrivals, and the smaller of the two figures is the maximum.
  s.Bernabeu = true;
  s.Gastronomie = 3;
  s.Eintritt = QStringLiteral("22");
  s.Zuschauer = QStringLiteral("12000");
  s.Deko = {7, 0, 3, 12};
  return s;
}

// The planned column of most tests, every input different: max. 51000 (seats 56300, arrivals 51000).
TSpaltenWerte DatenGeplant() {
  TSpaltenWerte s;
  s.Parkplatz = 6;
  s.Nahverkehr = 4;
  s.Stand = {4, 5, 5, 7, 2, 3, 6, 9, 4};
  // Without the check mark the 56300 seats count unchanged, so here the 51000 arrivals set the
  // maximum.
  s.Bernabeu = false;
  s.Gastronomie = 5;
  s.Eintritt = QStringLiteral("35");
  s.Zuschauer = QStringLiteral("30000");
  s.Deko = {1, 9, 11, 15};
  return s;
}

// The 19 transfer pairs in table order: control name without the column word, and the number
// that follows it.
enum class TArt { Auswahl, Haken, Text };
// The column word goes between name and number: "ComboBox_Stadion", "Aktuell" and "4" give
// ComboBox_StadionAktuell4. An empty column word gives a neutral name for failure messages and
// test names.
struct TPaar {
  QString Name;
  QString Nummer;
  TArt Art;
  QString Steuer(const QString& spalte) const { return Name + spalte + Nummer; }
};

// The order is relied on elsewhere: 0 parking, 1 local transport, 2 to 10 the stands, 11 Bernabeu,
// 12 gastronomy, 13 price, 14 spectators, 15 to 18 the decorations. UebertragPaarTest picks the
// field to change by these positions, so a new pair in the middle shifts its branches too.
std::vector<TPaar> Paare() {
  std::vector<TPaar> p{{QStringLiteral("ComboBox_Parkplatz"), {}, TArt::Auswahl},
                       {QStringLiteral("ComboBox_Nahverkehr"), {}, TArt::Auswahl}};
  for (int i = 1; i <= 9; ++i) p.push_back({QStringLiteral("ComboBox_Stadion"), QString::number(i), TArt::Auswahl});
  p.push_back({QStringLiteral("CheckBox_Bernabeu"), {}, TArt::Haken});
  p.push_back({QStringLiteral("ComboBox_Gastronomie"), {}, TArt::Auswahl});
  p.push_back({QStringLiteral("LabeledEdit_Eintritt"), {}, TArt::Text});
  p.push_back({QStringLiteral("LabeledEdit_Zuschauer"), {}, TArt::Text});
  for (int i = 1; i <= 4; ++i) p.push_back({QStringLiteral("ComboBox_Dekoration"), QString::number(i), TArt::Auswahl});
  return p;
}

// The nine compared figures and which of them carry the money suffix.
const std::array<const char*, 9> Vergleich = {"StadionKapazitaet", "AnreiseKapazitaet", "GastronomieKapazitaet",
                                              "UnterhaltStadion",  "UnterhaltAnreise",  "UnterhaltGastronomie",
                                              "Reputation",        "TicketEinnahmen",   "GastronomieEinnahmen"};
// Positions 3 to 5 are upkeep and 7 and 8 are revenue; 6 is the reputation, which has no currency.
// The positions refer to the array above and must move with it.
bool IstGeld(int i) { return i >= 3 && i != 6; }

const QString WortAktuell = QStringLiteral("Aktuell");
const QString WortGeplant = QStringLiteral("Geplant");

}  // namespace

// Each test calls Starte first, since the window that the other helpers read and click is created
// there. The helpers look controls up by object name, so a renamed control shows up as a failure
// here.
class UebertragTest : public KaventoTest {
public:
  // Places settings.ini with both columns, the slider and the Stars option; then creates, shows
  // (the settings are loaded and recalculated) and activates the window. The pointer rests on a
  // spot that is no stand list.
  void Starte(const TSpaltenWerte& vorher, const TSpaltenWerte& nachher, int regler = 0, bool stars = false) {
    TWerte werte;
    werte.Vorher = vorher;
    werte.Nachher = nachher;
    werte.Stars = stars;
    werte.Zuschauerzahl = regler;
    // The file has to exist before Erzeuge, because the window takes its columns, slider and Stars
    // option from it while starting.
    LegeAn(QStringLiteral("settings.ini"), Gespeichert(werte));
    QCursor::setPos(QPoint(790, 5));
    Erzeuge();
    Fenster->activateWindow();
    QApplication::setActiveWindow(Fenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Fenster.get()));
    QWidget* ruhe = Finde<QWidget>(QStringLiteral("Label_Copyright"));
    QTest::mouseMove(ruhe, ruhe->rect().center());
  }

  void Klicke(const QString& knopf) const {
    QToolButton* k = Finde<QToolButton>(knopf);
    // Leaves before a missing button would be dereferenced. The ASSERT macros return without a
    // value, which is why this helper is void.
    ASSERT_NE(k, nullptr);
    QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
  }
  void NachGeplant() const { Klicke(QStringLiteral("ToolButton_AktuellZuGeplant")); }
  void NachAktuell() const { Klicke(QStringLiteral("ToolButton_GeplantZuAktuell")); }

  // Brings the three kinds of control to one type, so that a whole column can be compared with a
  // single ==. A list without a selection reads as "-1", which keeps it distinct from item 0.
  QString Wert(const TPaar& paar, const QString& spalte) const {
    const QString name = paar.Steuer(spalte);
    switch (paar.Art) {
      case TArt::Auswahl: return QString::number(Liste(name)->currentIndex());
      case TArt::Haken: return Box(name)->isChecked() ? QStringLiteral("an") : QStringLiteral("aus");
      case TArt::Text: return Edit(name)->text();
    }
    return {};
  }
  // The 19 values of one column, in table order.
  std::vector<QString> Spalte(const QString& spalte) const {
    std::vector<QString> werte;
    for (const TPaar& p : Paare()) werte.push_back(Wert(p, spalte));
    return werte;
  }
  // The text of every label of the window, by name.
  std::vector<std::pair<QString, QString>> Beschriftungen() const {
    // The search goes through all nesting levels, and labels without a name are skipped. Two
    // results can be compared directly as long as no label is added or removed in between, because
    // the order follows the widget tree.
    std::vector<std::pair<QString, QString>> texte;
    for (QLabel* l : Fenster->findChildren<QLabel*>()) {
      if (!l->objectName().isEmpty()) texte.emplace_back(l->objectName(), l->text());
    }
    return texte;
  }
  // The column word may also be "Aenderung", which gives the label of the difference, for example
  // Label_ReputationAenderung.
  QString Figur(const char* name, const QString& spalte) const {
    return Text(QStringLiteral("Label_") + QString::fromLatin1(name) + spalte);
  }

  // After a transfer both columns are the same stadium: equal figures, every difference 0.
  void ErwarteGleicheFiguren(bool gleicheEinnahmen = true) const {
    for (int i = 0; i < 9; ++i) {
      const bool einnahme = i == 7 || i == 8;
      // Ticket and gastronomy revenue depend on the number of guests and the price in effect.
      // These can still differ after a transfer, when the slider sets the planned count or a spin
      // button keeps its own position; callers then pass false.
      if (einnahme && !gleicheEinnahmen) continue;
      EXPECT_EQ(Figur(Vergleich[i], WortAktuell), Figur(Vergleich[i], WortGeplant)) << Vergleich[i];
      // A zero difference has three spellings: a dash for the reputation, "0 €" for money and a
      // plain "0" for capacities.
      const QString null = i == 6 ? QStringLiteral("-") : IstGeld(i) ? QStringLiteral("0 €") : QStringLiteral("0");
      EXPECT_EQ(Figur(Vergleich[i], QStringLiteral("Aenderung")), null) << Vergleich[i];
    }
    // Compared with each other and not with an empty text, since equal stadiums may both have an
    // over-capacity.
    EXPECT_EQ(Text(QStringLiteral("Label_UeberkapazitaetVonAktuell")),
              Text(QStringLiteral("Label_UeberkapazitaetVonGeplant")));
    EXPECT_EQ(Text(QStringLiteral("Label_UmbauKostenAenderung")), QStringLiteral("0 €"));
    EXPECT_EQ(Text(QStringLiteral("Label_AusgabenAenderung")), QStringLiteral("0 €"));
    // With nothing to rebuild there are no costs to recover, so the pay-back sentence disappears.
    EXPECT_EQ(Text(QStringLiteral("Label_Amortisierung")), QString());
    EXPECT_EQ(Fenster->Zustand().MaxZuschauerAktuell, Fenster->Zustand().MaxZuschauerGeplant);
    if (gleicheEinnahmen) {
      EXPECT_EQ(Text(QStringLiteral("Label_EinnahmenAenderung")), QStringLiteral("0 €"));
      EXPECT_EQ(Text(QStringLiteral("Label_GesamtAenderung")), QStringLiteral("0 €"));
    }
  }
};

// ---------------------------------------------------------------------------------------------
// Every value, both ways

namespace {

struct TRichtung {
  const char* Name;
  bool NachGeplant;
};

// GoogleTest finds this function through the namespace of the type and uses it to name the
// parameter in messages; without it the struct would be printed as raw bytes.
void PrintTo(const TRichtung& richtung, std::ostream* os) { *os << richtung.Name; }

}  // namespace

class UebertragRichtungTest : public UebertragTest, public ::testing::WithParamInterface<TRichtung> {
public:
  // Returning references is fine here, because both words are constants that live as long as the
  // program.
  const QString& Von() const { return GetParam().NachGeplant ? WortAktuell : WortGeplant; }
  const QString& Nach() const { return GetParam().NachGeplant ? WortGeplant : WortAktuell; }
  void Uebertrage() const { GetParam().NachGeplant ? NachGeplant() : NachAktuell(); }
};

TEST_P(UebertragRichtungTest, AlleNeunzehnWerteMitReglerAufNull) {
  // Stars is switched on so that the later check can tell an untouched option from one reset to
  // off.
  Starte(DatenAktuell(), DatenGeplant(), 0, true);
  const std::vector<QString> quelle = Spalte(Von());
  const std::vector<QString> ziel = Spalte(Nach());
  const std::vector<TPaar> paare = Paare();
  for (std::size_t i = 0; i < paare.size(); ++i) {
    // Without this check a pair that happens to be equal in both columns would pass even if the
    // transfer left it out.
    ASSERT_NE(quelle[i], ziel[i]) << "the columns must differ in " << paare[i].Steuer(QString()).toStdString();
  }
  const QString manuell = Fenster->Zustand().ManuelleZuschauer;
  // With the slider at 0 the planned text from the settings is also the manual count, hence 30000
  // before the click.
  ASSERT_EQ(manuell, QStringLiteral("30000"));

  Uebertrage();

  const std::vector<QString> nachher = Spalte(Nach());
  for (std::size_t i = 0; i < paare.size(); ++i) {
    EXPECT_EQ(nachher[i], quelle[i]) << paare[i].Steuer(Nach()).toStdString();
  }
  // A transfer that swapped the columns would pass the check of the target, so the source is
  // compared as well.
  EXPECT_EQ(Spalte(Von()), quelle);
  // Not copied.
  EXPECT_EQ(Regler()->value(), 0);
  EXPECT_TRUE(Box(QStringLiteral("CheckBox_StarsVerwenden"))->isChecked());
  // A changed planned text at slider 0 is the new manual count.
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, GetParam().NachGeplant ? QStringLiteral("12000") : manuell);

  ErwarteGleicheFiguren();
  const bool g = GetParam().NachGeplant;
  // Copying to planned brings the smaller stadium's maximum of 17013; in the other direction the
  // planned column is the source and keeps its 51000.
  EXPECT_EQ(Fenster->Zustand().MaxZuschauerGeplant, g ? 17013 : 51000);
  EXPECT_EQ(Figur("StadionKapazitaet", WortGeplant), g ? QStringLiteral("17.013") : QStringLiteral("56.300"));
  // 12000 guests at 22 make 264000, and 30000 guests at 35 make 1050000.
  EXPECT_EQ(Figur("TicketEinnahmen", WortGeplant), g ? QStringLiteral("264.000 €") : QStringLiteral("1.050.000 €"));
}

// The last argument supplies the test name's suffix, so each Name must be unique and consist of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Uebertrag, UebertragRichtungTest,
                         ::testing::Values(TRichtung{"AktuellZuGeplant", true}, TRichtung{"GeplantZuAktuell", false}),
                         [](const ::testing::TestParamInfo<TRichtung>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// One pair at a time: only that pair differs, and only that pair changes

namespace {

struct TPaarFall {
  int Paar;  // index into Paare()
  bool NachGeplant;
};

void PrintTo(const TPaarFall& fall, std::ostream* os) {
  *os << Paare()[fall.Paar].Steuer(QString()).toStdString() << (fall.NachGeplant ? " zu Geplant" : " zu Aktuell");
}

}  // namespace

class UebertragPaarTest : public UebertragTest, public ::testing::WithParamInterface<TPaarFall> {};

TEST_P(UebertragPaarTest, NurDasAbweichendePaarAendertSich) {
  // Both columns hold the same stadium (max. 8080) but for the one pair.
  TSpaltenWerte gleich;
  // Bernabeu and Eintritt keep their defaults. Cases 11 and 13 set them to true and 22, so those
  // defaults must be something else; the ASSERT_NE on the pair below stops the test if they ever
  // match.
  gleich.Parkplatz = 2;
  gleich.Nahverkehr = 1;
  gleich.Stand = {1, 2, 0, 3, 0, 1, 0, 1, 1};
  gleich.Gastronomie = 2;
  gleich.Zuschauer = QStringLiteral("6000");
  gleich.Deko = {2, 0, 4, 0};
  TSpaltenWerte anders = gleich;
  const int paar = GetParam().Paar;
  // The branches follow the positions in Paare(). Pair 5 changes Stand[5 - 2], that is stand list
  // 4, and pair 17 changes Deko[17 - 15], that is decoration list 3.
  if (paar == 0)
    anders.Parkplatz = 3;
  else if (paar == 1)
    anders.Nahverkehr = 2;
  else if (paar <= 10)
    anders.Stand[paar - 2] += 1;
  else if (paar == 11)
    anders.Bernabeu = true;
  else if (paar == 12)
    anders.Gastronomie = 1;
  else if (paar == 13)
    anders.Eintritt = QStringLiteral("22");
  else if (paar == 14)
    anders.Zuschauer = QStringLiteral("7000");
  else
    anders.Deko[paar - 15] = 8;
  const bool g = GetParam().NachGeplant;
  // The column with the deviating value is the source in both directions, so the transfer always
  // has exactly one value to carry over.
  Starte(g ? anders : gleich, g ? gleich : anders);
  const QString von = g ? WortAktuell : WortGeplant;
  const QString nach = g ? WortGeplant : WortAktuell;
  const std::vector<QString> quelle = Spalte(von);
  const std::vector<QString> ziel = Spalte(nach);
  ASSERT_NE(quelle[paar], ziel[paar]);

  if (g)
    NachGeplant();
  else
    NachAktuell();

  EXPECT_EQ(Spalte(von), quelle);
  std::vector<QString> erwartet = ziel;
  // The expectation is the old target with one entry replaced. Comparing the full column then also
  // catches a value written into a neighbouring control.
  erwartet[paar] = quelle[paar];
  EXPECT_EQ(Spalte(nach), erwartet);
  EXPECT_EQ(Regler()->value(), 0);
  ErwarteGleicheFiguren();
}

namespace {

std::vector<TPaarFall> PaarFaelle() {
  std::vector<TPaarFall> faelle;
  // Gives 19 × 2 = 38 cases. The 19 has to match the size of Paare(), which these numbers index.
  for (int paar = 0; paar < 19; ++paar) {
    for (bool nachGeplant : {true, false}) faelle.push_back({paar, nachGeplant});
  }
  return faelle;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Uebertrag, UebertragPaarTest, ::testing::ValuesIn(PaarFaelle()),
                         [](const ::testing::TestParamInfo<TPaarFall>& info) {
                           // Takes the part after the first underscore and adds the list number
                           // and direction, so pair 5 becomes "Stadion4_ZuGeplant". The number
                           // keeps the nine stands and four decorations apart, as test names must
                           // be unique.
                           const TPaar p = Paare()[info.param.Paar];
                           return (p.Name.mid(p.Name.indexOf(QLatin1Char('_')) + 1) + p.Nummer +
                                   (info.param.NachGeplant ? QStringLiteral("_ZuGeplant")
                                                           : QStringLiteral("_ZuAktuell")))
                               .toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// The spectator count and the slider

TEST_F(UebertragTest, ReglerAcht_PlanzahlIst85ProzentDesNeuenMaximums) {
  Starte(DatenAktuell(), DatenGeplant(), 8);
  // Before: 85 % of 51000.
  ASSERT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("43350"));
  // Away from 0 the planned text is derived from the maximum, so the transfer must leave the
  // remembered manual count alone.
  const QString manuell = Fenster->Zustand().ManuelleZuschauer;
  NachGeplant();
  // 0.85 × 17013 = 14461.05, not the copied 12000.
  EXPECT_EQ(Fenster->Zustand().MaxZuschauerGeplant, 17013);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("14461"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(), QStringLiteral("12000"));
  EXPECT_EQ(Regler()->value(), 8);
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, manuell);
  // The planned ticket revenue is that of 14461 guests at 22.
  EXPECT_EQ(Figur("TicketEinnahmen", WortGeplant), QStringLiteral("318.142 €"));
  // The revenues stay apart: the current column still has 12000 guests at 22, which is 264.000 €,
  // against 318.142 € for the planned one.
  ErwarteGleicheFiguren(false);
}

// At slider 0 the planned text counts as typed by hand, so the copied 12000 replaces the
// remembered 30000. Moving the slider away overwrites the text, and returning to 0 has to bring
// back the new number and not the old one.
TEST_F(UebertragTest, ReglerNull_PlanzahlIstDieAktuelleUndWirdManuell) {
  Starte(DatenAktuell(), DatenGeplant(), 0);
  NachGeplant();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("12000"));
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("12000"));
  // The manual count comes back when the slider goes up and down again.
  Regler()->setValue(3);
  Regler()->setValue(0);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("12000"));
}

// Position 11 stands for the full maximum, so the text copied is 51000. The current column then
// has the same capacity, and both counts agree, which is why the revenues are compared as well.
TEST_F(UebertragTest, ReglerElf_GeplantZuAktuellGibtDasPlanmaximum) {
  Starte(DatenAktuell(), DatenGeplant(), 11);
  ASSERT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("51000"));
  const QString manuell = Fenster->Zustand().ManuelleZuschauer;
  NachAktuell();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(), QStringLiteral("51000"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("51000"));
  EXPECT_EQ(Fenster->Zustand().MaxZuschauerAktuell, 51000);
  EXPECT_EQ(Fenster->Zustand().MaxZuschauerGeplant, 51000);
  EXPECT_EQ(Regler()->value(), 11);
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, manuell);
  ErwarteGleicheFiguren();
}

// What is copied is the number on display, 0.85 × 51000 = 43350, and not the 30000 from the
// settings. The planned maximum does not change, so the recalculation arrives at 43350 again and
// the revenues match.
TEST_F(UebertragTest, ReglerAcht_GeplantZuAktuellGibtDieGezeigtePlanzahl) {
  Starte(DatenAktuell(), DatenGeplant(), 8);
  NachAktuell();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(), QStringLiteral("43350"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"))->text(), QStringLiteral("43350"));
  ErwarteGleicheFiguren();
}

// ---------------------------------------------------------------------------------------------
// Equal columns, and how often the figures are recalculated

TEST_F(UebertragTest, GleicheSpaltenAendernNichts) {
  Starte(DatenAktuell(), DatenAktuell(), 0, true);
  const std::vector<QString> a = Spalte(WortAktuell);
  const std::vector<QString> g = Spalte(WortGeplant);
  const auto texte = Beschriftungen();
  const QString manuell = Fenster->Zustand().ManuelleZuschauer;
  NachGeplant();
  EXPECT_EQ(Spalte(WortAktuell), a);
  EXPECT_EQ(Spalte(WortGeplant), g);
  // Comparing every named label catches a change in a figure that no other check looks at.
  EXPECT_EQ(Beschriftungen(), texte);
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, manuell);
  NachAktuell();
  EXPECT_EQ(Spalte(WortAktuell), a);
  EXPECT_EQ(Beschriftungen(), texte);
  ErwarteGleicheFiguren();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

// A current spectator count that no 32-bit integer holds makes every recalculation end in one
// error box, so the boxes count the recalculations.
TEST_F(UebertragTest, GleicheSpaltenRechnenGenauEinmal) {
  TSpaltenWerte s = DatenAktuell();
  // One more than 2147483647, the largest signed 32-bit value, and so the smallest number that
  // triggers the error box.
  s.Zuschauer = QStringLiteral("2147483648");
  Starte(s, s);
  ASSERT_EQ(Umgebung->Meldungen.size(), 1);  // the load's recalculation
  NachGeplant();
  // Writing a value a control already has sets off no handler, so each click adds just the
  // transfer's own recalculation: 1, 2, 3.
  EXPECT_EQ(Umgebung->Meldungen.size(), 2);
  NachAktuell();
  EXPECT_EQ(Umgebung->Meldungen.size(), 3);
}

TEST_F(UebertragTest, HakenUndTextRechnenBeimSetzenMitDannEinmalAmEnde) {
  TSpaltenWerte a = DatenAktuell();
  a.Zuschauer = QStringLiteral("2147483648");
  TSpaltenWerte g = a;
  // Only the check mark and the price can set off a recalculation here, because the spectator text
  // is the same in both columns. Together with the one at the end that makes three boxes on top of
  // the load's one.
  g.Bernabeu = !a.Bernabeu;
  g.Eintritt = QStringLiteral("40");
  g.Stand[3] = 0;  // a selection: sets nothing off
  Starte(a, g);
  ASSERT_EQ(Umgebung->Meldungen.size(), 1);
  NachGeplant();
  // Bernabéu's click handler, the ticket edit's NChange, and the transfer's own recalculation.
  EXPECT_EQ(Umgebung->Meldungen.size(), 4);
  EXPECT_EQ(Spalte(WortGeplant), Spalte(WortAktuell));
}

// ---------------------------------------------------------------------------------------------
// Lists without a selection

TEST_F(UebertragTest, ListeOhneAuswahlAusDerDateiWirdAlsSolcheKopiert) {
  TSpaltenWerte a = DatenAktuell();
  a.Parkplatz = 99;  // names no item
  a.Stand[3] = 77;   // east stand
  a.Deko[1] = -1;
  Starte(a, DatenGeplant());
  // Loading turns all three values, two beyond the list and one already -1, into "no selection".
  // These checks make sure that state exists before it is copied.
  ASSERT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), -1);
  ASSERT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell4"))->currentIndex(), -1);
  ASSERT_EQ(Liste(QStringLiteral("ComboBox_DekorationAktuell2"))->currentIndex(), -1);
  NachGeplant();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzGeplant"))->currentIndex(), -1);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionGeplant4"))->currentIndex(), -1);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_DekorationGeplant2"))->currentIndex(), -1);
  EXPECT_EQ(Spalte(WortGeplant), Spalte(WortAktuell));
  ErwarteGleicheFiguren();
  // Without a selection a list counts as item 0: seats 7400 × 1.07, arrivals 8000.
  EXPECT_EQ(Figur("StadionKapazitaet", WortGeplant), QStringLiteral("7.918"));
  EXPECT_EQ(Figur("AnreiseKapazitaet", WortGeplant), QStringLiteral("8.000"));
}

TEST_F(UebertragTest, ListeOhneAuswahlAusDemCodeWirdAlsSolcheKopiert) {
  Starte(DatenAktuell(), DatenGeplant());
  Liste(QStringLiteral("ComboBox_GastronomieGeplant"))->SetzeAuswahl(-1);
  // Nothing has to be recalculated by hand after these two changes, since the transfer does so at
  // its end.
  Liste(QStringLiteral("ComboBox_StadionGeplant9"))->SetzeAuswahl(5);  // past the pitch's last item
  ASSERT_EQ(Liste(QStringLiteral("ComboBox_StadionGeplant9"))->currentIndex(), -1);
  NachAktuell();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_GastronomieAktuell"))->currentIndex(), -1);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell9"))->currentIndex(), -1);
  EXPECT_EQ(Spalte(WortAktuell), Spalte(WortGeplant));
  ErwarteGleicheFiguren();
  // The missing selection counts as item 0, which has no gastronomy capacity.
  EXPECT_EQ(Figur("GastronomieKapazitaet", WortAktuell), QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// What is not copied

TEST_F(UebertragTest, ReglerUndStarsBleiben) {
  Starte(DatenAktuell(), DatenGeplant(), 5, false);
  NachGeplant();
  EXPECT_EQ(Regler()->value(), 5);
  EXPECT_FALSE(Box(QStringLiteral("CheckBox_StarsVerwenden"))->isChecked());
  // The option is switched on between the two transfers, so that it has to survive once as off and
  // once as on.
  Box(QStringLiteral("CheckBox_StarsVerwenden"))->setChecked(true);
  NachAktuell();
  EXPECT_EQ(Regler()->value(), 5);
  EXPECT_TRUE(Box(QStringLiteral("CheckBox_StarsVerwenden"))->isChecked());
}

TEST_F(UebertragTest, UpDownFolgtDemKopiertenTextBeimLesen) {
  Starte(DatenAktuell(), DatenGeplant());
  TUpDown* updown = Finde<TUpDown>(QStringLiteral("UpDown_EintrittGeplant"));
  ASSERT_EQ(updown->Position(), 35);
  NachGeplant();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->text(), QStringLiteral("22"));
  // The spin button keeps a position of its own next to the text. It must be 22 now, because the
  // revenue and the next step both start from it.
  EXPECT_EQ(updown->Position(), 22);
  // 12000 guests at 22.
  EXPECT_EQ(Figur("TicketEinnahmen", WortGeplant), QStringLiteral("264.000 €"));
  // The spin button steps from the copied price.
  QTest::keyClick(Edit(QStringLiteral("LabeledEdit_EintrittGeplant")), Qt::Key_Up);
  // A step from the old position 35 would have given 36.
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->text(), QStringLiteral("23"));
}

TEST_F(UebertragTest, UpDownBehaeltSeinePositionBeiTextUeberFuenfzig) {
  TSpaltenWerte a = DatenAktuell();
  a.Eintritt = QStringLiteral("99");  // from a hand-edited file; the current position stays 15
  Starte(a, DatenGeplant());
  ASSERT_EQ(Finde<TUpDown>(QStringLiteral("UpDown_EintrittAktuell"))->Position(), 15);
  NachGeplant();
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->text(), QStringLiteral("99"));
  // The planned spin button keeps its last position, 35: the positions are not copied.
  EXPECT_EQ(Finde<TUpDown>(QStringLiteral("UpDown_EintrittGeplant"))->Position(), 35);
  // The revenue follows the spin button's position and not the text "99": 12000 × 15 = 180000 here
  // and 12000 × 35 = 420000 in the planned column. That is why the revenues are left out of the
  // comparison at the end.
  EXPECT_EQ(Figur("TicketEinnahmen", WortAktuell), QStringLiteral("180.000 €"));
  EXPECT_EQ(Figur("TicketEinnahmen", WortGeplant), QStringLiteral("420.000 €"));
  ErwarteGleicheFiguren(false);
}

TEST_F(UebertragTest, VorschauBleibtMitStandUndName) {
  Starte(DatenAktuell(), DatenGeplant());
  TAuswahlListe* vier = Liste(QStringLiteral("ComboBox_StadionGeplant4"));
  // Focusing a stand list is what puts its name, and its picture, into the preview.
  vier->setFocus();
  ASSERT_EQ(Text(QStringLiteral("Label_Tribuene")), QStringLiteral("Ost-Tribüne"));
  TBild* vorschau = Finde<TBild>(QStringLiteral("Image_Stadion"));
  const QImage bild = vorschau->Bild();
  NachGeplant();
  EXPECT_EQ(Text(QStringLiteral("Label_Tribuene")), QStringLiteral("Ost-Tribüne"));
  // The transfer changes this list from item 7 to item 5, yet the preview keeps the picture it
  // had. The list must also keep the focus although a button was clicked.
  EXPECT_EQ(vorschau->Bild(), bild);
  EXPECT_TRUE(vier->hasFocus());
  NachAktuell();
  EXPECT_EQ(Text(QStringLiteral("Label_Tribuene")), QStringLiteral("Ost-Tribüne"));
  EXPECT_EQ(vorschau->Bild(), bild);
}

// No list has the focus and Starte parks the pointer away from the stand lists, so the preview has
// no stand to name, and two transfers must not give it one.
TEST_F(UebertragTest, VorschauBleibtLeer) {
  Starte(DatenAktuell(), DatenGeplant());
  TBild* vorschau = Finde<TBild>(QStringLiteral("Image_Stadion"));
  const QImage bild = vorschau->Bild();
  NachGeplant();
  NachAktuell();
  EXPECT_EQ(Text(QStringLiteral("Label_Tribuene")), QString());
  EXPECT_EQ(vorschau->Bild(), bild);
}

// ---------------------------------------------------------------------------------------------
// The effect on the figures

TEST_F(UebertragTest, NurEineDekorationVerschieden_ReputationWirdNeuBerechnet) {
  TSpaltenWerte a;  // start configuration with "2 - Villa" (3 reputation) as decoration 1
  a.Deko[0] = 7;
  TSpaltenWerte g;
  Starte(a, g);
  ASSERT_EQ(Figur("Reputation", WortAktuell), QStringLiteral("3"));
  ASSERT_EQ(Figur("Reputation", WortGeplant), QStringLiteral("0"));
  // The difference is planned minus current, 0 - 3 = -3. After the transfer it is 3 - 3 = 0 and is
  // shown as a dash.
  ASSERT_EQ(Figur("Reputation", QStringLiteral("Aenderung")), QStringLiteral("-3"));
  NachGeplant();
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_DekorationGeplant1"))->currentIndex(), 7);
  EXPECT_EQ(Figur("Reputation", WortGeplant), QStringLiteral("3"));
  EXPECT_EQ(Figur("Reputation", QStringLiteral("Aenderung")), QStringLiteral("-"));
  // The planned villa is already standing in the current stadium, so it costs nothing to build.
  EXPECT_EQ(Text(QStringLiteral("Label_UmbauKostenAenderung")), QStringLiteral("0 €"));
  ErwarteGleicheFiguren();
}

// The opposite case: the planned column leads with 6 - 0 = +6. Copying it back raises the current
// reputation to 6 and leaves the planned one as it was.
TEST_F(UebertragTest, NurEineDekorationVerschieden_ZurueckNachAktuell) {
  TSpaltenWerte a;
  TSpaltenWerte g;
  g.Deko[3] = 13;  // "4 - Schloss", 6 reputation
  Starte(a, g);
  ASSERT_EQ(Figur("Reputation", QStringLiteral("Aenderung")), QStringLiteral("+6"));
  NachAktuell();
  EXPECT_EQ(Figur("Reputation", WortAktuell), QStringLiteral("6"));
  EXPECT_EQ(Figur("Reputation", QStringLiteral("Aenderung")), QStringLiteral("-"));
  ErwarteGleicheFiguren();
}
