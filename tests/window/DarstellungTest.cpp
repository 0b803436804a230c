// What the window shows, checked on the rendered controls: the colour of the totals, figures that
// keep every digit in the extreme configurations, long texts that are shortened instead of hiding
// controls, and figures that stay left to right whatever the currency text holds.

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QtMath>

#include "Darstellung.h"
#include "IniBytes.h"
#include "KaventoTest.h"
#include "i18n/TextTabellen.h"
#include "model/Katalog.h"

using namespace darstellung;

namespace {

TKategorie StandKategorie(int stand) {
  if (stand == 9) return TKategorie::Rasen;
  if (stand % 2 == 1) return TKategorie::Kurve;
  return stand == 4 || stand == 8 ? TKategorie::TribueneOW : TKategorie::TribueneNS;
}

// One column of the settings file: every list at its last catalogue item, Bernabéu, the highest
// ticket price and more spectators than fit; or everything at its first item and nothing.
QByteArray Spalte(const char* abschnitt, bool maximum) {
  const auto wahl = [maximum](TKategorie k) { return QByteArray::number(maximum ? Katalog(k).size() - 1 : 0); };
  QByteArray text = QByteArray("[") + abschnitt + "]\r\n";
  text += "Parkplatz=" + wahl(TKategorie::Parkplatz) + "\r\nNahverkehr=" + wahl(TKategorie::Nahverkehr) + "\r\n";
  for (int stand = 1; stand <= 9; ++stand) {
    text += W(std::string(TribuenenSchluessel[stand]).c_str()) + "=" + wahl(StandKategorie(stand)) + "\r\n";
  }
  text += "Bernabeu=" + QByteArray(maximum ? "1" : "0") + "\r\nGastronomie=" + wahl(TKategorie::Gastronomie) + "\r\n";
  text += maximum ? "Eintritt=50\r\nZuschauer=999999\r\n" : "Eintritt=0\r\nZuschauer=0\r\n";
  for (int i = 1; i <= 4; ++i) text += "Deko" + QByteArray::number(i) + "=" + wahl(TKategorie::Deko) + "\r\n";
  return text;
}

QByteArray Extrem(bool aktuellMaximal) {
  return "[Information]\r\nVersion=9\r\n" + Spalte("Vorher", aktuellMaximal) + Spalte("Nachher", !aktuellMaximal) +
         "[Einstellungen]\r\nStars=1\r\nZuschauerzahl=0\r\nOben=0\r\nLinks=0\r\n";
}

QByteArray LangeTexte() {
  QFile datei(QStringLiteral(KAVENTO_TESTORDNER "/LangeTexte.txt"));
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << datei.fileName().toStdString();
  return datei.readAll();
}

class Darstellung : public KaventoTest {
public:
  QList<QWidget*> Sichtbare() const {
    QList<QWidget*> liste;
    for (QWidget* w : Fenster->findChildren<QWidget*>()) {
      if (!w->objectName().isEmpty() && !w->isWindow() && w->isVisibleTo(Fenster.get())) liste << w;
    }
    return liste;
  }

  // Every figure shows all of its text in a font no smaller than the minimum, within its label,
  // and the pixels show as much ink as the same text drawn with room to spare. A figure in a
  // smaller font stands on the baseline the label's own font gives its row. Returns how many
  // figures were drawn smaller.
  int PruefeFiguren() const {
    int kleiner = 0;
    int geprueft = 0;
    for (QWidget* w : Sichtbare()) {
      const auto* label = qobject_cast<TBeschriftung*>(w);
      if (label == nullptr || label->Art() != TBeschriftung::TArt::Figur || label->text().isEmpty()) continue;
      SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
      const TText t = *TextVon(label);
      EXPECT_EQ(t.Gezeigt, t.Ganz);
      EXPECT_LE(QFontMetrics(t.Schrift, label).horizontalAdvance(t.Gezeigt), t.Platz);
      EXPECT_GE(QFontInfo(t.Schrift).pixelSize(), TBeschriftung::MindestPixel);

      const QImage bild = Aufnahme(w);
      const QRgb grund = bild.pixel(0, 0);
      const QRgb farbe = label->palette().color(label->foregroundRole()).rgb();
      const auto tinte = Tintenspalten(bild, grund);
      const auto frei = Tintenspalten(Frei(t.Ganz, t.Schrift, grund, farbe, label->height()), grund);
      if (!tinte || !frei) {
        ADD_FAILURE() << "no ink";
        continue;
      }
      // Drawn in the label at the same size, but at another sub-pixel offset; on Windows' own
      // platform ClearType's colour fringes move the outermost ink by up to one pixel more.
      const int versatz =
          qCeil(bild.devicePixelRatio()) * (QGuiApplication::platformName() == QStringLiteral("windows") ? 2 : 1);
      EXPECT_GE(tinte->Breite(), frei->Breite() - versatz);
      // Digits end on the baseline; a comma would reach below it.
      if (t.Schrift != label->font() && !t.Ganz.contains(u',')) {
        const QImage eigene = Frei(t.Ganz, label->font(), grund, farbe, label->height());
        EXPECT_EQ(UntersteTintenzeile(bild, grund), UntersteTintenzeile(eigene, grund)) << "baseline";
        ++kleiner;
      }
      ++geprueft;
    }
    EXPECT_GE(geprueft, 30);
    return kleiner;
  }

  // Every control lies inside its parent, no two overlap (but the layers of the stand preview),
  // and every text is whole or its beginning with an ellipsis, within the room it has.
  void PruefeSteuerelemente(bool gekuerztErlaubt) const {
    const QList<QWidget*> sichtbar = Sichtbare();
    for (QWidget* w : sichtbar) {
      SCOPED_TRACE(w->objectName().toStdString());
      EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
      EXPECT_TRUE(w->toolTip().isEmpty());
      const std::optional<TText> t = TextVon(w);
      if (!t) continue;
      EXPECT_TRUE(GanzOderGekuerzt(*t)) << t->Gezeigt.toStdString();
      if (t->Platz >= 0) {
        EXPECT_LE(QFontMetrics(t->Schrift, w).horizontalAdvance(t->Gezeigt), t->Platz);
      }
      if (!gekuerztErlaubt) {
        EXPECT_EQ(t->Gezeigt, t->Ganz);
        EXPECT_EQ(t->Schrift, w->font());
      }
    }
    for (QWidget* a : sichtbar) {
      if (a->parentWidget()->objectName() == QStringLiteral("GroupBox_Tribuene")) continue;
      for (QWidget* b : sichtbar) {
        if (a < b && a->parentWidget() == b->parentWidget()) {
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->objectName().toStdString() << " / " << b->objectName().toStdString();
        }
      }
    }
  }

  // The image buttons show their arrows and the second divider its line, inside the bar.
  void PruefeWerkzeugleiste() const {
    auto* leiste = Finde<QWidget>(QStringLiteral("ToolBar_Buttons"));
    const QImage bild = Aufnahme(leiste);
    const QRgb grund = bild.pixel(bild.width() - 1, 0);
    for (const char* name : {"ToolButton_AktuellZuGeplant", "ToolButton_GeplantZuAktuell", "ToolButton_Trenner2"}) {
      const QRect r = Finde<QWidget>(QLatin1String(name))->geometry();
      ASSERT_TRUE(leiste->rect().contains(r)) << name;
      const qreal dpr = bild.devicePixelRatio();
      const QImage teil =
          bild.copy(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr));
      EXPECT_TRUE(Tintenspalten(teil, grund).has_value()) << name;
    }
  }
};

}  // namespace

TEST_F(Darstellung, VerlustIstRotGewinnUndNullInFenstertextfarbe) {
  TKavento& k = Erzeuge();
  // A button-text colour of its own shows which colour the labels really take.
  QPalette palette = k.palette();
  palette.setColor(QPalette::ButtonText, QColor(0, 0, 160));
  k.setPalette(palette);
  const QRgb fenstertext = k.palette().color(QPalette::WindowText).rgb();

  struct Fall {
    const char* Name;
    const char* Liste;
    int Index;
    const char* Gesamt;
    bool Rot;
  };
  const Fall faelle[] = {
      {"Kunstrasen: Verlust", "ComboBox_StadionGeplant9", 3, "-76.500 €", true},
      {"zurueck: null", "ComboBox_StadionGeplant9", 0, "0 €", false},
      {"Imbissbude: Gewinn", "ComboBox_GastronomieGeplant", 1, "1.380 €", false},
      {"dazu Kunstrasen: Verlust", "ComboBox_StadionGeplant9", 3, "-75.120 €", true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    Waehle(QLatin1String(fall.Liste), fall.Index);
    ASSERT_EQ(Text(QStringLiteral("Label_GesamtAenderung")), QString::fromUtf8(fall.Gesamt));
    for (const char* name : {"Label_GesamtAenderung", "Label_Gesamt"}) {
      const QImage bild = Aufnahme(Finde<QWidget>(QLatin1String(name)));
      if (fall.Rot) {
        EXPECT_GT(Anzahl(bild, qRgb(255, 0, 0)), 10) << name;
        EXPECT_EQ(Anzahl(bild, fenstertext), 0) << name;
      } else {
        EXPECT_EQ(Rotstich(bild), 0) << name;
        EXPECT_GT(Anzahl(bild, fenstertext), 10) << name;
      }
    }
  }
}

TEST_F(Darstellung, ZahlenBleibenInDenExtremenGanz) {
  int kleiner = 0;
  for (const bool aktuellMaximal : {true, false}) {
    for (const char* trenner : {".", ","}) {
      for (const char* waehrung : {"€", "EUR", "Stars"}) {
        SCOPED_TRACE(std::string(aktuellMaximal ? "Aktuell" : "Geplant") + " maximal, Trenner " + trenner + ", " +
                     waehrung);
        Umgebung->Trenner = QString::fromLatin1(trenner);
        LegeAn(QStringLiteral("settings.ini"), Extrem(aktuellMaximal));
        LegeAn(QStringLiteral("lang.txt"), "\xEF\xBB\xBF[Strings]\r\n11=" + QByteArray(waehrung) + "\r\n");
        Erzeuge();
        const QString ticket = Text(QStringLiteral("Label_TicketEinnahmenAenderung"));
        const QString t = QString::fromLatin1(trenner);
        EXPECT_EQ(ticket, (aktuellMaximal ? QStringLiteral("-5") : QStringLiteral("5")) + t + QStringLiteral("992") +
                              t + QStringLiteral("000 ") + QString::fromUtf8(waehrung));
        kleiner += PruefeFiguren();
        Fenster.reset();
      }
    }
  }
  EXPECT_GT(kleiner, 0) << "no figure drawn smaller: the baseline went unchecked";
}

TEST_F(Darstellung, TexteBleibenGanzUndJedesSteuerelementSichtbar) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_GastronomieGeplant"), 1);
  PruefeSteuerelemente(false);
  PruefeWerkzeugleiste();
  for (const char* name : {"ToolButton_NeuLaden", "ToolButton_Speichern"}) {
    const auto* knopf = Finde<QToolButton>(QLatin1String(name));
    EXPECT_EQ(knopf->width(), knopf->sizeHint().width()) << name;
  }
}

TEST_F(Darstellung, LangeTexteWerdenGekuerztUndVerdraengenKeinSteuerelement) {
  LegeAn(QStringLiteral("lang.txt"), LangeTexte());
  LegeAn(QStringLiteral("settings.ini"), Extrem(false));
  Erzeuge();
  PruefeSteuerelemente(true);
  PruefeWerkzeugleiste();

  // The fixture's texts do not fit: the tool-bar texts, list items and titles end in an ellipsis.
  for (const char* name :
       {"ToolButton_NeuLaden", "ToolButton_Speichern", "ComboBox_ParkplatzGeplant", "Label_GastronomieKapazitaet",
        "LabeledEdit_EintrittAktuell_Beschriftung", "Label_Zuschauer", "CheckBox_StarsVerwenden"}) {
    const TText t = *TextVon(Finde<QWidget>(QLatin1String(name)));
    EXPECT_TRUE(t.Gezeigt.endsWith(QStringLiteral("…"))) << name << ": " << t.Gezeigt.toStdString();
  }
  EXPECT_FALSE(Finde<QLabel>(QStringLiteral("Label_Zuschauer"))->wordWrap());

  // A shortened label tells its whole text when the pointer rests on it.
  auto* titel = Finde<QLabel>(QStringLiteral("Label_GastronomieKapazitaet"));
  QHelpEvent hilfe(QEvent::ToolTip, QPoint(2, 2), titel->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(titel, &hilfe);
  EXPECT_EQ(QToolTip::text(), titel->text());

  // Still usable: the copy button takes the current column into the planned one.
  QTest::mouseClick(Finde<QToolButton>(QStringLiteral("ToolButton_AktuellZuGeplant")), Qt::LeftButton);
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzGeplant"))->currentIndex(), 0);
}

// Every item of every list fits the list's text field, in the built-in texts and with each
// shipped language file (every file that is added to the folder too): two items cut to the same
// beginning would read the same, and item tooltips are not offered.
TEST_F(Darstellung, JederListeneintragPasstInSeineListe) {
  QStringList sprachen{QString()};
  const QDir ordner(QStringLiteral(KAVENTO_SPRACHORDNER));
  for (const QString& name : ordner.entryList({QStringLiteral("lang.*.txt")}, QDir::Files, QDir::Name)) {
    sprachen << ordner.filePath(name);
  }
  ASSERT_GE(sprachen.size(), 3);
  // Two of the program's own German item names are wider than the list; they are fixed and shown
  // shortened. Each reads apart from the items beside it.
  const QStringList zuLang{QStringLiteral("2 - Mittlerer Parkplatz (Luxus)"),
                           QStringLiteral("1 - \"EM für Alle\" Flaggenkreis")};
  for (const QString& sprache : sprachen) {
    SCOPED_TRACE(sprache.isEmpty() ? std::string("built-in texts") : sprache.toStdString());
    QFile::remove(Ordner.filePath(QStringLiteral("lang.txt")));
    if (!sprache.isEmpty()) {
      ASSERT_TRUE(QFile::copy(sprache, Ordner.filePath(QStringLiteral("lang.txt"))));
    }
    Erzeuge();
    int listen = 0;
    for (TAuswahlListe* liste : Fenster->findChildren<TAuswahlListe*>()) {
      if (!liste->isVisibleTo(Fenster.get())) continue;
      ++listen;
      for (int i = 0; i < liste->count(); ++i) {
        liste->SetzeAuswahl(i);
        if (zuLang.contains(liste->itemText(i))) continue;
        EXPECT_EQ(liste->GezeigterText().toStdString(), liste->itemText(i).toStdString())
            << liste->objectName().toStdString() << " is " << liste->width() << " pixels wide";
      }
    }
    EXPECT_EQ(listen, 32);
    Fenster.reset();
  }
}

TEST_F(Darstellung, ZahlenStehenAuchMitRechtsNachLinksZeichenVonLinksNachRechts) {
  const auto aufnahmen = [this](const char* waehrung) {
    LegeAn(QStringLiteral("lang.txt"), "\xEF\xBB\xBF[Strings]\r\n11=" + QByteArray(waehrung) + "\r\n");
    Erzeuge();
    Waehle(QStringLiteral("ComboBox_StadionGeplant9"), 3);
    EXPECT_TRUE(Text(QStringLiteral("Label_GesamtAenderung")).endsWith(QString::fromUtf8(waehrung)));
    QList<QImage> bilder;
    for (const char* name : {"Label_GesamtAenderung", "Label_UnterhaltStadionGeplant", "Label_UmbauKostenAenderung"}) {
      bilder << Aufnahme(Finde<QWidget>(QLatin1String(name)));
    }
    Fenster.reset();
    return bilder;
  };
  const QList<QImage> ohne = aufnahmen("€");
  const QList<QImage> mit = aufnahmen("\u200F€");
  ASSERT_EQ(ohne.size(), mit.size());
  for (qsizetype i = 0; i < ohne.size(); ++i) EXPECT_TRUE(GleicheTinte(ohne[i], mit[i])) << i;
}
