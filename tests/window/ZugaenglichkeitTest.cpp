// What a screen reader hears, as Qt's accessibility layer reports it: every input's name, the
// current item of a list as its value and text, the slider in words, figures with their row and
// column, groups by their caption, nothing of what only the eye needs, and names that follow the
// language file. What Orca makes of it is checked in tests/orca.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QSlider>
#include <QToolButton>
#include <map>
#include <string>
#include <vector>

#include "KaventoTest.h"

namespace {

using TNamen = std::map<std::string, std::string>;

// The result is UTF-8, the encoding the narrow literals below are compared in, so umlauts as in
// "Süd-Tribüne" match, and a failed comparison prints readable text.
std::string S(const QString& text) { return text.toStdString(); }

// The interface stays the property of Qt's accessibility cache, so callers keep a plain pointer
// and do not delete it. A widget without an interface is reported under its object name. The check
// is an EXPECT because ASSERT macros cannot be used in a function that returns a value.
QAccessibleInterface* Schnittstelle(QObject* element) {
  QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(element);
  EXPECT_NE(schnittstelle, nullptr) << S(element->objectName());
  return schnittstelle;
}

// The name of every input and button, as a screen reader gets it.
TNamen GehoerteNamen(TKavento& fenster) {
  TNamen namen;
  // The search goes down through all levels, so inputs inside group boxes are found without naming
  // their parents.
  for (QWidget* element : fenster.findChildren<QWidget*>()) {
    // These kinds decide what counts as an input. Check boxes and tool buttons come in through
    // QAbstractButton. The result is compared as a whole map, so a new named widget of one of
    // these kinds also needs an entry in Vorgaben.
    const bool eingabe = qobject_cast<TAuswahlListe*>(element) || qobject_cast<QLineEdit*>(element) ||
                         qobject_cast<QAbstractButton*>(element) || qobject_cast<TUpDown*>(element) ||
                         qobject_cast<QSlider*>(element);
    if (!eingabe || element->objectName().isEmpty()) continue;  // the up-down's own arrows have no name
    namen[S(element->objectName())] = S(Schnittstelle(element)->text(QAccessible::Name));
  }
  return namen;
}

// The names with the German texts, for the given column words.
TNamen Vorgaben(const QString& aktuell = QStringLiteral("Aktuell"),
                const QString& geplant = QStringLiteral("Geplant")) {
  // Entries that belong to no column, plus the two copy buttons, whose names give the direction.
  // With "Current" and "Planned" the first button becomes "Current nach Planned kopieren": only
  // the column words are exchanged, the rest stays German.
  TNamen namen{
      {"CheckBox_StarsVerwenden", "Bei mehrstufigem Ausbau, Zwischenstufen mit Stars verwenden"},
      {"TrackBar_Zuschauer", "Zuschauerzahl"},
      {"ToolButton_NeuLaden", "Neu laden"},
      {"ToolButton_Speichern", "Speichern"},
      {"ToolButton_AktuellZuGeplant", S(aktuell + QStringLiteral(" nach ") + geplant + QStringLiteral(" kopieren"))},
      {"ToolButton_GeplantZuAktuell", S(geplant + QStringLiteral(" nach ") + aktuell + QStringLiteral(" kopieren"))},
  };
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> spalte{
      {"ComboBox_Parkplatz", "Parkplatz"},          {"ComboBox_Nahverkehr", "Öffentl. Priv. Nahverkehr"},
      {"ComboBox_Stadion<>1", "Nord-West-Kurve"},   {"ComboBox_Stadion<>2", "Nord-Tribüne"},
      {"ComboBox_Stadion<>3", "Nord-Ost-Kurve"},    {"ComboBox_Stadion<>4", "Ost-Tribüne"},
      {"ComboBox_Stadion<>5", "Süd-Ost-Kurve"},     {"ComboBox_Stadion<>6", "Süd-Tribüne"},
      {"ComboBox_Stadion<>7", "Süd-West-Kurve"},    {"ComboBox_Stadion<>8", "West-Tribüne"},
      {"ComboBox_Stadion<>9", "Rasen"},             {"CheckBox_Bernabeu", "Bernabéu"},
      {"ComboBox_Dekoration<>1", "Dekoration 1"},   {"ComboBox_Dekoration<>2", "Dekoration 2"},
      {"ComboBox_Dekoration<>3", "Dekoration 3"},   {"ComboBox_Dekoration<>4", "Dekoration 4"},
      {"ComboBox_Gastronomie", "Gastronomie"},      {"LabeledEdit_Eintritt", "Eintritt"},
      {"UpDown_Eintritt", "Eintritt"},              {"LabeledEdit_Zuschauer", "Zuschauer"},
  };
  // clang-format on
  for (const auto& [wort, spaltenwort] : {std::pair{"Aktuell", aktuell}, std::pair{"Geplant", geplant}}) {
    // Each caption yields one entry per column. The object name is built from the fixed wort, the
    // spoken name from spaltenwort; a language file changes only the second.
    for (const auto& [name, was] : spalte) {
      // "<>" marks a column word in the middle of an object name: "ComboBox_Stadion<>4" becomes
      // "ComboBox_StadionGeplant4". Without the mark the word goes to the end, as in
      // "ComboBox_ParkplatzGeplant".
      QString objekt = QString::fromStdString(name);
      objekt = objekt.contains(QStringLiteral("<>")) ? objekt.replace(QStringLiteral("<>"), QLatin1String(wort))
                                                     : objekt + QLatin1String(wort);
      // The comma belongs to the column word. If that word is empty, "Parkplatz" stands alone
      // instead of "Parkplatz, ".
      namen[S(objekt)] = spaltenwort.isEmpty() ? was : was + ", " + S(spaltenwort);
    }
  }
  return namen;
}

// Works on its own copy and overwrites entry by entry. A key that is not yet in the map is added,
// so a mistyped object name in a case shows up as a failed comparison and is not lost.
TNamen Mit(TNamen namen, const TNamen& aenderungen) {
  for (const auto& [objekt, name] : aenderungen) namen[objekt] = name;
  return namen;
}

// One language file and the complete set of names expected with it, including the names the file
// leaves alone.
struct TSprachFall {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* Name;
  QByteArray Datei;
  TNamen Erwartet;
};

// GoogleTest finds this overload through the namespace of TSprachFall, so it has to stay beside
// the type. Without it, failure messages would show the raw bytes of the struct.
void PrintTo(const TSprachFall& fall, std::ostream* os) { *os << fall.Name; }

// Each case starts from Vorgaben and lists only what its file changes, so the comparison also
// proves that all other names keep their German text. One line can reach several inputs: the
// caption for "Ticket" names both the edit and the up-down in both columns, four entries in all.
std::vector<TSprachFall> SprachFaelle() {
  // clang-format off
  return {
      {"Spaltenwoerter",
       "[Groups]\n1=Current\n2=Planned\n5=Decoration\n",
       Mit(Vorgaben(QStringLiteral("Current"), QStringLiteral("Planned")),
           {{"ComboBox_DekorationAktuell2", "Decoration 2, Current"},
            {"ComboBox_DekorationAktuell1", "Decoration 1, Current"},
            {"ComboBox_DekorationAktuell3", "Decoration 3, Current"},
            {"ComboBox_DekorationAktuell4", "Decoration 4, Current"},
            {"ComboBox_DekorationGeplant1", "Decoration 1, Planned"},
            {"ComboBox_DekorationGeplant2", "Decoration 2, Planned"},
            {"ComboBox_DekorationGeplant3", "Decoration 3, Planned"},
            {"ComboBox_DekorationGeplant4", "Decoration 4, Planned"}})},
      // The colon that leads from a caption to its input is no part of the name.
      {"TribuenenUndBeschriftungen",
       "[Stadium]\n1=North-west\n9=Pitch\n[Labels]\n1=Parking:\n3=Food & drink :\n4=Ticket\n5=Crowd:\n"
       "[Settings]\n3=Use Stars\n4=Spectators\n",
       Mit(Vorgaben(),
           {{"ComboBox_StadionAktuell1", "North-west, Aktuell"},
            {"ComboBox_StadionGeplant1", "North-west, Geplant"},
            {"ComboBox_StadionAktuell9", "Pitch, Aktuell"},
            {"ComboBox_StadionGeplant9", "Pitch, Geplant"},
            {"ComboBox_ParkplatzAktuell", "Parking, Aktuell"},
            {"ComboBox_ParkplatzGeplant", "Parking, Geplant"},
            {"ComboBox_GastronomieAktuell", "Food & drink, Aktuell"},
            {"ComboBox_GastronomieGeplant", "Food & drink, Geplant"},
            {"LabeledEdit_EintrittAktuell", "Ticket, Aktuell"},
            {"LabeledEdit_EintrittGeplant", "Ticket, Geplant"},
            {"UpDown_EintrittAktuell", "Ticket, Aktuell"},
            {"UpDown_EintrittGeplant", "Ticket, Geplant"},
            {"LabeledEdit_ZuschauerAktuell", "Crowd, Aktuell"},
            {"LabeledEdit_ZuschauerGeplant", "Crowd, Geplant"},
            {"CheckBox_StarsVerwenden", "Use Stars"},
            {"TrackBar_Zuschauer", "Spectators"}})},
      // An emptied caption leaves no stray comma or blank behind.
      {"LeereBeschriftung",
       "[Labels]\n2=\n",
       Mit(Vorgaben(), {{"ComboBox_NahverkehrAktuell", "Aktuell"}, {"ComboBox_NahverkehrGeplant", "Geplant"}})},
      {"LeeresSpaltenwort",
       "[Groups]\n1=\n5=\n",
       Mit(Vorgaben(QString(), QStringLiteral("Geplant")),
           {{"ComboBox_DekorationAktuell1", "1"},
            {"ComboBox_DekorationGeplant1", "1, Geplant"},
            {"ComboBox_DekorationAktuell2", "2"},
            {"ComboBox_DekorationGeplant2", "2, Geplant"},
            {"ComboBox_DekorationAktuell3", "3"},
            {"ComboBox_DekorationGeplant3", "3, Geplant"},
            {"ComboBox_DekorationAktuell4", "4"},
            {"ComboBox_DekorationGeplant4", "4, Geplant"},
            {"ToolButton_AktuellZuGeplant", "nach Geplant kopieren"},
            {"ToolButton_GeplantZuAktuell", "Geplant nach kopieren"}})},
      // What a caption shows is what is heard: one '&', no markup.
      {"Kaufmannsund",
       "[Groups]\n2=A&B\n[Settings]\n4=<b>Crowd</b>\n",
       Mit(Vorgaben(QStringLiteral("Aktuell"), QStringLiteral("A&B")), {{"TrackBar_Zuschauer", "<b>Crowd</b>"}})},
  };
  // clang-format on
}

using Zugaenglichkeit = KaventoTest;
// TEST_P needs a fixture that carries the parameter, which the plain alias above does not. The
// window helpers still come from KaventoTest.
class ZugaenglichkeitSprache : public KaventoTest, public ::testing::WithParamInterface<TSprachFall> {};

}  // namespace

TEST_F(Zugaenglichkeit, JedeEingabeNenntSichUndIhreSpalte) {
  Erzeuge();
  // Puts Qt into the state it has while a screen reader is connected; the test itself starts none.
  QAccessible::setActive(true);
  // Comparing the whole maps catches a missing input, an additional one and an empty name alike.
  EXPECT_EQ(GehoerteNamen(*Fenster), Vorgaben());

  // The names are the same however the inputs are set.
  Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 3);
  // With the list above, one input of each kind is changed: list, check box, slider and edit. None
  // of the new values may find its way into a name.
  Box(QStringLiteral("CheckBox_BernabeuAktuell"))->click();
  Regler()->setValue(5);
  Ersetze(QStringLiteral("LabeledEdit_EintrittAktuell"), QStringLiteral("20"));
  EXPECT_EQ(GehoerteNamen(*Fenster), Vorgaben());
}

TEST_F(Zugaenglichkeit, ListeNenntIhrenEintragAlsWertNichtAlsNamen) {
  Erzeuge();
  QAccessible::setActive(true);
  for (TAuswahlListe* liste : Fenster->findChildren<TAuswahlListe*>()) {
    QAccessibleInterface* schnittstelle = Schnittstelle(liste);
    EXPECT_EQ(schnittstelle->role(), QAccessible::ComboBox) << S(liste->objectName());
    // If the name were the current item, a listener would hear the choice but not which list it
    // belongs to.
    EXPECT_NE(schnittstelle->text(QAccessible::Name), liste->currentText()) << S(liste->objectName());
    EXPECT_EQ(schnittstelle->text(QAccessible::Value), liste->currentText()) << S(liste->objectName());
  }

  TAuswahlListe* ost = Liste(QStringLiteral("ComboBox_StadionGeplant4"));
  // Fetched before the selection changes: the same interface must report the new item afterwards,
  // not a text stored when it was made.
  QAccessibleInterface* schnittstelle = Schnittstelle(ost);
  Waehle(QStringLiteral("ComboBox_StadionGeplant4"), 3);
  EXPECT_EQ(schnittstelle->text(QAccessible::Name), QStringLiteral("Ost-Tribüne, Geplant"));
  EXPECT_EQ(schnittstelle->text(QAccessible::Value), ost->itemText(3));

  // The items stay reachable below the list, and the list opens and closes on request.
  ASSERT_EQ(schnittstelle->childCount(), 1);
  // The item view is the only child. The count is asserted first because child(0) is used at once.
  EXPECT_EQ(schnittstelle->child(0)->object(), ost->view());
  // child and indexOfChild must be inverse to each other, or a reader walking the tree loses its
  // place.
  EXPECT_EQ(schnittstelle->indexOfChild(schnittstelle->child(0)), 0);
  QAccessibleActionInterface* aktionen = schnittstelle->actionInterface();
  ASSERT_NE(aktionen, nullptr);
  EXPECT_TRUE(aktionen->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  // state() returns a copy, so it is asked for again after each action.
  EXPECT_FALSE(schnittstelle->state().expanded);
  aktionen->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(ost->view()->isVisible());
  EXPECT_TRUE(schnittstelle->state().expanded);
  // Pressing while the list is open closes it. It is no selection: item 3, chosen above, must
  // still be current at the end.
  aktionen->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(ost->view()->isVisible());
  EXPECT_FALSE(schnittstelle->state().expanded);
  EXPECT_EQ(ost->currentIndex(), 3);
}

TEST_F(Zugaenglichkeit, KnoepfeSagenWasSieTunOhneTooltip) {
  Erzeuge();
  QAccessible::setActive(true);
  for (const char* name : {"ToolButton_AktuellZuGeplant", "ToolButton_GeplantZuAktuell"}) {
    auto* knopf = Finde<QToolButton>(QLatin1String(name));
    // With neither text nor tooltip on the button, the name has to be set explicitly for a reader
    // to say anything.
    EXPECT_TRUE(knopf->text().isEmpty()) << name;
    EXPECT_TRUE(knopf->toolTip().isEmpty()) << name;
    EXPECT_EQ(Schnittstelle(knopf)->role(), QAccessible::Button) << name;
    // Qt falls back to the tooltip when no description is set, so a tooltip added later would be
    // heard here.
    EXPECT_TRUE(Schnittstelle(knopf)->text(QAccessible::Description).isEmpty()) << name;
  }
  // The name says what a click does: the planned column gets the current one.
  Waehle(QStringLiteral("ComboBox_StadionAktuell2"), 4);
  QAccessibleInterface* knopf = Schnittstelle(Finde<QToolButton>(QStringLiteral("ToolButton_AktuellZuGeplant")));
  ASSERT_EQ(knopf->text(QAccessible::Name), QStringLiteral("Aktuell nach Geplant kopieren"));
  // Pressed through the interface, the way assistive technology does it, not with a mouse click.
  knopf->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Item 4 was chosen in the current column only, so finding it in the planned one proves the
  // direction of the copy.
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionGeplant2"))->currentIndex(), 4);
}

TEST_F(Zugaenglichkeit, ListeZeigtIhrenEintragAlsGewaehltenText) {
  Erzeuge();
  QAccessible::setActive(true);
  Waehle(QStringLiteral("ComboBox_GastronomieGeplant"), 2);
  TAuswahlListe* liste = Liste(QStringLiteral("ComboBox_GastronomieGeplant"));
  QAccessibleTextInterface* text = Schnittstelle(liste)->textInterface();
  ASSERT_NE(text, nullptr);
  // The end offset is exclusive, so 0 to characterCount covers the whole text.
  EXPECT_EQ(text->text(0, text->characterCount()), liste->currentText());
  // Starting at -1 keeps a selection call that writes nothing from passing as offset 0.
  int anfang = -1, ende = -1;
  ASSERT_EQ(text->selectionCount(), 1);
  text->selection(0, &anfang, &ende);
  // The whole item is selected. Offsets count QString units, not UTF-8 bytes: "Süd" is 3 long
  // here, though 4 bytes as a std::string. The cast gives both pairs the same type.
  EXPECT_EQ(std::pair(anfang, ende), std::pair(0, static_cast<int>(liste->currentText().size())));
}

TEST_F(Zugaenglichkeit, ReglerSagtSeineStellungInWorten) {
  Erzeuge();
  QAccessible::setActive(true);
  QAccessibleInterface* regler = Schnittstelle(Regler());
  // Asks the text interface afresh on each call, so every check hears the slider's present
  // position.
  const auto gehoert = [&] {
    QAccessibleTextInterface* text = regler->textInterface();
    return S(text->text(0, text->characterCount()));
  };
  // The widget is a QSlider, yet the role must be SpinBox, and its wording comes through the text
  // interface.
  EXPECT_EQ(regler->role(), QAccessible::SpinBox);
  EXPECT_EQ(S(regler->text(QAccessible::Name)), "Zuschauerzahl");
  EXPECT_EQ(gehoert(), "Manuell, Zuschauer, Geplant: 500");
  Regler()->setValue(3);
  // Position 3 is heard as 60%, and 300 is 60% of the 500 heard at 100%.
  EXPECT_EQ(gehoert(), "60%, Zuschauer, Geplant: 300");
  // The numeric value remains the bare position, 3, neither the 60 nor the 300 of the wording.
  EXPECT_EQ(regler->valueInterface()->currentValue().toInt(), 3);
  Regler()->setValue(11);
  EXPECT_EQ(gehoert(), "100%, Zuschauer, Geplant: 500");
}

TEST_F(Zugaenglichkeit, FigurenNennenZeileUndSpalte) {
  Erzeuge();
  QAccessible::setActive(true);
  Waehle(QStringLiteral("ComboBox_StadionGeplant2"), 2);
  const auto name = [&](const char* objekt) {
    return S(Schnittstelle(Finde<QLabel>(QLatin1String(objekt)))->text(QAccessible::Name));
  };
  // Read from the label itself, so the check covers the wording around the figure and does not
  // depend on the stand's capacity.
  const QString kapazitaet = Finde<QLabel>(QStringLiteral("Label_StadionKapazitaetGeplant"))->text();
  EXPECT_EQ(name("Label_StadionKapazitaetGeplant"), "Stadionkapazität, Nachher: " + S(kapazitaet));
  // rfind with position 0 can match only at the very start, so 0 means "begins with". The amount
  // after the colon is left open.
  EXPECT_EQ(name("Label_UnterhaltStadionAenderung").rfind("Unterhalt Stadion, Änderung: ", 0), 0u);
  EXPECT_EQ(name("Label_UeberkapazitaetVonAktuell"), "Überkapazität von, Vorher: 0");
  // The total has no column word: the colon follows the row title directly.
  EXPECT_EQ(name("Label_GesamtAenderung").rfind("Veränderung gesamt: ", 0), 0u);
  // Titles and sentences are heard as they stand.
  EXPECT_EQ(name("Label_StadionKapazitaet"), "Stadionkapazität");
}

TEST_F(Zugaenglichkeit, GruppenHeissenWieIhreUeberschrift) {
  Erzeuge();
  QAccessible::setActive(true);
  // clang-format off
  const std::vector<std::pair<const char*, const char*>> gruppen{
      {"GroupBox_Aktuell", "Aktuell"},         {"GroupBox_AnreiseAktuell", "Anreise"},
      {"GroupBox_StadionGeplant", "Stadion"},  {"GroupBox_SonstigesGeplant", "Sonstiges"},
      {"GroupBox_Statistik", "Statistik"},
  };
  // clang-format on
  for (const auto& [objekt, titel] : gruppen) {
    // A group is heard by its title alone: "Anreise", not "Anreise, Aktuell" as an input would be.
    QAccessibleInterface* gruppe = Schnittstelle(Finde<QGroupBox>(QLatin1String(objekt)));
    EXPECT_EQ(S(gruppe->text(QAccessible::Name)), titel) << objekt;
  }
}

TEST_F(Zugaenglichkeit, WasNurDasAugeBrauchtIstNichtZuHoeren) {
  Erzeuge();
  QAccessible::setActive(true);
  std::vector<QWidget*> stumm{Finde<QWidget>(QStringLiteral("Image_Stadion")),
                              Finde<QWidget>(QStringLiteral("ToolButton_Trenner1")),
                              Finde<QWidget>(QStringLiteral("ToolButton_Trenner2")),
                              Finde<QWidget>(QStringLiteral("Label_Tribuene")),  // empty until a stand is pointed at
                              Finde<QWidget>(QStringLiteral("Label_Amortisierung"))};  // empty without a conversion
  // The arrows have no object name, so they are found by type below their up-down.
  for (QToolButton* pfeil : Finde<QWidget>(QStringLiteral("UpDown_EintrittAktuell"))->findChildren<QToolButton*>()) {
    stumm.push_back(pfeil);
  }
  // Five named widgets and two arrows. Without the count, a search that finds no arrows would
  // leave them unchecked and the test would still pass.
  ASSERT_EQ(stumm.size(), 7u);
  for (QWidget* element : stumm) {
    // Both checks are needed: Qt reports a hidden widget as invisible anyway, so only one that is
    // on screen shows that it was silenced on purpose.
    EXPECT_TRUE(element->isVisible()) << S(element->objectName());
    EXPECT_TRUE(Schnittstelle(element)->state().invisible) << S(element->objectName());
  }
  // A label with text is heard, and so are the tool buttons beside the separators.
  EXPECT_FALSE(Schnittstelle(Finde<QWidget>(QStringLiteral("Label_Copyright")))->state().invisible);
  // The counterpart to the separators: hiding everything whose name begins with ToolButton_ would
  // fail here.
  EXPECT_FALSE(Schnittstelle(Finde<QWidget>(QStringLiteral("ToolButton_Speichern")))->state().invisible);
}

TEST_P(ZugaenglichkeitSprache, NamenFolgenDerSprachdatei) {
  // The file must be in place before Erzeuge, since nothing later in this test loads the texts
  // again.
  LegeAn(QStringLiteral("lang.txt"), GetParam().Datei);
  Erzeuge();
  QAccessible::setActive(true);
  EXPECT_EQ(GehoerteNamen(*Fenster), GetParam().Erwartet);
}

// SprachFaelle runs while the tests are being registered, before any fixture or window exists, so
// it may build only plain data.
INSTANTIATE_TEST_SUITE_P(Sprache, ZugaenglichkeitSprache, ::testing::ValuesIn(SprachFaelle()),
                         [](const ::testing::TestParamInfo<TSprachFall>& info) {
                           // Gives names such as
                           // Sprache/ZugaenglichkeitSprache.NamenFolgenDerSprachdatei/Kaufmannsund
                           // instead of a running number, so a case can be picked by filter.
                           return std::string(info.param.Name);
                         });
