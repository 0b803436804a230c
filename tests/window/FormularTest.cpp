// The window as the settings load and save see it: controls found by their composed names.

#include <QPoint>
#include <string_view>

#include "KaventoTest.h"
#include "i18n/TextTabellen.h"
#include "persistence/EinstellungsFormular.h"
#include "persistence/EinstellungsSchluessel.h"
#include "persistence/QText.h"

namespace {

class FormularTest : public KaventoTest {
public:
  TEinstellungsFormular& Formular() const { return Fenster->Formular(); }
};

TEST_F(FormularTest, BekannteNamenLesenUndSetzenDieSteuerelemente) {
  Erzeuge();
  TEinstellungsFormular& f = Formular();
  f.SetzeAuswahl(QStringLiteral("ComboBox_StadionGeplant9"), 3);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionGeplant9"))->currentIndex(), 3);
  EXPECT_EQ(f.Auswahl(QStringLiteral("ComboBox_StadionGeplant9")), 3);
  f.SetzeHaken(QStringLiteral("CheckBox_BernabeuAktuell"), true);
  EXPECT_TRUE(Box(QStringLiteral("CheckBox_BernabeuAktuell"))->isChecked());
  EXPECT_TRUE(f.Haken(QStringLiteral("CheckBox_BernabeuAktuell")));
  f.SetzeText(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QStringLiteral("321"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(), QStringLiteral("321"));
  EXPECT_EQ(f.Text(QStringLiteral("LabeledEdit_ZuschauerAktuell")), QStringLiteral("321"));
}

// Every key of the settings file's column sections finds a control of its kind in both columns,
// and the Stars option its check box: the load and save reach every control they name, in a
// release build too.
TEST_F(FormularTest, JederSchluesselFindetSeinSteuerelement) {
  Erzeuge(false);
  for (const std::string_view spalte : {Aktuell, Geplant}) {
    for (const TEinstellungsSchluessel& k : SpaltenSchluessel) {
      const QString name = Q(SteuerName(k, spalte));
      // Each finder expects its control.
      switch (k.Art) {
        case TSteuerArt::Auswahl: Liste(name); break;
        case TSteuerArt::Haken: Box(name); break;
        case TSteuerArt::Text: Edit(name); break;
        default: break;  // no other kind in a column
      }
    }
  }
  Box(Q(TSteuerTeil::StarsVerwenden));
}

// Every control of [Einstellungen] that the table names is in the window, of its kind.
TEST_F(FormularTest, JederEinstellungFindetIhrSteuerelement) {
  Erzeuge(false);
  for (const TEinstellungsSchluessel& k : SchluesselIn<TSektion::Einstellungen>) {
    const QString name = Q(SteuerName(k, {}));
    switch (k.Art) {
      case TSteuerArt::Auswahl: Liste(name); break;
      case TSteuerArt::Haken: Box(name); break;
      case TSteuerArt::Text: Edit(name); break;
      default: break;  // the slider and the window have no control by name
    }
  }
}

#ifdef QT_NO_DEBUG
// A release build: an unknown name reads as empty and sets nothing; every control keeps its state.
TEST_F(FormularTest, UnbekannterNameIstHarmlos) {
  Erzeuge();
  TEinstellungsFormular& f = Formular();
  const QString falsch = QStringLiteral("ComboBox_StadionGeplant10");
  EXPECT_EQ(f.Auswahl(falsch), -1);
  EXPECT_FALSE(f.Haken(falsch));
  EXPECT_EQ(f.Text(falsch), QString());
  // A name of the wrong kind counts as unknown too.
  EXPECT_EQ(f.Auswahl(QStringLiteral("CheckBox_BernabeuAktuell")), -1);
  EXPECT_EQ(f.Text(QStringLiteral("ComboBox_StadionAktuell1")), QString());
  f.SetzeAuswahl(falsch, 2);
  f.SetzeHaken(falsch, true);
  f.SetzeText(falsch, QStringLiteral("7"));
  f.SetzeHaken(QStringLiteral("ComboBox_StadionAktuell1"), true);
  f.SetzeText(QStringLiteral("CheckBox_BernabeuAktuell"), QStringLiteral("7"));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell1"))->currentIndex(), 0);
  EXPECT_FALSE(Box(QStringLiteral("CheckBox_BernabeuAktuell"))->isChecked());
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->text(), QStringLiteral("500"));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}
#else
// A debug build: an unknown name stops the program with the name in the message.
TEST_F(FormularTest, UnbekannterNameHaeltAn) {
  Erzeuge();
  TEinstellungsFormular& f = Formular();
  EXPECT_DEATH(f.Auswahl(QStringLiteral("ComboBox_StadionGeplant10")), "ComboBox_StadionGeplant10");
  EXPECT_DEATH(f.SetzeText(QStringLiteral("LabeledEdit_Gibtsnicht"), QStringLiteral("1")), "LabeledEdit_Gibtsnicht");
}
#endif

}  // namespace
