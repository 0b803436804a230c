// Ticket and spectator entries: the digit filter, the caret, arrow-key stepping, the jump to the
// maximum, and the slider's two modes with their transitions.

#include <QContextMenuEvent>

#include "KaventoTest.h"

namespace {

// The helpers look up widgets in the open window, so a test calls Erzeuge() before any of them.
// Input arrives as key presses or sent events, and the results are read from the widgets,
// Fenster->Zustand() and the beep counter in Umgebung.
class Eingabe : public KaventoTest {
public:
  TBeschrifteteEingabe* Aktuell() const { return Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell")); }
  TBeschrifteteEingabe* Geplant() const { return Edit(QStringLiteral("LabeledEdit_ZuschauerGeplant")); }
  // The context menu the keyboard's menu key or a right click asks for.
  static void Kontextmenue(QWidget* edit) {
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers the event before it returns, so the caller can check the field on its
    // next line.
    QApplication::sendEvent(edit, &ereignis);
  }
  // Current stadium with a north stand of 800 seats and a small car park: maximum 800.
  void AktuellesMaximum800() const {
    // Both choices must be made before the check, since the maximum depends on stand and car park
    // together. The helper returns void because ASSERT_EQ can only be used in such a function.
    Waehle(QStringLiteral("ComboBox_StadionAktuell2"), 1);
    Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
    ASSERT_EQ(Fenster->Zustand().MaxZuschauerAktuell, 800);
  }
  // Planned corner of 1000 seats and a small car park: maximum 1000.
  void GeplantesMaximum1000() const {
    Waehle(QStringLiteral("ComboBox_StadionGeplant1"), 2);
    Waehle(QStringLiteral("ComboBox_ParkplatzGeplant"), 1);
    ASSERT_EQ(Fenster->Zustand().MaxZuschauerGeplant, 1000);
  }
  // Home comes first so that the number of Right presses equals the position wherever the slider
  // stood; position 0 is Home alone. A position p above 0 shows 45 + 5p percent of the planned
  // maximum in these tests: 2 gives 55 %, 3 gives 60 %, 6 gives 75 % and 8 gives 85 %.
  void SchiebeRegler(int position) const {
    Regler()->setFocus();
    QTest::keyClick(Regler(), Qt::Key_Home);
    for (int i = 0; i < position; ++i) QTest::keyClick(Regler(), Qt::Key_Right);
  }
};

}  // namespace

TEST_F(Eingabe, ZiffernfilterPieptEinmalUndLaesstDenCaretAnSeinemPlatz) {
  struct TFall {
    const char* Name;
    int Caret;  // where the caret stands before typing; -1 selects everything
    const char* Tippen;
    const char* Text;
    int CaretDanach;
    int Pieptoene;
  };
  // A refused letter still replaces a selection: with "500" selected, "x" removes the digits, is
  // filtered out itself, and the emptied field becomes "0" with the caret in front. A typed
  // leading zero stays, so "0500" is expected and not "500".
  const std::vector<TFall> faelle{
      {"Buchstabe am Ende", 3, "a", "500", 3, 1},
      {"Buchstabe nach der 5", 1, "a", "500", 1, 1},
      {"Alles markiert, Buchstabe", -1, "x", "0", 0, 1},
      {"Ziffer vorn", 0, "0", "0500", 1, 0},
  };
  Erzeuge();
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    Aktuell()->setText(QStringLiteral("500"));
    // Cleared after setText and before typing, so that each case counts just the beeps of its own
    // keystroke.
    Umgebung->Pieptoene = 0;
    Aktuell()->setFocus();
    if (f.Caret < 0)
      Aktuell()->selectAll();
    else
      Aktuell()->setCursorPosition(f.Caret);
    QTest::keyClicks(Aktuell(), QString::fromLatin1(f.Tippen));
    EXPECT_EQ(Aktuell()->text(), QLatin1String(f.Text));
    EXPECT_EQ(Aktuell()->cursorPosition(), f.CaretDanach);
    EXPECT_EQ(Umgebung->Pieptoene, f.Pieptoene);
  }
}

TEST_F(Eingabe, LeeresFeldWirdNullOhnePiep) {
  Erzeuge();
  Aktuell()->setFocus();
  // With the caret at the end, three Backspaces take "500" through "50" and "5" to empty, which
  // the field turns into "0".
  Aktuell()->end(false);
  for (int i = 0; i < 3; ++i) QTest::keyClick(Aktuell(), Qt::Key_Backspace);
  EXPECT_EQ(Aktuell()->text(), QStringLiteral("0"));
  EXPECT_EQ(Umgebung->Pieptoene, 0);
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenAktuell")), QStringLiteral("0 €"));
}

TEST_F(Eingabe, EingefuegteZahlMitPunktVerliertDenPunktMitEinemPiep) {
  Erzeuge();
  AktuellesMaximum800();
  // This stand lifts the maximum above 1234; at 800 the pasted number would be too large. It has
  // to follow the helper, which insists on exactly 800.
  Waehle(QStringLiteral("ComboBox_StadionAktuell6"), 1);  // 1600 seats
  Einfuegen(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("1.234"));
  EXPECT_EQ(Aktuell()->text(), QStringLiteral("1234"));
  EXPECT_EQ(Aktuell()->cursorPosition(), 4);
  EXPECT_EQ(Umgebung->Pieptoene, 1);
  // The untouched ticket price is 15 €: 1234 × 15 = 18510.
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenAktuell")), QStringLiteral("18.510 €"));
}

// Up and Down step by 1, with Ctrl by 10 and with Alt by 100, while Shift changes nothing. Results
// stay between 0 and the maximum: 7 minus 10 gives 0, and Ctrl+Alt from 500 ends at 800. The text
// is read as a decimal number and written back without leading zeros, so "012" becomes "13" and
// "0800" becomes "800" even though the value cannot rise.
TEST_F(Eingabe, PfeiltastenSchrittweiteUndGrenzen) {
  struct TFall {
    const char* Start;
    Qt::Key Taste;
    Qt::KeyboardModifiers Mods;
    const char* Ergebnis;
  };
  // clang-format off
  const std::vector<TFall> faelle{
      {"500", Qt::Key_Up, Qt::NoModifier, "501"},
      {"500", Qt::Key_Up, Qt::ControlModifier, "510"},
      {"500", Qt::Key_Up, Qt::AltModifier, "600"},
      {"500", Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier, "800"},
      {"500", Qt::Key_Up, Qt::ShiftModifier, "501"},
      {"500", Qt::Key_Down, Qt::NoModifier, "499"},
      {"7", Qt::Key_Down, Qt::ControlModifier, "0"},
      {"800", Qt::Key_Up, Qt::NoModifier, "800"},
      {"0800", Qt::Key_Up, Qt::NoModifier, "800"},
      {"012", Qt::Key_Up, Qt::NoModifier, "13"},
  };
  // clang-format on
  Erzeuge();
  AktuellesMaximum800();
  for (const TFall& f : faelle) {
    SCOPED_TRACE(std::string(f.Start) + " " + std::to_string(f.Taste));
    Aktuell()->setText(QLatin1String(f.Start));
    Aktuell()->setFocus();
    QTest::keyClick(Aktuell(), f.Taste, f.Mods);
    EXPECT_EQ(Aktuell()->text(), QLatin1String(f.Ergebnis));
  }
  // The counter is not reset between the cases, so this covers the whole table, including the
  // steps stopped at a limit.
  EXPECT_EQ(Umgebung->Pieptoene, 0);
}

TEST_F(Eingabe, KontextmenueSpringtZumMaximumOhneMenue) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_StadionAktuell4"), 5);   // 8500 seats
  Waehle(QStringLiteral("ComboBox_StadionAktuell2"), 5);   // 4000 seats
  Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 4);  // 15800 arrivals
  // The seats are the tighter limit here: 8500 + 4000 = 12500, below the 15800 arrivals.
  ASSERT_EQ(Fenster->Zustand().MaxZuschauerAktuell, 12500);
  Kontextmenue(Aktuell());
  EXPECT_EQ(Aktuell()->text(), QStringLiteral("12500"));
  EXPECT_TRUE(QApplication::activePopupWidget() == nullptr);
  // The planned side has its own maximum, still 500, which the choices for the current stadium
  // leave alone.
  Kontextmenue(Geplant());
  EXPECT_EQ(Geplant()->text(), QStringLiteral("500"));
}

TEST_F(Eingabe, VorDerErstenNeuberechnungGiltDasMaximum500) {
  Erzeuge();
  Aktuell()->setFocus();
  // A step of 100 would give 600; the maximum of 500 holds it back although nothing has been
  // chosen yet.
  QTest::keyClick(Aktuell(), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(Aktuell()->text(), QStringLiteral("500"));
}

// While the slider is above 0 the number follows from the share, 85 % of 1000 here. Arrow keys and
// the jump to the maximum leave neither a new number nor a moved slider behind, unlike the editing
// keys in the tests below.
TEST_F(Eingabe, ImAnteilsmodusHabenPfeileUndSprungKeineDauerhafteWirkung) {
  Erzeuge();
  GeplantesMaximum1000();
  SchiebeRegler(8);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("850"));
  Geplant()->setFocus();
  QTest::keyClick(Geplant(), Qt::Key_Up);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("850"));
  QTest::keyClick(Geplant(), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("850"));
  Kontextmenue(Geplant());
  EXPECT_EQ(Geplant()->text(), QStringLiteral("850"));
  EXPECT_EQ(Regler()->value(), 8);
}

TEST_F(Eingabe, ZifferImAnteilsmodusSchaltetAufManuell) {
  Erzeuge();
  GeplantesMaximum1000();
  SchiebeRegler(8);
  Geplant()->setFocus();
  // The caret goes to the end so that the digit is appended to the share's number, making 8505 out
  // of 850.
  Geplant()->end(false);
  QTest::keyClick(Geplant(), Qt::Key_5);
  EXPECT_EQ(Regler()->value(), 0);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("1000"));  // 8505, lowered to the maximum
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("1000"));
}

// Backspace in front of the first digit deletes nothing, yet it still ends the share mode. The
// number shown, 60 % of 1000, is taken over as the manual one, so the revenue must not change.
TEST_F(Eingabe, RuecktasteAmAnfangImAnteilsmodusSchaltetNurUm) {
  Erzeuge();
  GeplantesMaximum1000();
  SchiebeRegler(3);
  const QString einnahmen = Text(QStringLiteral("Label_TicketEinnahmenGeplant"));
  Geplant()->setFocus();
  Geplant()->home(false);
  QTest::keyClick(Geplant(), Qt::Key_Backspace);
  EXPECT_EQ(Regler()->value(), 0);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("600"));
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("600"));
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenGeplant")), einnahmen);
}

TEST_F(Eingabe, ZiffernblockUndEntfSchaltenEbenfalls) {
  Erzeuge();
  GeplantesMaximum1000();
  for (const auto& [taste, mods] :
       {std::pair{Qt::Key_7, Qt::KeypadModifier}, std::pair{Qt::Key_Delete, Qt::NoModifier}}) {
    // Set anew for each key, because the key before has put the slider back to 0. Delete at the
    // end of the text removes nothing and must switch all the same.
    SchiebeRegler(11);
    Geplant()->setFocus();
    Geplant()->end(false);
    QTest::keyClick(Geplant(), taste, mods);
    EXPECT_EQ(Regler()->value(), 0);
  }
}

TEST_F(Eingabe, ReglerZurueckAufNullStelltDieGetippteZahlWiederHer) {
  Erzeuge();
  GeplantesMaximum1000();
  Ersetze(QStringLiteral("LabeledEdit_ZuschauerGeplant"), QStringLiteral("777"));
  SchiebeRegler(3);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("600"));
  // The share's 600 is only displayed; the typed 777 stays remembered until the slider returns to
  // 0.
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("777"));
  SchiebeRegler(0);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("777"));

  // Lowered to the planned maximum when that has shrunk meanwhile, and remembered so.
  SchiebeRegler(3);
  // Without the corner the planned maximum falls to 500, so the share shows 60 % of that, 300. The
  // remembered 777 no longer fits and comes back as 500.
  Waehle(QStringLiteral("ComboBox_StadionGeplant1"), 0);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("300"));
  SchiebeRegler(0);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("500"));
  EXPECT_EQ(Fenster->Zustand().ManuelleZuschauer, QStringLiteral("500"));
}

// The 500 shown at the start was never typed and so is not remembered: back at 0 the field shows
// "0" instead of 500.
TEST_F(Eingabe, ReglerAufNullOhneGemerkteZahlGibtNull) {
  Erzeuge();
  SchiebeRegler(2);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("275"));
  SchiebeRegler(0);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("0"));
  EXPECT_EQ(Umgebung->Pieptoene, 0);
}

TEST_F(Eingabe, AnteilFolgtJederAenderungDesGeplantenMaximums) {
  Erzeuge();
  GeplantesMaximum1000();
  SchiebeRegler(6);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("750"));
  // The second corner doubles the maximum to 2000, and 75 % of it is 1500 without the slider being
  // touched.
  Waehle(QStringLiteral("ComboBox_StadionGeplant3"), 2);
  EXPECT_EQ(Geplant()->text(), QStringLiteral("1500"));
}

TEST_F(Eingabe, EintrittspreisKommtVomDrehfeld) {
  Erzeuge();
  TBeschrifteteEingabe* eintritt = Edit(QStringLiteral("LabeledEdit_EintrittAktuell"));
  Ersetze(QStringLiteral("LabeledEdit_EintrittAktuell"), QStringLiteral("9"));
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenAktuell")), QStringLiteral("4.500 €"));
  // "99" is above the highest price of 50. The text stays as typed, but the revenue keeps using
  // the last valid price: 500 × 9 = 4500. A third digit is not accepted at all.
  QTest::keyClick(eintritt, Qt::Key_9);
  EXPECT_EQ(eintritt->text(), QStringLiteral("99"));
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenAktuell")), QStringLiteral("4.500 €"));
  QTest::keyClick(eintritt, Qt::Key_9);
  EXPECT_EQ(eintritt->text(), QStringLiteral("99"));
  // The next step starts from the last price in range.
  QTest::keyClick(eintritt, Qt::Key_Up);
  EXPECT_EQ(eintritt->text(), QStringLiteral("10"));
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenAktuell")), QStringLiteral("5.000 €"));
  // Sixty steps are more than either way needs, 40 up from 10 and 50 down from 50, so the price
  // must stop at 50 and at 0.
  for (int i = 0; i < 60; ++i) QTest::keyClick(eintritt, Qt::Key_Up);
  EXPECT_EQ(eintritt->text(), QStringLiteral("50"));
  for (int i = 0; i < 60; ++i) QTest::keyClick(eintritt, Qt::Key_Down);
  EXPECT_EQ(eintritt->text(), QStringLiteral("0"));
}
