// On the real window: the stand preview driven by focus, pointer, keyboard, wheel and
// the open item list, and the repaint on key release.
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QWheelEvent>
#include <array>

#include "KaventoTest.h"
#include "window/bilder/Bild.h"
#include "window/bilder/StadionBild.h"

namespace {

// Entries 0 to 9 of the Stadium table, the names the preview writes.
const std::array<QString, 10> StandNamen = {
    QString(),
    QStringLiteral("Nord-West-Kurve"),
    QStringLiteral("Nord-Tribüne"),
    QStringLiteral("Nord-Ost-Kurve"),
    QStringLiteral("Ost-Tribüne"),
    QStringLiteral("Süd-Ost-Kurve"),
    QStringLiteral("Süd-Tribüne"),
    QStringLiteral("Süd-West-Kurve"),
    QStringLiteral("West-Tribüne"),
    QStringLiteral("Rasen"),
};

// What ZeigeTribuene(n) shows, composed independently of the window: image n of the stadium
// list copied into a 150 × 90 bitmap over the background RGB (240, 240, 240), then white made
// see-through.
QImage ErwartetesBild(int n, qreal dpr) {
  QImage bild(qRound(TStadionBild::Breite * dpr), qRound(TStadionBild::Hoehe * dpr), QImage::Format_ARGB32);
  bild.setDevicePixelRatio(dpr);
  bild.fill(QColor(240, 240, 240));
  {
    QPainter maler(&bild);
    maler.drawImage(QPointF(0, 0), TStadionBild::Stadion(n, dpr));
  }
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      if (qRed(bild.pixel(x, y)) == 255 && qGreen(bild.pixel(x, y)) == 255 && qBlue(bild.pixel(x, y)) == 255) {
        bild.setPixel(x, y, 0);
      }
    }
  }
  return bild;
}

// Counts the paint events that reach the watched widgets.
class TEreignisZaehler : public QObject {
public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Anzahl;
    return false;
  }
  int Anzahl = 0;
};

}  // namespace

class VorschauTest : public KaventoTest {
public:
  // The pointer starts outside the window, which is created, shown, active and settled; then the
  // pointer is put on a spot of the window that is no stand list.
  void Starte() {
    QCursor::setPos(QPoint(790, 5));
    Erzeuge();
    Fenster->activateWindow();
    QApplication::setActiveWindow(Fenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Fenster.get()));
    ZeigerWeg();
  }
  void ZeigerWeg() const {
    QWidget* ruhe = Finde<QWidget>(QStringLiteral("Label_Copyright"));
    QTest::mouseMove(ruhe, ruhe->rect().center());
  }
  void ZeigerAuf(QWidget* w) const { QTest::mouseMove(w, w->rect().center()); }
  // Stand n in the preview as the user brings it there: the pointer on the current column's list
  // of stand n; for 0, on a list and off it again.
  void ZeigeStand(int n) const {
    ZeigerAuf(Liste(QStringLiteral("ComboBox_StadionAktuell%1").arg(n == 0 ? 1 : n)));
    if (n == 0) ZeigerWeg();
  }

  TBild* Vorschau() const { return Finde<TBild>(QStringLiteral("Image_Stadion")); }
  QString Name() const { return Text(QStringLiteral("Label_Tribuene")); }
  QImage Bild() const { return Vorschau()->Bild().convertToFormat(QImage::Format_ARGB32); }
  QImage Erwartet(int n) const { return ErwartetesBild(n, Fenster->devicePixelRatioF()); }

  // The preview shows stand n (0: the plain picture) and its name.
  ::testing::AssertionResult Zeigt(int n) const {
    const QString name = Name();
    if (name != StandNamen[n]) {
      return ::testing::AssertionFailure()
             << "name \"" << name.toStdString() << "\", expected \"" << StandNamen[n].toStdString() << "\"";
    }
    if (Bild() != Erwartet(n)) return ::testing::AssertionFailure() << "picture is not image " << n;
    return ::testing::AssertionSuccess();
  }
};

// ---------------------------------------------------------------------------------------------
// The pictures

TEST_F(VorschauTest, VorErstemEreignisDasGanzeStadionAufWeissOhneName) {
  QCursor::setPos(QPoint(790, 5));
  Erzeuge();
  EXPECT_EQ(Name(), QString());
  const QImage bild = Bild();
  ASSERT_EQ(bild.deviceIndependentSize().toSize(), QSize(150, 90));
  // The picture corners lie outside the building; on the white background they are see-through.
  for (QPoint ecke : {QPoint(0, 0), QPoint(bild.width() - 1, 0), QPoint(0, bild.height() - 1),
                      QPoint(bild.width() - 1, bild.height() - 1)}) {
    EXPECT_EQ(qAlpha(bild.pixel(ecke)), 0) << ecke.x() << "," << ecke.y();
  }
  // The building itself is opaque.
  EXPECT_EQ(qAlpha(bild.pixel(bild.width() / 2, bild.height() / 2)), 255);
  EXPECT_NE(bild, Erwartet(0));
}

TEST_F(VorschauTest, ZeigeTribueneSetztBildUndNamenJeStand) {
  Starte();
  for (int n = 0; n <= 9; ++n) {
    ZeigeStand(n);
    EXPECT_TRUE(Zeigt(n)) << "stand " << n;
  }
}

TEST_F(VorschauTest, BildJeStandVerschiedenUndFuerDenselbenStandGleich) {
  Starte();
  std::array<QImage, 10> bilder;
  for (int n = 0; n <= 9; ++n) {
    ZeigeStand(n);
    bilder[n] = Bild();
  }
  for (int a = 0; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) EXPECT_NE(bilder[a], bilder[b]) << a << " and " << b;
  }
  ZeigeStand(4);
  ZeigeStand(4);
  EXPECT_EQ(Bild(), bilder[4]);
}

TEST_F(VorschauTest, MaskierteEckenTragenDenHintergrund240) {
  Starte();
  ZeigeStand(0);
  const QImage bild = Bild();
  ASSERT_EQ(bild.deviceIndependentSize().toSize(), QSize(150, 90));
  for (QPoint ecke : {QPoint(0, 0), QPoint(bild.width() - 1, 0), QPoint(0, bild.height() - 1),
                      QPoint(bild.width() - 1, bild.height() - 1)}) {
    EXPECT_EQ(bild.pixel(ecke), qRgb(240, 240, 240)) << ecke.x() << "," << ecke.y();
  }
}

// ---------------------------------------------------------------------------------------------
// Preview by event, one stand list at a time

namespace {

enum class THinein { Fokus, Tab, Zeiger, EnterEreignis, Taste };
enum class THinaus { Fokus, Tab, Zeiger, LeaveEreignis };

struct TEreignisFall {
  const char* Name;
  const char* Liste;
  THinein Hinein;
  THinaus Hinaus;
  int Stand;
};

void PrintTo(const TEreignisFall& fall, std::ostream* os) { *os << fall.Name; }

}  // namespace

class VorschauEreignisTest : public VorschauTest, public ::testing::WithParamInterface<TEreignisFall> {};

TEST_P(VorschauEreignisTest, HineinZeigtDenStandHinausDasLeereBild) {
  Starte();
  const TEreignisFall& fall = GetParam();
  TAuswahlListe* liste = Liste(QString::fromLatin1(fall.Liste));
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(Name().isEmpty());

  switch (fall.Hinein) {
    case THinein::Fokus: liste->setFocus(); break;
    case THinein::Tab: {
      // The control before the list in the keyboard order has the focus; Tab moves on.
      QWidget* vorher = liste->previousInFocusChain();
      vorher->setFocus();
      ASSERT_TRUE(vorher->hasFocus());
      QTest::keyClick(vorher, Qt::Key_Tab);
      break;
    }
    case THinein::Zeiger: ZeigerAuf(liste); break;
    case THinein::EnterEreignis: {
      const QPointF mitte = QRectF(liste->rect()).center();
      QEnterEvent eintritt(mitte, mitte, liste->mapToGlobal(mitte));
      QApplication::sendEvent(liste, &eintritt);
      break;
    }
    case THinein::Taste: {
      // The list has the focus; the pointer crossing another stand list of the column clears the
      // preview, so that only the selection change can show the stand again.
      liste->setFocus();
      TAuswahlListe* andere =
          Liste(QString::fromLatin1(fall.Liste).chopped(1) + QString::number(fall.Stand == 9 ? 1 : fall.Stand + 1));
      ZeigerAuf(andere);
      ZeigerWeg();
      ASSERT_TRUE(Zeigt(0));
      QTest::keyClick(liste, Qt::Key_Down);
      EXPECT_EQ(liste->currentIndex(), 1);
      // The recalculation ran: item 1 of every stand list and of the pitch has upkeep.
      const QString spalte = QString::fromLatin1(fall.Liste).mid(16, 7);
      const QString unterhalt = Text(QStringLiteral("Label_UnterhaltStadion") + spalte);
      EXPECT_TRUE(unterhalt.endsWith(QStringLiteral(" €")) && unterhalt != QStringLiteral("0 €"))
          << unterhalt.toStdString();
      break;
    }
  }
  if (fall.Hinein == THinein::Fokus || fall.Hinein == THinein::Tab || fall.Hinein == THinein::Taste) {
    EXPECT_TRUE(liste->hasFocus());
  }
  EXPECT_TRUE(Zeigt(fall.Stand)) << "after entering";

  switch (fall.Hinaus) {
    case THinaus::Fokus:
      Edit(QStringLiteral("LabeledEdit_EintrittAktuell"))->setFocus();
      EXPECT_FALSE(liste->hasFocus());
      break;
    case THinaus::Tab:
      QTest::keyClick(liste, Qt::Key_Tab);
      EXPECT_FALSE(liste->hasFocus());
      break;
    case THinaus::Zeiger: ZeigerWeg(); break;
    case THinaus::LeaveEreignis: {
      QEvent verlassen(QEvent::Leave);
      QApplication::sendEvent(liste, &verlassen);
      break;
    }
  }
  // Tab from the pitch moves on to the Bernabéu check box, from another stand to the next stand.
  if (fall.Hinaus == THinaus::Tab && fall.Stand < 9) {
    EXPECT_TRUE(Zeigt(fall.Stand + 1)) << "after Tab";
  } else {
    EXPECT_TRUE(Zeigt(0)) << "after leaving";
  }
}

namespace {

const TEreignisFall EreignisFaelle[] = {
    {"FokusAktuell1", "ComboBox_StadionAktuell1", THinein::Fokus, THinaus::Fokus, 1},
    {"FokusGeplant2", "ComboBox_StadionGeplant2", THinein::Fokus, THinaus::Fokus, 2},
    {"FokusAktuell9", "ComboBox_StadionAktuell9", THinein::Fokus, THinaus::Fokus, 9},
    {"TabAktuell1", "ComboBox_StadionAktuell1", THinein::Tab, THinaus::Fokus, 1},
    {"TabGeplant4", "ComboBox_StadionGeplant4", THinein::Tab, THinaus::Tab, 4},
    {"TabGeplant9", "ComboBox_StadionGeplant9", THinein::Tab, THinaus::Tab, 9},
    {"ZeigerGeplant4", "ComboBox_StadionGeplant4", THinein::Zeiger, THinaus::Zeiger, 4},
    {"ZeigerAktuell5", "ComboBox_StadionAktuell5", THinein::Zeiger, THinaus::Zeiger, 5},
    {"ZeigerAktuell9", "ComboBox_StadionAktuell9", THinein::Zeiger, THinaus::LeaveEreignis, 9},
    {"EnterGeplant3", "ComboBox_StadionGeplant3", THinein::EnterEreignis, THinaus::LeaveEreignis, 3},
    {"EnterAktuell6", "ComboBox_StadionAktuell6", THinein::EnterEreignis, THinaus::LeaveEreignis, 6},
    {"TasteGeplant4", "ComboBox_StadionGeplant4", THinein::Taste, THinaus::Fokus, 4},
    {"TasteAktuell7", "ComboBox_StadionAktuell7", THinein::Taste, THinaus::Fokus, 7},
    {"TasteAktuell8", "ComboBox_StadionAktuell8", THinein::Taste, THinaus::Tab, 8},
    {"TasteGeplant9", "ComboBox_StadionGeplant9", THinein::Taste, THinaus::Fokus, 9},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Vorschau, VorschauEreignisTest, ::testing::ValuesIn(EreignisFaelle),
                         [](const ::testing::TestParamInfo<TEreignisFall>& info) {
                           return std::string(info.param.Name);
                         });

// ---------------------------------------------------------------------------------------------
// Focus, pointer and Tab across lists

TEST_F(VorschauTest, ZeigerUeberListe4WaehrendListe2DenFokusHat) {
  Starte();
  TAuswahlListe* zwei = Liste(QStringLiteral("ComboBox_StadionGeplant2"));
  TAuswahlListe* vier = Liste(QStringLiteral("ComboBox_StadionGeplant4"));
  zwei->setFocus();
  ASSERT_TRUE(zwei->hasFocus());
  EXPECT_TRUE(Zeigt(2));
  ZeigerAuf(vier);
  EXPECT_TRUE(Zeigt(4));
  EXPECT_EQ(Name(), QStringLiteral("Ost-Tribüne"));
  ZeigerWeg();
  // The last event decides: the plain picture, although list 2 keeps the focus.
  EXPECT_TRUE(Zeigt(0));
  EXPECT_TRUE(zwei->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), zwei);
}

TEST_F(VorschauTest, TabVonAktuell1NachAktuell2EndetAufNordTribuene) {
  Starte();
  TAuswahlListe* eins = Liste(QStringLiteral("ComboBox_StadionAktuell1"));
  eins->setFocus();
  ASSERT_TRUE(eins->hasFocus());
  EXPECT_TRUE(Zeigt(1));
  QTest::keyClick(eins, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Liste(QStringLiteral("ComboBox_StadionAktuell2")));
  EXPECT_TRUE(Zeigt(2));
  EXPECT_EQ(Name(), QStringLiteral("Nord-Tribüne"));
}

TEST_F(VorschauTest, TabDurchAlleStaendeUndWeiterZumHakenLeertDieVorschau) {
  Starte();
  TAuswahlListe* eins = Liste(QStringLiteral("ComboBox_StadionGeplant1"));
  eins->setFocus();
  for (int stand = 1; stand <= 9; ++stand) {
    ASSERT_EQ(QApplication::focusWidget(), Liste(QStringLiteral("ComboBox_StadionGeplant%1").arg(stand)));
    EXPECT_TRUE(Zeigt(stand)) << "stand " << stand;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(QApplication::focusWidget(), Box(QStringLiteral("CheckBox_BernabeuGeplant")));
  EXPECT_TRUE(Zeigt(0));
}

TEST_F(VorschauTest, PfeiltastenWechselnDieAuswahlUndRechnenJedenSchritt) {
  Starte();
  TAuswahlListe* vier = Liste(QStringLiteral("ComboBox_StadionGeplant4"));
  vier->setFocus();
  // East stand: "1 - Holz, standard" 800, "1 - Beton, rund" 800, "2 - Beton, standard" 5250.
  const char* unterhalt[] = {"800 €", "800 €", "5.250 €"};
  const char* kapazitaet[] = {"1.600", "2.100", "4.200"};
  for (int schritt = 0; schritt < 3; ++schritt) {
    QTest::keyClick(vier, Qt::Key_Down);
    EXPECT_EQ(vier->currentIndex(), schritt + 1);
    EXPECT_EQ(Text(QStringLiteral("Label_UnterhaltStadionGeplant")), QString::fromUtf8(unterhalt[schritt]));
    EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaetGeplant")), QString::fromUtf8(kapazitaet[schritt]));
    EXPECT_TRUE(Zeigt(4));
  }
  QTest::keyClick(vier, Qt::Key_Up);
  EXPECT_EQ(vier->currentIndex(), 2);
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaetGeplant")), QStringLiteral("2.100"));
  EXPECT_TRUE(Zeigt(4));
}

TEST_F(VorschauTest, AuswahlAusDemCodeLaesstDieVorschauInRuhe) {
  Starte();
  Liste(QStringLiteral("ComboBox_StadionAktuell4"))->SetzeAuswahl(3);
  Liste(QStringLiteral("ComboBox_StadionGeplant9"))->setCurrentIndex(2);
  EXPECT_TRUE(Name().isEmpty());
  EXPECT_NE(Bild(), Erwartet(4));
  EXPECT_NE(Bild(), Erwartet(9));
}

// ---------------------------------------------------------------------------------------------
// The open item list

class VorschauKlapplisteTest : public VorschauTest {
public:
  // Opens ComboBox_StadionAktuell9 with the mouse: the pointer moves onto it and clicks.
  TAuswahlListe* OeffneRasenMitMaus() {
    TAuswahlListe* rasen = Liste(QStringLiteral("ComboBox_StadionAktuell9"));
    ZeigerAuf(rasen);
    EXPECT_TRUE(Zeigt(9));
    QTest::mouseClick(rasen, Qt::LeftButton, {}, rasen->rect().center());
    EXPECT_TRUE(rasen->view()->isVisible());
    EXPECT_TRUE(rasen->IstAufgeklappt());
    return rasen;
  }
  QPoint Eintrag(TAuswahlListe* liste, int zeile) const {
    QAbstractItemView* sicht = liste->view();
    return sicht->visualRect(sicht->model()->index(zeile, 0)).center();
  }
};

TEST_F(VorschauKlapplisteTest, ZeigerUndFokusVerlassenDieOffeneListeDerRasenBleibt) {
  Starte();
  TAuswahlListe* rasen = Liste(QStringLiteral("ComboBox_StadionAktuell9"));
  int verlassen = 0, verloren = 0;
  QObject zaehler;  // ends the two connections with this test
  QObject::connect(rasen, &TAuswahlListe::ZeigerVerlaesst, &zaehler, [&] { ++verlassen; });
  QObject::connect(rasen, &TAuswahlListe::FokusVerloren, &zaehler, [&] { ++verloren; });
  OeffneRasenMitMaus();
  // The pointer goes into the open item list.
  QTest::mouseMove(rasen->view()->viewport(), Eintrag(rasen, 2));
  EXPECT_GE(verlassen, 1) << "the pointer never left the list box";
  EXPECT_GE(verloren, 1) << "the focus never went to the open item list";
  EXPECT_FALSE(rasen->hasFocus());
  EXPECT_TRUE(rasen->IstAufgeklappt());
  EXPECT_TRUE(Zeigt(9));
  EXPECT_EQ(Name(), QStringLiteral("Rasen"));
  // Both events once more, delivered straight to the list box, change nothing while it is open.
  QEvent verlasse(QEvent::Leave);
  QApplication::sendEvent(rasen, &verlasse);
  QFocusEvent weg(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(rasen, &weg);
  EXPECT_TRUE(Zeigt(9));
  QTest::keyClick(rasen->view(), Qt::Key_Escape);
}

TEST_F(VorschauKlapplisteTest, KlickAufEinenEintragWaehltIhnRechnetUndBleibtAufDemRasen) {
  Starte();
  TAuswahlListe* rasen = OeffneRasenMitMaus();
  QWidget* flaeche = rasen->view()->viewport();
  QTest::mouseMove(flaeche, Eintrag(rasen, 3));
  QTest::mouseClick(flaeche, Qt::LeftButton, {}, Eintrag(rasen, 3));
  EXPECT_EQ(rasen->currentIndex(), 3);
  EXPECT_FALSE(rasen->view()->isVisible());
  EXPECT_FALSE(rasen->IstAufgeklappt());
  EXPECT_TRUE(Zeigt(9));
  // "4 - Kunstrasen": 76,500 upkeep in the current column.
  EXPECT_EQ(Text(QStringLiteral("Label_UnterhaltStadionAktuell")), QStringLiteral("76.500 €"));
  EXPECT_EQ(Text(QStringLiteral("Label_UnterhaltStadionAenderung")), QStringLiteral("-76.500 €"));
  EXPECT_EQ(Text(QStringLiteral("Label_ReputationAenderung")), QStringLiteral("-1"));
  // The list has the focus again; leaving it now clears the preview.
  EXPECT_TRUE(rasen->hasFocus());
  Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->setFocus();
  ZeigerWeg();
  EXPECT_TRUE(Zeigt(0));
}

TEST_F(VorschauKlapplisteTest, EscapeSchliesstOhneAuswahlUndLoeschtIstAufgeklappt) {
  Starte();
  TAuswahlListe* rasen = OeffneRasenMitMaus();
  const QString unterhalt = Text(QStringLiteral("Label_UnterhaltStadionAktuell"));
  QTest::mouseMove(rasen->view()->viewport(), Eintrag(rasen, 1));
  QTest::keyClick(rasen->view(), Qt::Key_Escape);
  EXPECT_FALSE(rasen->view()->isVisible());
  EXPECT_FALSE(rasen->IstAufgeklappt());
  EXPECT_EQ(rasen->currentIndex(), 0);
  EXPECT_EQ(Text(QStringLiteral("Label_UnterhaltStadionAktuell")), unterhalt);
  EXPECT_TRUE(rasen->hasFocus());
  EXPECT_TRUE(Zeigt(9));
  // Closed again: losing the focus clears the preview.
  Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"))->setFocus();
  EXPECT_TRUE(Zeigt(0));
}

TEST_F(VorschauKlapplisteTest, KlickDanebenSchliesstOhneAuswahlUndLoeschtIstAufgeklappt) {
  Starte();
  TAuswahlListe* rasen = OeffneRasenMitMaus();
  // A click outside the open item list, on the statistics panel, closes it. The click goes to the
  // window as the window system delivers it, so that the open item list sees it first.
  QWidget* daneben = Finde<QWidget>(QStringLiteral("Label_ReputationAenderung"));
  QTest::mouseMove(daneben, daneben->rect().center());
  QTest::mouseClick(Fenster->windowHandle(), Qt::LeftButton, {},
                    daneben->mapTo(Fenster.get(), daneben->rect().center()));
  EXPECT_FALSE(rasen->view()->isVisible());
  EXPECT_FALSE(rasen->IstAufgeklappt());
  EXPECT_EQ(rasen->currentIndex(), 0);
  // Closed: a leave event now clears the preview.
  QEvent verlasse(QEvent::Leave);
  QApplication::sendEvent(rasen, &verlasse);
  EXPECT_TRUE(Zeigt(0));
}

TEST_F(VorschauKlapplisteTest, ShowPopupUndHidePopupAusDemCode) {
  Starte();
  TAuswahlListe* rasen = Liste(QStringLiteral("ComboBox_StadionGeplant9"));
  rasen->setFocus();
  EXPECT_FALSE(rasen->IstAufgeklappt());
  rasen->showPopup();
  EXPECT_TRUE(rasen->IstAufgeklappt());
  EXPECT_TRUE(Zeigt(9));
  QEvent verlasse(QEvent::Leave);
  QApplication::sendEvent(rasen, &verlasse);
  EXPECT_TRUE(Zeigt(9));
  rasen->hidePopup();
  EXPECT_FALSE(rasen->IstAufgeklappt());
  QApplication::sendEvent(rasen, &verlasse);
  EXPECT_TRUE(Zeigt(0));
  // A second opening works the same way.
  rasen->showPopup();
  EXPECT_TRUE(rasen->IstAufgeklappt());
  QTest::keyClick(rasen->view(), Qt::Key_Escape);
  EXPECT_FALSE(rasen->IstAufgeklappt());
}

TEST_F(VorschauKlapplisteTest, TastaturOeffnetUndEnterWaehlt) {
  Starte();
  TAuswahlListe* vier = Liste(QStringLiteral("ComboBox_StadionGeplant4"));
  vier->setFocus();
  QTest::keyClick(vier, Qt::Key_F4);
  ASSERT_TRUE(vier->IstAufgeklappt());
  EXPECT_TRUE(Zeigt(4));
  QTest::keyClick(vier->view(), Qt::Key_Down);
  QTest::keyClick(vier->view(), Qt::Key_Down);
  EXPECT_TRUE(Zeigt(4));
  QTest::keyClick(vier->view(), Qt::Key_Return);
  EXPECT_FALSE(vier->IstAufgeklappt());
  EXPECT_EQ(vier->currentIndex(), 2);
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaetGeplant")), QStringLiteral("2.100"));
  EXPECT_TRUE(Zeigt(4));
}

// ---------------------------------------------------------------------------------------------
// The wheel

class VorschauRadTest : public VorschauTest {
public:
  // One notch down over the list, delivered to the window as the window system does.
  void Rad(QWidget* liste) const {
    const QPoint ort = liste->mapTo(Fenster.get(), liste->rect().center());
    QWheelEvent rad(ort, Fenster->mapToGlobal(ort), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(Fenster->windowHandle(), &rad);
  }
};

TEST_F(VorschauRadTest, RadUeberUngefokussierterListeAendertNichts) {
  Starte();
  TAuswahlListe* vier = Liste(QStringLiteral("ComboBox_StadionGeplant4"));
  TBeschrifteteEingabe* edit = Edit(QStringLiteral("LabeledEdit_EintrittGeplant"));
  edit->setFocus();
  const QString kapazitaet = Text(QStringLiteral("Label_StadionKapazitaetGeplant"));
  const QImage bild = Bild();
  Rad(vier);
  EXPECT_EQ(vier->currentIndex(), 0);
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaetGeplant")), kapazitaet);
  EXPECT_EQ(edit->text(), QStringLiteral("15"));
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(Bild(), bild);
  EXPECT_TRUE(Name().isEmpty());
}

TEST_F(VorschauRadTest, RadUeberGefokussierterListeWechseltUndRechnet) {
  Starte();
  TAuswahlListe* vier = Liste(QStringLiteral("ComboBox_StadionGeplant4"));
  vier->setFocus();
  ZeigerWeg();
  Rad(vier);
  EXPECT_EQ(vier->currentIndex(), 1);
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaetGeplant")), QStringLiteral("1.600"));
  EXPECT_EQ(Text(QStringLiteral("Label_UnterhaltStadionGeplant")), QStringLiteral("800 €"));
  EXPECT_TRUE(Zeigt(4));
  Rad(vier);
  EXPECT_EQ(vier->currentIndex(), 2);
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaetGeplant")), QStringLiteral("2.100"));
}

// ---------------------------------------------------------------------------------------------
// Repaint on key release

TEST_F(VorschauTest, LosgelasseneTasteZeichnetDieDreiHakenNeuSonstNichts) {
  Starte();
  TBeschrifteteEingabe* edit = Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"));
  edit->setFocus();
  QApplication::processEvents();
  std::array<TEreignisZaehler, 3> haken;
  TEreignisZaehler fremd;
  Box(QStringLiteral("CheckBox_StarsVerwenden"))->installEventFilter(&haken[0]);
  Box(QStringLiteral("CheckBox_BernabeuAktuell"))->installEventFilter(&haken[1]);
  Box(QStringLiteral("CheckBox_BernabeuGeplant"))->installEventFilter(&haken[2]);
  Finde<QWidget>(QStringLiteral("Label_ReputationAktuell"))->installEventFilter(&fremd);
  const QString name = Name();
  const QString text = edit->text();

  QTest::keyPress(edit, Qt::Key_Alt, Qt::AltModifier);
  QApplication::processEvents();
  for (const TEreignisZaehler& z : haken) EXPECT_EQ(z.Anzahl, 0) << "key press alone";

  QTest::keyRelease(edit, Qt::Key_Alt);
  QApplication::processEvents();
  for (const TEreignisZaehler& z : haken) EXPECT_GE(z.Anzahl, 1) << "after the release";
  EXPECT_EQ(fremd.Anzahl, 0);
  EXPECT_EQ(edit->text(), text);
  EXPECT_EQ(Name(), name);
  EXPECT_EQ(Umgebung->Pieptoene, 0);

  // A key released in a stand list reaches the window too.
  for (TEreignisZaehler& z : haken) z.Anzahl = 0;
  TAuswahlListe* liste = Liste(QStringLiteral("ComboBox_StadionAktuell3"));
  liste->setFocus();
  QApplication::processEvents();
  for (TEreignisZaehler& z : haken) z.Anzahl = 0;
  QTest::keyRelease(liste, Qt::Key_Shift);
  QApplication::processEvents();
  for (const TEreignisZaehler& z : haken) EXPECT_GE(z.Anzahl, 1) << "release in a stand list";
  EXPECT_EQ(liste->currentIndex(), 0);
}

// ---------------------------------------------------------------------------------------------
// The end of the window

TEST_F(VorschauTest, FensterEndetMitZeigerUndFokusAufStandlisten) {
  Starte();
  Liste(QStringLiteral("ComboBox_StadionGeplant2"))->setFocus();
  ZeigerAuf(Liste(QStringLiteral("ComboBox_StadionAktuell4")));
  EXPECT_TRUE(Zeigt(4));
  // Hiding and destroying the window sends the lists their last leave and focus-out events; the
  // preview must not be touched on a window that is already being destroyed.
  Fenster.reset();
  SUCCEED();
}

TEST_F(VorschauKlapplisteTest, FensterEndetMitOffenerListe) {
  Starte();
  OeffneRasenMitMaus();
  Fenster.reset();
  SUCCEED();
}
