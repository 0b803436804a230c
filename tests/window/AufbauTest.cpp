// The window as built: names, kinds, initial state, geometry, focus order, caption, and the rules
// the handlers rely on when controls are set from code.

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QSignalSpy>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "KaventoTest.h"
#include "model/Katalog.h"
#include "persistence/QText.h"
#include "window/bilder/Bild.h"

namespace {

// Builds the main window through the shared fixture and compares it with a fixed description:
// first its control names, lists, texts, geometry and focus order, then how controls react when
// code or a simulated user changes them. The name table pairs each control name with a type check,
// and one test runs the whole table against the window's object tree. The other tests fetch
// controls by the same names, so a renamed control shows up in the table test as well as where it
// is used. Tests that need the first settings file, focus or an active window show the window;
// purely structural ones call Erzeuge(false) and leave it hidden. The expected numbers depend on
// the start values of 500 spectators and a ticket price of 15.
const QStringList Spalten{QStringLiteral("Aktuell"), QStringLiteral("Geplant")};

// Every name the handlers compose, with the kind of control it must name.
std::vector<std::pair<QString, std::function<bool(QObject*)>>> ZusammengesetzteNamen() {
  // The argument serves only to carry a type: callers pass a typed null pointer, T is deduced from
  // it, and the pointer is never dereferenced.
  const auto art = [](auto* beispiel) {
    using T = std::remove_pointer_t<decltype(beispiel)>;
    // qobject_cast also accepts subclasses, so a check for QWidget passes for a panel of whatever
    // widget class, while one for TUpDown demands that class or one derived from it. It relies on
    // the Q_OBJECT macro in the project's own control classes.
    return std::function<bool(QObject*)>([](QObject* o) { return qobject_cast<T*>(o) != nullptr; });
  };
  std::vector<std::pair<QString, std::function<bool(QObject*)>>> namen;
  const auto neu = [&](const QString& name, std::function<bool(QObject*)> pruefe) { namen.emplace_back(name, pruefe); };
  for (const QString& s : Spalten) {
    // Control numbers start at 1, not 0, and are appended after the column name:
    // ComboBox_StadionAktuell1 up to ComboBox_StadionGeplant9.
    for (int n = 1; n <= 9; ++n)
      neu(QStringLiteral("ComboBox_Stadion") + s + QString::number(n), art((TAuswahlListe*)nullptr));
    for (int n = 1; n <= 4; ++n)
      neu(QStringLiteral("ComboBox_Dekoration") + s + QString::number(n), art((TAuswahlListe*)nullptr));
    for (const char* rolle : {"Parkplatz", "Nahverkehr", "Gastronomie"}) {
      neu(QStringLiteral("ComboBox_") + QLatin1String(rolle) + s, art((TAuswahlListe*)nullptr));
      neu(QStringLiteral("Label_") + QLatin1String(rolle) + s, art((QLabel*)nullptr));
    }
    neu(QStringLiteral("CheckBox_Bernabeu") + s, art((QCheckBox*)nullptr));
    neu(QStringLiteral("LabeledEdit_Eintritt") + s, art((TBeschrifteteEingabe*)nullptr));
    neu(QStringLiteral("LabeledEdit_Zuschauer") + s, art((TBeschrifteteEingabe*)nullptr));
    neu(QStringLiteral("UpDown_Eintritt") + s, art((TUpDown*)nullptr));
    // Driven by the role table instead of a list written out here, so a role added to the table is
    // looked up in both columns without a change to this test, and fails until the window has its
    // two group boxes.
    for (std::string_view rolle : GruppenRolle)
      neu(QStringLiteral("GroupBox_") + Q(rolle) + s, art((QGroupBox*)nullptr));
    neu(QStringLiteral("Label_UeberkapazitaetVon") + s, art((QLabel*)nullptr));
    neu(QStringLiteral("Label_UeberkapazitaetBei") + s, art((QLabel*)nullptr));
  }
  for (std::string_view name : StatistikNamen) neu(QStringLiteral("Label_") + Q(name), art((QLabel*)nullptr));
  // Each name in this table stands for a row of three labels, one per column plus the difference,
  // so a new entry needs three labels in the window.
  for (std::string_view name : VergleichsNamen) {
    for (const char* spalte : {"Aktuell", "Geplant", "Aenderung"}) {
      neu(QStringLiteral("Label_") + Q(name) + QLatin1String(spalte), art((QLabel*)nullptr));
    }
  }
  for (const char* name :
       {"Label_UmbauKostenAenderung", "Label_AusgabenAenderung", "Label_EinnahmenAenderung", "Label_GesamtAenderung",
        "Label_Amortisierung", "Label_MoeglicheAmortisierung", "Label_Tribuene", "Label_Copyright", "Label_Zuschauer",
        "Label_ZuschauerWaehle", "Label_ZuschauerManuell", "Label_ZuschauerProzent"}) {
    neu(QLatin1String(name), art((QLabel*)nullptr));
  }
  for (const char* name :
       {"ToolButton_NeuLaden", "ToolButton_Speichern", "ToolButton_AktuellZuGeplant", "ToolButton_GeplantZuAktuell"}) {
    neu(QLatin1String(name), art((QToolButton*)nullptr));
  }
  for (const char* name : {"GroupBox_Statistik", "GroupBox_Tribuene"})
    neu(QLatin1String(name), art((QGroupBox*)nullptr));
  // Only being a widget is required here, so the class of a panel or separator can change without
  // failing the test; its name cannot.
  for (const char* name :
       {"Panel_Links", "Panel_Rechts", "Panel_Zuschauer", "GridPanel_Statistik", "GridPanel_Aenderung",
        "GridPanel_Gesamt", "GridPanel_Zuschauer", "ToolBar_Buttons", "ToolButton_Trenner1", "ToolButton_Trenner2"}) {
    neu(QLatin1String(name), art((QWidget*)nullptr));
  }
  neu(QStringLiteral("CheckBox_StarsVerwenden"), art((QCheckBox*)nullptr));
  neu(QStringLiteral("TrackBar_Zuschauer"), art((QSlider*)nullptr));
  neu(QStringLiteral("Image_Stadion"), art((TBild*)nullptr));
  return namen;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own. Window, folder and
// lookup helpers are inherited from KaventoTest.
class Aufbau : public KaventoTest {};

}  // namespace

TEST_F(Aufbau, JederZusammengesetzteNameFindetGenauEinSteuerelementDerRichtigenArt) {
  Erzeuge(false);
  for (const auto& [name, passt] : ZusammengesetzteNamen()) {
    // Searches for plain QObject, not for the expected type, so that a second object with the same
    // name is counted even if it is of another kind. The search is recursive and matches the full
    // name.
    const QList<QObject*> treffer = Fenster->findChildren<QObject*>(name);
    // Must be an ASSERT: with no hit, front() on the empty list below would be undefined. One
    // comparison covers both a missing name and a duplicate.
    ASSERT_EQ(treffer.size(), 1) << name.toStdString();
    EXPECT_TRUE(passt(treffer.front())) << name.toStdString();
  }
}

TEST_F(Aufbau, ListenTragenDieKatalogtexteUndStehenAufDemErstenEintrag) {
  Erzeuge(false);
  // Compares by position, so the order of the catalogue is part of the contract: list index i has
  // to show catalogue entry i. The ASSERT on the count leaves only this lambda, which keeps the
  // index within both containers and still lets the remaining lists be checked.
  const auto pruefe = [&](const QString& name, TKategorie kategorie) {
    TAuswahlListe* liste = Liste(name);
    const auto katalog = Katalog(kategorie);
    ASSERT_EQ(liste->count(), static_cast<int>(katalog.size())) << name.toStdString();
    for (int i = 0; i < liste->count(); ++i) EXPECT_EQ(liste->itemText(i), Q(katalog[i].Text)) << name.toStdString();
    EXPECT_EQ(liste->currentIndex(), 0) << name.toStdString();
  };
  for (const QString& s : Spalten) {
    // The nine places are split by category: odd numbers 1 to 7 are Kurve, 2 and 6 TribueneNS, 4
    // and 8 TribueneOW, and 9 is Rasen. A list filled from the wrong category fails on its count
    // or texts.
    for (int n : {1, 3, 5, 7}) pruefe(QStringLiteral("ComboBox_Stadion") + s + QString::number(n), TKategorie::Kurve);
    for (int n : {2, 6}) pruefe(QStringLiteral("ComboBox_Stadion") + s + QString::number(n), TKategorie::TribueneNS);
    for (int n : {4, 8}) pruefe(QStringLiteral("ComboBox_Stadion") + s + QString::number(n), TKategorie::TribueneOW);
    pruefe(QStringLiteral("ComboBox_Stadion") + s + QStringLiteral("9"), TKategorie::Rasen);
    pruefe(QStringLiteral("ComboBox_Parkplatz") + s, TKategorie::Parkplatz);
    pruefe(QStringLiteral("ComboBox_Nahverkehr") + s, TKategorie::Nahverkehr);
    pruefe(QStringLiteral("ComboBox_Gastronomie") + s, TKategorie::Gastronomie);
    for (int n = 1; n <= 4; ++n)
      pruefe(QStringLiteral("ComboBox_Dekoration") + s + QString::number(n), TKategorie::Deko);
  }
  // The loop above compares the list with the very catalogue it shows, so a damaged catalogue text
  // would pass there. This literal, with its quotation marks and umlaut, checks one entry
  // independently, including the conversion to QString.
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_DekorationAktuell1"))->itemText(6),
            QStringLiteral("1 - \"EM für Alle\" Flaggenkreis"));
}

TEST_F(Aufbau, AnfangszustandVorDerErstenNeuberechnung) {
  // Shown in an empty folder: the settings file is created, nothing is recalculated.
  Erzeuge();
  for (const QString& s : Spalten) {
    EXPECT_FALSE(Box(QStringLiteral("CheckBox_Bernabeu") + s)->isChecked());
    EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_Eintritt") + s)->text(), QStringLiteral("15"));
    // The arrows hold a position of their own beside the edit's text, so both must start at 15.
    EXPECT_EQ(Finde<TUpDown>(QStringLiteral("UpDown_Eintritt") + s)->Position(), 15);
    EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_Zuschauer") + s)->text(), QStringLiteral("500"));
    EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_Eintritt") + s)->Beschriftung()->text(), QStringLiteral("Eintritt:"));
    EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_Zuschauer") + s)->Beschriftung()->text(), QStringLiteral("Zuschauer:"));
  }
  EXPECT_FALSE(Box(QStringLiteral("CheckBox_StarsVerwenden"))->isChecked());
  EXPECT_EQ(Regler()->value(), 0);

  // clang-format off
  const std::vector<std::pair<const char*, const char*>> texte{
      {"Label_Aktuell", "Vorher"}, {"Label_Geplant", "Nachher"}, {"Label_Aenderung", "Änderung"},
      {"Label_StadionKapazitaetAktuell", "500"}, {"Label_StadionKapazitaetGeplant", "500"},
      {"Label_StadionKapazitaetAenderung", "0"}, {"Label_AnreiseKapazitaetAktuell", "500"},
      {"Label_AnreiseKapazitaetGeplant", "500"}, {"Label_GastronomieKapazitaetAktuell", "0"},
      {"Label_UnterhaltStadionGeplant", "0"}, {"Label_ReputationAenderung", "0"},
      {"Label_TicketEinnahmenAktuell", "7.500"}, {"Label_TicketEinnahmenGeplant", "7.500"},
      {"Label_TicketEinnahmenAenderung", "0"}, {"Label_GastronomieEinnahmenGeplant", "0"},
      {"Label_UeberkapazitaetVonAktuell", "0"}, {"Label_UeberkapazitaetVonGeplant", "0"},
      {"Label_UeberkapazitaetBeiAktuell", ""}, {"Label_UmbauKostenAenderung", "0"},
      {"Label_GesamtAenderung", "0"}, {"Label_Amortisierung", ""}, {"Label_MoeglicheAmortisierung", ""},
      {"Label_Tribuene", ""}, {"Label_Gesamt", "Veränderung gesamt"}, {"Label_ZuschauerManuell", "Manuell"},
      {"Label_ZuschauerWaehle", "Wähle:"}, {"Label_Zuschauer", "Zuschauerzahl"},
      {"Label_ZuschauerProzent",
       "50%           55%          60%           65%          70%           75%          80%           85%          "
       "90%           95%          100%"}};
  // clang-format on
  for (const auto& [name, text] : texte) EXPECT_EQ(Text(QLatin1String(name)), QString::fromUtf8(text)) << name;
  // Guards the spacing, which places the percentages under the slider: ten labels of 3 characters
  // and one of 4 make 34, and the ten gaps alternate between 11 and 10 spaces, making 105,
  // together 139. Changing a gap shifts the labels after it.
  EXPECT_EQ(Text(QStringLiteral("Label_ZuschauerProzent")).size(), 139);
  // isVisibleTo asks whether the label would show if the window did, so the result depends on the
  // label and its parents below the window, not on the window's own state.
  EXPECT_FALSE(Finde<QLabel>(QStringLiteral("Label_UeberkapazitaetBei"))->isVisibleTo(Fenster.get()));
  EXPECT_TRUE(Finde<QLabel>(QStringLiteral("Label_UeberkapazitaetVon"))->isVisibleTo(Fenster.get()));
  for (const char* fett :
       {"Label_Aktuell", "Label_Geplant", "Label_Aenderung", "Label_Gesamt", "Label_GesamtAenderung"}) {
    EXPECT_TRUE(Finde<QLabel>(QLatin1String(fett))->font().bold()) << fett;
  }
  EXPECT_FALSE(Finde<QLabel>(QStringLiteral("Label_StadionKapazitaet"))->font().bold());
  // The spaces around group titles belong to the text, here one in front and two behind, so
  // trimming them counts as a change.
  EXPECT_EQ(Finde<QGroupBox>(QStringLiteral("GroupBox_Tribuene"))->title(), QStringLiteral(" Gewählte Tribüne  "));
  EXPECT_EQ(Finde<QGroupBox>(QStringLiteral("GroupBox_SonstigesGeplant"))->title(), QStringLiteral(" Sonstiges "));
  EXPECT_EQ(Finde<QToolButton>(QStringLiteral("ToolButton_NeuLaden"))->text(), QStringLiteral("Neu laden"));
  // The copy button has no caption at all; what a screen reader announces for it is checked
  // separately in NurKlartextKeineTooltipsUndSprechendeNamen.
  EXPECT_TRUE(Finde<QToolButton>(QStringLiteral("ToolButton_AktuellZuGeplant"))->text().isEmpty());
  EXPECT_FALSE(Text(QStringLiteral("Label_Copyright")).isEmpty());
}

TEST_F(Aufbau, FensterrahmenUndBereiche) {
  TKavento& k = Erzeuge();
  EXPECT_EQ(k.size(), QSize(728, 686));
  // Equal minimum and maximum sizes are what make the window impossible to resize.
  EXPECT_EQ(k.minimumSize(), k.maximumSize());
  EXPECT_FALSE(k.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(k.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(k.pos(), QPoint(0, 0));
  // Positions are relative to each control's parent, and the areas must add up: 391 + 337 gives
  // the width 728, and 620 + 25 + 41 the height 686. Inside Panel_Links, 3 + 188 + 6 + 188 + 6
  // gives 391. Changing one size therefore means adjusting its neighbours too.
  const std::vector<std::pair<const char*, QRect>> rechtecke{
      {"Panel_Links", {0, 0, 391, 620}},        {"Panel_Rechts", {391, 0, 337, 620}},
      {"GridPanel_Gesamt", {0, 620, 728, 25}},  {"Panel_Zuschauer", {0, 645, 728, 41}},
      {"GroupBox_Aktuell", {3, 3, 188, 614}},   {"GroupBox_Geplant", {197, 3, 188, 614}},
      {"GroupBox_Statistik", {3, 3, 331, 422}}, {"GroupBox_Tribuene", {3, 431, 331, 186}},
      {"TrackBar_Zuschauer", {97, 0, 621, 25}}, {"GridPanel_Zuschauer", {3, 25, 722, 16}},
      {"ToolBar_Buttons", {0, 0, 228, 25}}};
  for (const auto& [name, rechteck] : rechtecke)
    EXPECT_EQ(Finde<QWidget>(QLatin1String(name))->geometry(), rechteck) << name;
  for (const char* name : {"GroupBox_AnreiseAktuell", "GroupBox_StadionGeplant", "GroupBox_DekorationAktuell",
                           "GroupBox_SonstigesGeplant"}) {
    EXPECT_EQ(Finde<QWidget>(QLatin1String(name))->width(), 178) << name;
  }
  EXPECT_EQ(Finde<QWidget>(QStringLiteral("ComboBox_StadionAktuell1"))->size(), QSize(168, 21));
  // The row pitch of 24 is the list height of 21 plus a gap of 3.
  EXPECT_EQ(Finde<QWidget>(QStringLiteral("ComboBox_StadionAktuell2"))->y() -
                Finde<QWidget>(QStringLiteral("ComboBox_StadionAktuell1"))->y(),
            24);
  EXPECT_EQ(Finde<QWidget>(QStringLiteral("GridPanel_Statistik"))->size(), QSize(327, 236));
  EXPECT_EQ(Finde<QWidget>(QStringLiteral("GridPanel_Aenderung"))->size(), QSize(327, 80));
  EXPECT_EQ(Finde<QWidget>(QStringLiteral("Image_Stadion"))->size(), QSize(224, 163));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittAktuell"))->size(), QSize(25, 21));
  EXPECT_EQ(Finde<QWidget>(QStringLiteral("UpDown_EintrittAktuell"))->geometry().left(), 30);
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->geometry(), QRect(55, 75, 56, 21));
  // Caption labels stand 3 pixels above their edits.
  const TBeschrifteteEingabe* edit = Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant"));
  // QRect::bottom() is the last row inside the rectangle, one less than y plus height, hence the
  // extra 1 before the gap of 3. For an edit at y 75 the caption's bottom() is 71. The comparison
  // only makes sense while caption and edit share a parent.
  EXPECT_EQ(edit->Beschriftung()->geometry().bottom() + 1 + 3, edit->y());
}

TEST_F(Aufbau, FormCreateSetztFelderTitelUndEinstellungspfad) {
  // Left hidden at first, because the settings file must not be written until the working
  // directory has been changed further down.
  TKavento& k = Erzeuge(false);
  EXPECT_EQ(k.windowTitle(), QStringLiteral("Kavento (Version 9)"));
  EXPECT_EQ(k.AnwendungsTitel(), QStringLiteral("Kavento"));
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Kavento"));
  EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName() ||
              !k.windowTitle().contains(QStringLiteral(" — ")));
  EXPECT_EQ(k.Zustand().MaxZuschauerAktuell, 500);
  EXPECT_EQ(k.Zustand().MaxZuschauerGeplant, 500);
  EXPECT_TRUE(k.Zustand().ManuelleZuschauer.isEmpty());
  EXPECT_FALSE(k.Zustand().Aktualisierung);
  EXPECT_EQ(k.Zustand().Einstellungsdatei, QDir::toNativeSeparators(Ordner.filePath(QStringLiteral("settings.ini"))));
  // A later change of the working directory does not move the settings file.
  QDir::setCurrent(QDir::tempPath());
  // Showing the window creates the file. It has to appear in the folder that was current when the
  // window was built; a path resolved only now would lead to the temp folder.
  k.show();
  EXPECT_TRUE(QFile::exists(Ordner.filePath(QStringLiteral("settings.ini"))));
}

TEST_F(Aufbau, TabReihenfolgeDurchBeideSpaltenDannSterneUndRegler) {
  TKavento& k = Erzeuge();
  k.activateWindow();
  // Without an active window QApplication::focusWidget() can return null, and the key presses
  // below would then have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
  QStringList erwartet;
  for (const QString& s : Spalten) {
    erwartet << QStringLiteral("ComboBox_Parkplatz") + s << QStringLiteral("ComboBox_Nahverkehr") + s;
    for (int n = 1; n <= 9; ++n) erwartet << QStringLiteral("ComboBox_Stadion") + s + QString::number(n);
    erwartet << QStringLiteral("CheckBox_Bernabeu") + s;
    for (int n = 1; n <= 4; ++n) erwartet << QStringLiteral("ComboBox_Dekoration") + s + QString::number(n);
    erwartet << QStringLiteral("ComboBox_Gastronomie") + s << QStringLiteral("LabeledEdit_Eintritt") + s
             << QStringLiteral("LabeledEdit_Zuschauer") + s;
  }
  // The first list is repeated at the end to prove that Tab wraps around. Each column contributes
  // 19 controls, so with the two shared ones there are 40 stops and 41 entries, reached with 40
  // key presses.
  erwartet << QStringLiteral("CheckBox_StarsVerwenden") << QStringLiteral("TrackBar_Zuschauer")
           << QStringLiteral("ComboBox_ParkplatzAktuell");
  Liste(erwartet.front())->setFocus();
  QStringList gesehen{QApplication::focusWidget()->objectName()};
  for (int i = 1; i < erwartet.size(); ++i) {
    // The focus widget is fetched again in each round because the key must go to the control the
    // previous Tab reached.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    gesehen << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(gesehen, erwartet);
  for (const char* name : {"ToolButton_NeuLaden", "ToolButton_Speichern", "ToolButton_AktuellZuGeplant",
                           "ToolButton_GeplantZuAktuell", "UpDown_EintrittAktuell"}) {
    // Tests the Tab bit alone, so a control that takes focus by mouse click still passes.
    EXPECT_FALSE(Finde<QWidget>(QLatin1String(name))->focusPolicy() & Qt::TabFocus) << name;
  }
}

TEST_F(Aufbau, NurKlartextKeineTooltipsUndSprechendeNamen) {
  Erzeuge(false);
  for (const QLabel* label : Fenster->findChildren<QLabel*>()) {
    // QLabel's default format guesses from the content and would render text that looks like
    // markup; plain text has to be set on each label, including ones added later.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  }
  for (const QWidget* w : Fenster->findChildren<QWidget*>())
    EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
  // Names as a screen reader hears them.
  const auto name = [&](const char* objekt) {
    // The spoken name differs from the object name: caption without its colon, then the column, as
    // in "Zuschauer, Geplant". The numbered stadium lists have no distinguishing number in it, so
    // number 4 must be announced as the east stand.
    return QAccessible::queryAccessibleInterface(Finde<QWidget>(QLatin1String(objekt)))->text(QAccessible::Name);
  };
  EXPECT_EQ(name("ComboBox_StadionGeplant4"), QStringLiteral("Ost-Tribüne, Geplant"));
  EXPECT_EQ(name("ComboBox_StadionAktuell9"), QStringLiteral("Rasen, Aktuell"));
  EXPECT_EQ(name("ComboBox_NahverkehrAktuell"), QStringLiteral("Öffentl. Priv. Nahverkehr, Aktuell"));
  EXPECT_EQ(name("LabeledEdit_ZuschauerGeplant"), QStringLiteral("Zuschauer, Geplant"));
  EXPECT_EQ(name("ToolButton_AktuellZuGeplant"), QStringLiteral("Aktuell nach Geplant kopieren"));
  EXPECT_EQ(name("ToolButton_GeplantZuAktuell"), QStringLiteral("Geplant nach Aktuell kopieren"));
}

// What the handlers rely on when the program sets controls itself.

TEST_F(Aufbau, EditMeldetNurEchteTextaenderungenAuchAusDemCode) {
  Erzeuge();
  TBeschrifteteEingabe* edit = Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"));
  // Attached after the window is built, so that only changes made by this test are counted.
  QSignalSpy aenderungen(edit, &QLineEdit::textChanged);
  // The field already holds 500, and QLineEdit emits textChanged only when the text differs.
  edit->setText(QStringLiteral("500"));
  EXPECT_EQ(aenderungen.count(), 0);
  edit->setText(QStringLiteral("4x"));  // the change handler filters it at once
  EXPECT_EQ(edit->text(), QStringLiteral("4"));
  // Counts beeps since the environment was set up: the rejected "x" accounts for the one, so
  // neither building the window nor the unchanged text may beep.
  EXPECT_EQ(Umgebung->Pieptoene, 1);
}

TEST_F(Aufbau, HakenAusDemCodeRechnetNurBeiEchterAenderung) {
  Erzeuge();
  QCheckBox* box = Box(QStringLiteral("CheckBox_BernabeuGeplant"));
  box->setChecked(true);
  // Ticking the box from code recalculates at once: the planned capacity rises from 500 to 535.
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaetGeplant")), QStringLiteral("535"));
  // Created after the first setChecked, whose toggle would otherwise be counted.
  QSignalSpy klicks(box, &QCheckBox::toggled);
  box->setChecked(true);
  EXPECT_EQ(klicks.count(), 0);
}

TEST_F(Aufbau, ReglerBegrenztAufNullBisElfUndMeldetNurEchteAenderungen) {
  Erzeuge();
  QSlider* regler = Regler();
  QSignalSpy bewegungen(regler, &QSlider::valueChanged);
  regler->setValue(20);
  EXPECT_EQ(regler->value(), 11);
  regler->setValue(11);
  regler->setValue(-3);
  EXPECT_EQ(regler->value(), 0);
  // Four calls, two signals: 20 is clamped to 11 and reported, 11 again is no change, and -3 is
  // clamped to 0 and reported. The program can therefore set the slider to its current value
  // without triggering a recalculation.
  EXPECT_EQ(bewegungen.count(), 2);
  EXPECT_EQ(regler->tickPosition(), QSlider::NoTicks);
  EXPECT_EQ(regler->pageStep(), 2);
}

TEST_F(Aufbau, ListeRechnetBeiWahlDesBenutzersNichtBeiAuswahlAusDemCode) {
  Erzeuge();
  TAuswahlListe* gastro = Liste(QStringLiteral("ComboBox_GastronomieGeplant"));
  // The label staying at 0 shows that code may fill lists without recalculating after each one;
  // whoever sets them this way has to start the recalculation separately.
  gastro->setCurrentIndex(1);
  EXPECT_EQ(Text(QStringLiteral("Label_GastronomieKapazitaetGeplant")), QStringLiteral("0"));
  gastro->setFocus();
  // The key moves on from the index set by code, 1 to 2, and counts as the user's choice, so the
  // label now follows.
  QTest::keyClick(gastro, Qt::Key_Down);
  EXPECT_EQ(gastro->currentIndex(), 2);
  EXPECT_EQ(Text(QStringLiteral("Label_GastronomieKapazitaetGeplant")), QStringLiteral("6.000"));

  // An index outside the list clears the selection to -1 instead of being clamped to the nearest
  // entry, unlike the slider and the ticket price arrows. The last call shows that a cleared list
  // accepts a valid index again.
  gastro->SetzeAuswahl(7);
  EXPECT_EQ(gastro->currentIndex(), -1);
  gastro->SetzeAuswahl(-5);
  EXPECT_EQ(gastro->currentIndex(), -1);
  gastro->SetzeAuswahl(6);
  EXPECT_EQ(gastro->currentIndex(), 6);
}

TEST_F(Aufbau, MausradDrehtNurDieListeMitFokus) {
  TKavento& k = Erzeuge();
  k.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
  TAuswahlListe* park = Liste(QStringLiteral("ComboBox_ParkplatzAktuell"));
  const auto rad = [&] {
    // An angle delta of -120 is one notch towards the user, which moves a list one entry down. The
    // event is sent straight to the parking list, so focus alone decides the outcome, not the
    // mouse position.
    QWheelEvent ereignis(QPointF(10, 10), park->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(park, &ereignis);
  };
  Liste(QStringLiteral("ComboBox_NahverkehrAktuell"))->setFocus();
  rad();
  EXPECT_EQ(park->currentIndex(), 0);
  park->setFocus();
  rad();
  // A wheel turn with focus is treated like a choice by the user: it moves one entry and
  // recalculates, as the arrival capacity of 3.000 shows.
  EXPECT_EQ(park->currentIndex(), 1);
  EXPECT_EQ(Text(QStringLiteral("Label_AnreiseKapazitaetAktuell")), QStringLiteral("3.000"));
}

TEST_F(Aufbau, UpDownBleibtImBereichUndFolgtDemEdit) {
  Erzeuge();
  TUpDown* updown = Finde<TUpDown>(QStringLiteral("UpDown_EintrittAktuell"));
  TBeschrifteteEingabe* edit = Edit(QStringLiteral("LabeledEdit_EintrittAktuell"));
  // Positions are clamped to at most 50 and written into the edit, so the text can be used to
  // observe each step; another step at 50 changes nothing.
  updown->SetzePosition(60);
  EXPECT_EQ(updown->Position(), 50);
  EXPECT_EQ(edit->text(), QStringLiteral("50"));
  updown->Schritt(+1);
  EXPECT_EQ(edit->text(), QStringLiteral("50"));
  updown->SetzePosition(0);
  // The arrow keys are pressed in the edit but step the TUpDown. At 0, Down has no effect and does
  // not wrap to 50.
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->text(), QStringLiteral("0"));
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(edit->text(), QStringLiteral("2"));
  // Reading the position takes over a text that is a whole number in range, and only such a text.
  edit->setText(QStringLiteral("07"));
  EXPECT_EQ(updown->Position(), 7);
  // Both values exceed the maximum of 50, 51 by just one. Neither is clamped to it: the position
  // stays at the 7 taken from "07".
  for (const char* text : {"99", "51"}) {
    edit->setText(QLatin1String(text));
    EXPECT_EQ(updown->Position(), 7) << text;
  }
  // Its arrows step it with the mouse, from the position adopted last.
  auto* hoch = updown->findChildren<QToolButton*>().front();
  QTest::mouseClick(hoch, Qt::LeftButton);
  // The step starts from the adopted 7 and replaces the out-of-range 51 still in the edit, giving
  // 8.
  EXPECT_EQ(edit->text(), QStringLiteral("8"));
}

TEST_F(Aufbau, EintrittNimmtBeimTippenHoechstensZweiZeichenAusDemCodeAlles) {
  Erzeuge();
  TBeschrifteteEingabe* edit = Edit(QStringLiteral("LabeledEdit_EintrittGeplant"));
  // The third typed digit is dropped, while setText below passes four characters.
  // QLineEdit::maxLength could not replace this limit, since it would shorten text set from code
  // as well.
  Ersetze(QStringLiteral("LabeledEdit_EintrittGeplant"), QStringLiteral("123"));
  EXPECT_EQ(edit->text(), QStringLiteral("12"));
  edit->setText(QStringLiteral("1234"));
  EXPECT_EQ(edit->text(), QStringLiteral("1234"));
  TBeschrifteteEingabe* zuschauer = Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"));
  // Emptied first so that the typed digits do not join the 500 already there.
  zuschauer->setText(QString());
  Tippe(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("12345678"));
  EXPECT_EQ(zuschauer->text().size(), 3);  // lowered to the maximum 500 by the recalculation
}
