// The fixed layout of the window, at 96 dots per inch. Positions follow the alignment of the
// regions from the edges inwards; group boxes keep 15 pixels for their caption and 2 for the frame.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "AuswahlListe.h"
#include "BeschrifteteEingabe.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "DateiLesen.h"
#include "Gruppe.h"
#include "Katalog.h"
#include "Kavento.h"
#include "Kontrollkaestchen.h"
#include "Meldungen.h"
#include "QText.h"
#include "Regler.h"
#include "Skala.h"
#include "Umgebung.h"
#include "UpDown.h"
#include "WerkzeugKnopf.h"
#include "Werkzeugleiste.h"

namespace {

// The regions fill this size exactly: the panels are 391 + 337 = 728 wide, and their 620 rows, the
// tool row's 25 and the spectator bar's 41 add up to 686. A region that grows must take its pixels
// from another one or enlarge the window here.
constexpr int FensterBreite = 728, FensterHoehe = 686;
constexpr int GruppeOben = 15, GruppeRand = 2;  // caption height and frame of a group box
// The step from one list to the next is the list height plus a 3-pixel gap, 21 + 3 = 24.
constexpr int ListenHoehe = 21, ListenBreite = 168, ListenAbstand = 24;

// The word goes into objectNames as well as into the first caption of the column's box, so
// changing it breaks every findChild on a composed name.
QString Spaltenwort(int spalte) { return Q(spalte == 0 ? Aktuell : Geplant); }

// The box is created as a TGruppe although a QGroupBox is returned: SetzeZugaenglicheNamen
// collects the boxes with findChildren<TGruppe*>, and a plain QGroupBox would be left out there.
QGroupBox* NeueGruppe(const QString& name, const QString& titel, QWidget* parent, const QRect& rechteck) {
  auto* gruppe = new TGruppe(name, titel, parent);
  gruppe->setGeometry(rechteck);
  return gruppe;
}

// Entries are added in catalogue order, so a list index is the position of the entry in
// Katalog(kategorie). The list starts on entry 0 and belongs to its parent. Only y varies: within
// a group box all lists share the same left edge and width.
TAuswahlListe* NeueListe(const QString& name, TKategorie kategorie, QWidget* parent, int y) {
  auto* liste = new TAuswahlListe(parent);
  liste->setObjectName(name);
  for (const TKatalogEintrag& eintrag : Katalog(kategorie)) liste->addItem(Q(eintrag.Text));
  liste->setCurrentIndex(0);
  liste->setGeometry(GruppeRand + 3, y, ListenBreite, ListenHoehe);
  return liste;
}

QWidget* NeuesPanel(const QString& name, QWidget* parent, const QRect& rechteck) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setGeometry(rechteck);
  return panel;
}

// Maps stand numbers 1 to 9 to their catalogue: 1, 3, 5 and 7 are corners, 4 and 8 take
// TribueneOW, 2 and 6 take TribueneNS. The test for 9 has to come first, because 9 is odd and
// would otherwise count as a corner.
TKategorie StandKategorie(int stand) {
  if (stand == 9) return TKategorie::Rasen;
  if (stand % 2 == 1) return TKategorie::Kurve;
  return stand == 4 || stand == 8 ? TKategorie::TribueneOW : TKategorie::TribueneNS;
}

// Column edges of a grid panel from percentages, rounded so the columns fill the width exactly.
std::vector<int> Spaltenkanten(int breite, std::initializer_list<int> prozente) {
  // Each edge is rounded from the running sum, not from the single column, so rounding errors do
  // not add up. For 327 pixels and 40, 20, 20, 20 the edges are 0, 131, 196, 262 and 327, which
  // gives widths of 131, 65, 66 and 65. The result has one entry more than there are percentages,
  // and its last edge equals the width only if they add up to 100.
  std::vector<int> kanten{0};
  int summe = 0;
  for (const int p : prozente) {
    summe += p;
    kanten.push_back((breite * summe + 50) / 100);
  }
  return kanten;
}

// A group box's caption as it is seen: without its framing blanks, "&&" as the one '&' it shows.
QString GezeigterTitel(const QGroupBox* gruppe) {
  return gruppe->title().trimmed().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A caption above an input as part of a name: without the colon that leads to the input.
QString OhneDoppelpunkt(const QString& beschriftung) {
  QString text = beschriftung.trimmed();
  // Only one colon is taken off. The second trim then removes a blank that stood before it, so
  // "Parkplatz :" also becomes "Parkplatz".
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

// Joins two parts of a name; an empty part (a language file may empty a caption) leaves no gap.
QString Verbinde(const QString& vorne, const QString& trenner, const QString& hinten) {
  // If both parts are empty the result is empty too, and the separator appears only between two
  // texts.
  if (vorne.isEmpty()) return hinten;
  if (hinten.isEmpty()) return vorne;
  return vorne + trenner + hinten;
}
QString MitKomma(const QString& vorne, const QString& hinten) { return Verbinde(vorne, QStringLiteral(", "), hinten); }
QString MitLeerzeichen(const QString& vorne, const QString& hinten) {
  return Verbinde(vorne, QStringLiteral(" "), hinten);
}

// Figures keep every digit: they take a smaller font rather than lose one.
TBeschriftung* AlsFigur(TBeschriftung* label) {
  // The same label is returned, so the call can be wrapped around NeuesLabel where the label is
  // created.
  label->SetzeArt(TBeschriftung::TArt::Figur);
  return label;
}

}  // namespace

// Creates a label owned by its parent, with the rectangle in the parent's coordinates. The name
// has to be exact, since SetzeZugaenglicheNamen, BenenneFiguren and FormCreate find labels again
// through it. For bold text a copy of the label's own font is changed, which keeps its family and
// size.
TBeschriftung* TKavento::NeuesLabel(const QString& name, const QString& text, QWidget* parent, const QRect& rechteck,
                                    Qt::Alignment ausrichtung, bool fett) {
  auto* label = new TBeschriftung(name, text, parent);
  label->setGeometry(rechteck);
  label->setAlignment(ausrichtung);
  if (fett) {
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
  }
  return label;
}

// Builds all regions first, then connects the columns, and sets the tab order and the spoken names
// last, because those steps use the pointers in Spalten and look controls up by objectName.
void TKavento::BaueFenster() {
  setObjectName(QStringLiteral("Kavento"));
  // The parenthesis stays open here; FormCreate appends the version number and the closing one to
  // this title, so it may run only once per window.
  setWindowTitle(QStringLiteral("Kavento (Version "));
  // CustomizeWindowHint switches off the default decorations, so the window has only the ones
  // listed here. There is no maximize button, in keeping with the fixed size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(FensterBreite, FensterHoehe);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setWindowIcon(TBilder::ProgrammSymbol());
  move(0, 0);

  auto* links = NeuesPanel(QStringLiteral("Panel_Links"), this, QRect(0, 0, 391, 620));
  auto* rechts = NeuesPanel(QStringLiteral("Panel_Rechts"), this, QRect(391, 0, 337, 620));
  for (int spalte = 0; spalte < 2; ++spalte) BaueSpalte(links, spalte);
  BaueStatistik(rechts);
  BaueVorschau(rechts);
  BaueWerkzeugzeile();
  BaueZuschauerleiste();
  // Connected only now: BaueSpalte sets the texts "15" and "500", and with the signals already
  // attached this would call NChange while the statistics labels and the slider are still null.
  for (int spalte = 0; spalte < 2; ++spalte) VerbindeSpalte(spalte);
  SetzeTabReihenfolge();
  // These names come from the built-in captions. FormCreate calls the method again once a language
  // file may have changed them.
  SetzeZugaenglicheNamen();
  // Key preview: every key released in one of our controls reaches FormKeyUp.
  qApp->installEventFilter(this);
}

// Builds one input column and stores its controls in Spalten[nummer], where nummer is 0 or 1. Both
// columns have the same layout, the second shifted by 194 pixels: 188 for the box and 6 between
// the boxes. The second box therefore ends at 197 + 188 = 385, 6 pixels before the panel's edge at
// 391.
void TKavento::BaueSpalte(QWidget* links, int nummer) {
  TSpalte& s = Spalten[nummer];
  const QString wort = Spaltenwort(nummer);
  s.Gruppe = NeueGruppe(QStringLiteral("GroupBox_") + wort, QLatin1Char(' ') + wort + QLatin1Char(' '), links,
                        QRect(3 + nummer * 194, 3, 188, 614));

  // The four inner boxes are stacked from the top, 3-pixel margins each.
  static const std::array<const char*, 4> titel{" Anreise ", " Stadion ", " Dekoration ", " Sonstiges "};
  // With 6 pixels between them the boxes start at 18, 128, 386 and 506, and the last one ends at
  // 609. That leaves 3 pixels of margin and 2 of frame in the outer box of 614, so a taller box
  // needs a shorter neighbour.
  static const std::array<int, 4> hoehe{104, 252, 114, 103};
  int y = GruppeOben + 3;
  for (int i = 0; i < 4; ++i) {
    // The role for the objectName comes from GruppenRolle, shifted by one because its entry 0 is
    // not an inner box, while the caption comes from titel. Both tables and hoehe must keep the
    // same order.
    const QString rolle = Q(GruppenRolle[i + 1]);
    s.Untergruppen[i] = NeueGruppe(QStringLiteral("GroupBox_") + rolle + wort, QString::fromUtf8(titel[i]), s.Gruppe,
                                   QRect(GruppeRand + 3, y, 178, hoehe[i]));
    y += hoehe[i] + 6;
  }
  QGroupBox* anreise = s.Untergruppen[0];
  QGroupBox* stadion = s.Untergruppen[1];
  QGroupBox* deko = s.Untergruppen[2];
  QGroupBox* sonstiges = s.Untergruppen[3];

  // Caption and list form a block of 43 pixels: the caption runs from 18 to 31 and its list starts
  // at 34. The second pair is the first moved down by 43, hence the list at 77.
  const QRect beschriftung(GruppeRand + 3, GruppeOben + 3, ListenBreite, 13);
  s.Beschriftungen[0] = NeuesLabel(QStringLiteral("Label_Parkplatz") + wort, QStringLiteral("Parkplatz:"), anreise,
                                   beschriftung, Qt::AlignLeft | Qt::AlignVCenter);
  s.Parkplatz = NeueListe(QStringLiteral("ComboBox_Parkplatz") + wort, TKategorie::Parkplatz, anreise, 34);
  s.Beschriftungen[1] =
      NeuesLabel(QStringLiteral("Label_Nahverkehr") + wort, QStringLiteral("Öffentl. Priv. Nahverkehr:"), anreise,
                 beschriftung.translated(0, 43), Qt::AlignLeft | Qt::AlignVCenter);
  s.Nahverkehr = NeueListe(QStringLiteral("ComboBox_Nahverkehr") + wort, TKategorie::Nahverkehr, anreise, 77);

  // Stands count from 1 in objectNames, in StandKategorie and in the text table, but the array
  // counts from 0. List 9 starts at 15 + 8 * 24 = 207 and ends at 228; the check box follows at
  // 233.
  for (int stand = 1; stand <= 9; ++stand) {
    s.Stadion[stand - 1] = NeueListe(QStringLiteral("ComboBox_Stadion") + wort + QString::number(stand),
                                     StandKategorie(stand), stadion, GruppeOben + (stand - 1) * ListenAbstand);
  }
  s.Bernabeu = new TKontrollkaestchen(QStringLiteral("CheckBox_Bernabeu") + wort, QStringLiteral("Bernabéu"), stadion);
  s.Bernabeu->setGeometry(GruppeRand + 3, GruppeOben + 8 * ListenAbstand + ListenHoehe + 3 + 2, ListenBreite, 14);

  for (int i = 1; i <= 4; ++i) {
    s.Dekoration[i - 1] = NeueListe(QStringLiteral("ComboBox_Dekoration") + wort + QString::number(i), TKategorie::Deko,
                                    deko, GruppeOben + (i - 1) * ListenAbstand);
  }

  s.Beschriftungen[2] = NeuesLabel(QStringLiteral("Label_Gastronomie") + wort, QStringLiteral("Gastronomie:"),
                                   sonstiges, beschriftung, Qt::AlignLeft | Qt::AlignVCenter);
  s.Gastronomie = NeueListe(QStringLiteral("ComboBox_Gastronomie") + wort, TKategorie::Gastronomie, sonstiges, 34);
  // The 20 pixels below the list hold the captions of the two entries, so the entries themselves
  // start at 34 + 21 + 20 = 75.
  constexpr int zeile = 34 + ListenHoehe + 20;
  s.Eintritt =
      new TBeschrifteteEingabe(QStringLiteral("LabeledEdit_Eintritt") + wort, QStringLiteral("Eintritt:"), sonstiges);
  // The two edit captions share the row: the ticket caption ends 3 pixels before the spectator
  // caption, which may take the row to the group's right margin.
  constexpr int eintrittX = 5, zuschauerX = 55, rechterRand = 178 - GruppeRand - 3;
  // The caption gets 55 - 3 - 5 = 47 pixels, more than the 25 of its entry, and so reaches across
  // the up-down beside it. The spectator caption gets 173 - 55 = 118.
  s.Eintritt->Platziere(eintrittX, zeile, 25, 21, zuschauerX - 3 - eintrittX);
  // The text has to agree with the 15 handed to the up-down below. Two characters are enough for
  // its upper value of 50.
  s.Eintritt->setText(QStringLiteral("15"));
  s.Eintritt->BegrenzeEingabe(2);
  s.EintrittUpDown = new TUpDown(QStringLiteral("UpDown_Eintritt") + wort, s.Eintritt, 0, 50, 15, sonstiges);
  s.EintrittUpDown->setGeometry(30, zeile, 16, 21);
  s.Zuschauer =
      new TBeschrifteteEingabe(QStringLiteral("LabeledEdit_Zuschauer") + wort, QStringLiteral("Zuschauer:"), sonstiges);
  s.Zuschauer->Platziere(zuschauerX, zeile, 56, 21, rechterRand - zuschauerX);
  // 500 is also the starting value of MaxZuschauerAktuell and MaxZuschauerGeplant and the first
  // figure in the statistics; these places have to be changed together.
  s.Zuschauer->setText(QStringLiteral("500"));
}

// Lays out the comparison table, the four totals and the two sentences on amortisation, and keeps
// the value labels in Statistik. StatistikNamen supplies the objectNames: entries 0 to 2 are the
// columns, 3 to 13 the table rows and 14 to 17 the totals. BenenneFiguren uses the same indices,
// so the order of that table is binding for both methods.
void TKavento::BaueStatistik(QWidget* rechts) {
  auto* gruppe =
      NeueGruppe(QStringLiteral("GroupBox_Statistik"), QStringLiteral(" Statistik "), rechts, QRect(3, 3, 331, 422));
  constexpr int breite = 327;
  auto* raster = NeuesPanel(QStringLiteral("GridPanel_Statistik"), gruppe, QRect(GruppeRand, GruppeOben, breite, 236));
  const std::vector<int> x = Spaltenkanten(breite, {40, 20, 20, 20});
  // The twelve heights, header row included, add up to the 236 pixels of the grid panel. The rows
  // of 23 leave some space between blocks of figures.
  static const std::array<int, 12> hoehe{18, 18, 18, 23, 18, 18, 23, 23, 18, 23, 18, 18};
  std::array<int, 13> y{};
  for (int r = 0; r < 12; ++r) y[r + 1] = y[r] + hoehe[r];
  // A cell keeps 3 pixels free at the left and right and 1 above and below. Row 1, column 1
  // becomes x 134, y 19, 59 wide and 16 high. Column 0 holds the row titles, so a value column is
  // always addressed with spalte + 1.
  const auto zelle = [&](int zeile, int spalte) {
    return QRect(x[spalte] + 3, y[zeile] + 1, x[spalte + 1] - x[spalte] - 6, hoehe[zeile] - 2);
  };
  const Qt::Alignment titel = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignVCenter;

  static const std::array<const char*, 3> kopf{"Vorher", "Nachher", "Änderung"};
  for (int spalte = 0; spalte < 3; ++spalte) {
    NeuesLabel(QStringLiteral("Label_") + Q(StatistikNamen[spalte]), QString::fromUtf8(kopf[spalte]), raster,
               zelle(0, spalte + 1), mitte, true);
  }
  // Titles of rows 1 to 11, and the initial figures of the start configuration.
  static const std::array<const char*, 11> zeilenTitel{
      "Stadionkapazität",      "Anreisekapazität",      "Gastronomiekapazität", "Unterhalt Stadion",
      "Unterhalt Anreise",     "Unterhalt Gastronomie", "Reputation",           "Ticket Einnahmen",
      "Gastronomie Einnahmen", "Überkapazität von",     "Überkapazität bei"};
  // These are fixed texts for the starting entries, not computed ones: 500 spectators at a ticket
  // price of 15 give 7.500. Both input columns start with the same figure, and the change column
  // therefore with 0.
  static const std::array<const char*, 9> anfang{"500", "500", "0", "0", "0", "0", "0", "7.500", "0"};
  for (int r = 1; r <= 11; ++r) {
    const QString name = Q(StatistikNamen[r + 2]);
    QLabel* titelLabel =
        NeuesLabel(QStringLiteral("Label_") + name, QString::fromUtf8(zeilenTitel[r - 1]), raster, zelle(r, 0), titel);
    for (int spalte = 0; spalte < 3; ++spalte) {
      // The two over-capacity rows have no change column. UeberkapazitaetVon and
      // UeberkapazitaetBei hold only two pointers each, so a third column would write past their
      // end.
      if (r >= 10 && spalte == 2) continue;
      const QString text = r <= 9 ? (spalte == 2 ? QStringLiteral("0") : QString::fromUtf8(anfang[r - 1]))
                                  : (r == 10 ? QStringLiteral("0") : QString());
      TBeschriftung* wert = NeuesLabel(QStringLiteral("Label_") + name + Q(StatistikNamen[spalte]), text, raster,
                                       zelle(r, spalte + 1), mitte);
      // Row 11 starts without text and keeps the ordinary label style; the rows above it hold
      // numbers, which must not lose a digit.
      if (r <= 10) AlsFigur(wert);
      if (r <= 9) Statistik.Wert[r - 1][spalte] = wert;
      if (r == 10) Statistik.UeberkapazitaetVon[spalte] = wert;
      if (r == 11) Statistik.UeberkapazitaetBei[spalte] = wert;
    }
    // The row starts hidden, since its values are still empty. The title's pointer is kept so that
    // the title can be shown later.
    if (r == 11) {
      Statistik.UeberkapazitaetBeiTitel = titelLabel;
      titelLabel->hide();
    }
  }

  // Totals: titles right-aligned with 3-pixel margins, values right-aligned 15 pixels from the edge.
  auto* summen = NeuesPanel(QStringLiteral("GridPanel_Aenderung"), gruppe, QRect(GruppeRand, 296, breite, 80));
  // The edges are 0, 131 and 327. A value label starts at 134 and is 327 - 131 - 18 = 178 wide, so
  // it ends at 312, the 15 pixels before the panel's edge.
  const std::vector<int> sx = Spaltenkanten(breite, {40, 60});
  static const std::array<const char*, 4> summenTitel{"Umbaukosten gesamt", "Veränderung Ausgaben",
                                                      "Veränderung Einnahmen", "Veränderung gesamt"};
  std::array<QLabel*, 4> summenWert{};
  std::array<QLabel*, 4> summenTitelLabel{};
  for (int r = 0; r < 4; ++r) {
    // Row r takes name 14 + r, so summenTitel and the assignments to Statistik after the loop must
    // follow the order of these four names. Only the last row, the overall result, is bold.
    const QString name = Q(StatistikNamen[14 + r]);
    const bool fett = r == 3;
    summenTitelLabel[r] = NeuesLabel(QStringLiteral("Label_") + name, QString::fromUtf8(summenTitel[r]), summen,
                                     QRect(3, r * 20 + 3, sx[1] - 6, 14), titel, fett);
    summenWert[r] = AlsFigur(NeuesLabel(QStringLiteral("Label_") + name + Q(Aenderung), QStringLiteral("0"), summen,
                                        QRect(sx[1] + 3, r * 20 + 3, sx[2] - sx[1] - 18, 14), titel, fett));
  }
  Statistik.UmbauKosten = summenWert[0];
  Statistik.Ausgaben = summenWert[1];
  Statistik.Einnahmen = summenWert[2];
  Statistik.Gesamt = summenWert[3];
  Statistik.GesamtTitel = summenTitelLabel[3];

  // The two sentences carry a number each, which they keep as a figure does.
  Statistik.Amortisierung = AlsFigur(NeuesLabel(QStringLiteral("Label_Amortisierung"), QString(), gruppe,
                                                QRect(GruppeRand + 6, 386, breite - 12, 13), titel));
  Statistik.MoeglicheAmortisierung = AlsFigur(NeuesLabel(QStringLiteral("Label_MoeglicheAmortisierung"), QString(),
                                                         gruppe, QRect(GruppeRand + 6, 399, breite - 12, 13), titel));
}

void TKavento::BaueVorschau(QWidget* rechts) {
  auto* gruppe = NeueGruppe(QStringLiteral("GroupBox_Tribuene"), QStringLiteral(" Gewählte Tribüne  "), rechts,
                            QRect(3, 431, 331, 186));
  Vorschau = new TBild(QStringLiteral("Image_Stadion"), gruppe);
  Vorschau->setGeometry(GruppeRand + 3, GruppeOben + 3, 224, 163);
  // Stands are numbered from 1, so 0 asks for the picture without a chosen stand.
  Vorschau->SetzeBild(VorschauBild(0, Qt::white));
  // This label and the picture overlap: both start at y 18, and the label begins at x 10, inside
  // the picture. It is created after the picture because Qt stacks later siblings on top; in the
  // reverse order the picture would cover the name.
  TribueneName = NeuesLabel(QStringLiteral("Label_Tribuene"), QString(), gruppe,
                            QRect(GruppeRand + 8, GruppeOben + 3, 327 - 16, 13), Qt::AlignRight | Qt::AlignTop);
  // The built-in wording serves until FormCreate replaces it with the text of the current message
  // table.
  NeuesLabel(QStringLiteral("Label_Copyright"), Q(MeldungVorgaben[mHinweis]), gruppe,
             QRect(GruppeRand + 8, GruppeOben + 169 - 8 - 13, 327 - 16, 13), Qt::AlignRight | Qt::AlignBottom);
}

void TKavento::BaueWerkzeugzeile() {
  auto* zeile = NeuesPanel(QStringLiteral("GridPanel_Gesamt"), this, QRect(0, 620, 728, 25));
  auto* leiste = new TWerkzeugleiste(QStringLiteral("ToolBar_Buttons"), zeile);
  leiste->setGeometry(0, 0, 228, 25);
  // Buttons without text are 24 pixels wide, the others as wide as their size hint. The icon is
  // fetched for the window's current pixel ratio.
  const auto knopf = [&](const QString& name, int bild, const QString& text) {
    auto* k =
        new TWerkzeugKnopf(name, QIcon(QPixmap::fromImage(TBilder::Werkzeug(bild, devicePixelRatioF()))), text, leiste);
    k->setGeometry(0, 1, text.isEmpty() ? 24 : k->sizeHint().width(), 22);
    return k;
  };
  const auto trenner = [&](const QString& name, int breite) {
    auto* linie = new QFrame(leiste);
    linie->setObjectName(name);
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    linie->setGeometry(0, 3, breite, 18);
  };
  auto* laden = knopf(QStringLiteral("ToolButton_NeuLaden"), 0, QStringLiteral("Neu laden"));
  auto* speichern = knopf(QStringLiteral("ToolButton_Speichern"), 1, QStringLiteral("Speichern"));
  trenner(QStringLiteral("ToolButton_Trenner1"), 9);
  auto* nachGeplant = knopf(QStringLiteral("ToolButton_AktuellZuGeplant"), 2, QString());
  auto* nachAktuell = knopf(QStringLiteral("ToolButton_GeplantZuAktuell"), 3, QString());
  trenner(QStringLiteral("ToolButton_Trenner2"), 8);
  // Buttons and separators are all created at x 0 and get their places in the row only here, so
  // the call has to follow the last of them.
  leiste->Ordne();
  connect(laden, &QToolButton::clicked, this, &TKavento::ToolButton_NeuLadenClick);
  connect(speichern, &QToolButton::clicked, this, &TKavento::ToolButton_SpeichernClick);
  connect(nachGeplant, &QToolButton::clicked, this, &TKavento::ToolButton_AktuellZuGeplantClick);
  connect(nachAktuell, &QToolButton::clicked, this, &TKavento::ToolButton_GeplantZuAktuellClick);

  StarsVerwenden =
      new TKontrollkaestchen(QStringLiteral("CheckBox_StarsVerwenden"),
                             QStringLiteral("Bei mehrstufigem Ausbau, Zwischenstufen mit Stars verwenden"), zeile);
  StarsVerwenden->setGeometry(228 + 8, 3, 500 - 16, 19);
  // The toggled signal carries a bool, whereas Change expects the control that caused it; the
  // lambda translates between the two.
  connect(StarsVerwenden, &QCheckBox::toggled, this, [this] { Change(StarsVerwenden); });
}

void TKavento::BaueZuschauerleiste() {
  auto* leiste = NeuesPanel(QStringLiteral("Panel_Zuschauer"), this, QRect(0, 645, 728, 41));
  // One line: a wrapped caption would lose its second line in the 19 pixels.
  NeuesLabel(QStringLiteral("Label_Zuschauer"), QStringLiteral("Zuschauerzahl"), leiste, QRect(6, 3, 91, 19),
             Qt::AlignLeft | Qt::AlignVCenter);
  ZuschauerRegler = new TRegler(QStringLiteral("TrackBar_Zuschauer"), leiste);
  // Twelve positions: 0 belongs to "Manuell", and 1 to 11 belong to the percentages from 50 to 100
  // in steps of 5, so position 3 stands for 60%. The range and the captions below the slider must
  // change together.
  ZuschauerRegler->setRange(0, 11);
  ZuschauerRegler->setSingleStep(1);
  ZuschauerRegler->setPageStep(2);
  ZuschauerRegler->setTickPosition(QSlider::NoTicks);
  ZuschauerRegler->setGeometry(97, 0, 621, 25);
  connect(ZuschauerRegler, &QSlider::valueChanged, this, &TKavento::TrackBar_ZuschauerChange);

  // The widths 70, 70 and 582 fill the 722 pixels of this row. Its first caption starts at 3 + 3 =
  // 6, level with the caption beside the slider.
  auto* raster = NeuesPanel(QStringLiteral("GridPanel_Zuschauer"), leiste, QRect(3, 25, 722, 16));
  NeuesLabel(QStringLiteral("Label_ZuschauerWaehle"), QStringLiteral("Wähle:"), raster, QRect(3, 0, 67, 16),
             Qt::AlignLeft | Qt::AlignVCenter);
  ZuschauerManuell = NeuesLabel(QStringLiteral("Label_ZuschauerManuell"), QStringLiteral("Manuell"), raster,
                                QRect(70, 0, 70, 16), Qt::AlignHCenter | Qt::AlignVCenter);
  auto* skala = new TSkala(QStringLiteral("Label_ZuschauerProzent"),
                           QStringLiteral("50%           55%          60%           65%          70%           75%"
                                          "          80%           85%          90%           95%          100%"),
                           ZuschauerRegler, 1, raster);
  skala->setGeometry(140, 0, 582, 16);
  skala->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ZuschauerSkala = skala;
}

// Connects one column's controls to the handlers. The lists use activated, which Qt sends for a
// choice by the user and not for an index set from code, so code that sets a list must see to the
// recalculation itself. The signals toggled and textChanged also come from code; holding
// Aktualisierung keeps Change from running on them.
void TKavento::VerbindeSpalte(int nummer) {
  TSpalte& s = Spalten[nummer];
  for (TAuswahlListe* liste : s.Stadion) {
    connect(liste, &TAuswahlListe::activated, this, [this, liste] { TChange(liste); });
    // Keyboard focus and the mouse pointer drive the preview alike: either one arriving at a
    // stand's list calls SPic, and either one leaving calls DSPic.
    connect(liste, &TAuswahlListe::FokusErhalten, this, [this, liste] { SPic(liste); });
    connect(liste, &TAuswahlListe::ZeigerBetritt, this, [this, liste] { SPic(liste); });
    connect(liste, &TAuswahlListe::FokusVerloren, this, [this, liste] { DSPic(liste); });
    connect(liste, &TAuswahlListe::ZeigerVerlaesst, this, [this, liste] { DSPic(liste); });
  }
  // These lists have no preview, so their choice goes straight to Change instead of TChange.
  std::vector<TAuswahlListe*> andere{s.Parkplatz, s.Nahverkehr, s.Gastronomie};
  andere.insert(andere.end(), s.Dekoration.begin(), s.Dekoration.end());
  for (TAuswahlListe* liste : andere) {
    connect(liste, &TAuswahlListe::activated, this, [this, liste] { Change(liste); });
  }
  // A member of s cannot be captured by its own name, so the pointer is copied into the lambda and
  // does not depend on the local reference s.
  connect(s.Bernabeu, &QCheckBox::toggled, this, [this, box = s.Bernabeu] { Change(box); });
  for (TBeschrifteteEingabe* edit : {s.Eintritt, s.Zuschauer}) {
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { NChange(edit); });
  }
  // Each column has handlers of its own for keys and the context menu, matching the separate
  // maximum of each column. The flag erledigt is passed on by reference: the handler runs during
  // the signal, and its answer is back in the entry when the emit returns.
  if (nummer == SpalteAktuell) {
    connect(s.Zuschauer, &TBeschrifteteEingabe::TasteGedrueckt, this,
            [this, e = s.Zuschauer](int t, Qt::KeyboardModifiers m) { LabeledEdit_ZuschauerAktuellKeyDown(e, t, m); });
    connect(s.Zuschauer, &TBeschrifteteEingabe::KontextmenueAngefordert, this,
            [this, e = s.Zuschauer](bool& erledigt) { LabeledEdit_ZuschauerAktuellContextPopup(e, erledigt); });
  } else {
    connect(s.Zuschauer, &TBeschrifteteEingabe::TasteGedrueckt, this,
            [this, e = s.Zuschauer](int t, Qt::KeyboardModifiers m) { LabeledEdit_ZuschauerGeplantKeyDown(e, t, m); });
    connect(s.Zuschauer, &TBeschrifteteEingabe::KontextmenueAngefordert, this,
            [this, e = s.Zuschauer](bool& erledigt) { LabeledEdit_ZuschauerGeplantContextPopup(e, erledigt); });
  }
}

// The order runs through the whole first column from top to bottom, then the second, then the
// check box for stars and the slider. setTabOrder only places one widget behind another, so the
// pairs must be linked from front to back.
void TKavento::SetzeTabReihenfolge() {
  std::vector<QWidget*> reihe;
  for (const TSpalte& s : Spalten) {
    reihe.push_back(s.Parkplatz);
    reihe.push_back(s.Nahverkehr);
    reihe.insert(reihe.end(), s.Stadion.begin(), s.Stadion.end());
    reihe.push_back(s.Bernabeu);
    reihe.insert(reihe.end(), s.Dekoration.begin(), s.Dekoration.end());
    reihe.push_back(s.Gastronomie);
    reihe.push_back(s.Eintritt);
    reihe.push_back(s.Zuschauer);
  }
  reihe.push_back(StarsVerwenden);
  reihe.push_back(ZuschauerRegler);
  for (std::size_t i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
}

// Derives the spoken names from the visible captions. They are copies, so this method has to run
// again after captions change. It finds several controls by objectName and uses the result
// directly, which ties it to the names given while building.
void TKavento::SetzeZugaenglicheNamen() {
  // Screen readers hear what an input is and to which column it belongs, in the words the window
  // shows: "Nord-West-Kurve, Aktuell".
  std::array<QString, 2> spaltenwort;
  for (int spalte = 0; spalte < 2; ++spalte) {
    TSpalte& s = Spalten[spalte];
    spaltenwort[spalte] = GezeigterTitel(s.Gruppe);
    const auto nenne = [&](QWidget* eingabe, const QString& was) {
      eingabe->setAccessibleName(MitKomma(was, spaltenwort[spalte]));
    };
    for (int stand = 1; stand <= 9; ++stand) nenne(s.Stadion[stand - 1], Q(Tabellen.Stadium[stand]));
    nenne(s.Parkplatz, OhneDoppelpunkt(s.Beschriftungen[0]->text()));
    nenne(s.Nahverkehr, OhneDoppelpunkt(s.Beschriftungen[1]->text()));
    nenne(s.Gastronomie, OhneDoppelpunkt(s.Beschriftungen[2]->text()));
    const QString deko = GezeigterTitel(s.Untergruppen[2]);
    // Gives "Dekoration 1" to "Dekoration 4". If the group's caption is empty, the number alone
    // remains.
    for (int i = 0; i < 4; ++i) nenne(s.Dekoration[i], MitLeerzeichen(deko, QString::number(i + 1)));
    nenne(s.Bernabeu, s.Bernabeu->text());
    const QString eintritt = OhneDoppelpunkt(s.Eintritt->Beschriftung()->text());
    nenne(s.Eintritt, eintritt);
    // The up-down changes the ticket price too and has no caption of its own, so it shares the
    // name of its entry.
    nenne(s.EintrittUpDown, eintritt);
    nenne(s.Zuschauer, OhneDoppelpunkt(s.Zuschauer->Beschriftung()->text()));
  }
  ZuschauerRegler->setAccessibleName(findChild<QLabel*>(QStringLiteral("Label_Zuschauer"))->text());
  // The function is kept by the slider and reads name and text when it is called, so it reports
  // the current planned spectator count. With the starting values the part after Stellung() reads
  // ", Zuschauer, Geplant: 500".
  ZuschauerRegler->SetzeWortlaut([this] {
    const TBeschrifteteEingabe* geplant = Spalten[SpalteGeplant].Zuschauer;
    return Stellung() + QStringLiteral(", ") + geplant->accessibleName() + QStringLiteral(": ") + geplant->text();
  });
  // A group is heard by its own caption; Qt would name an inner box by the caption around it.
  for (TGruppe* gruppe : findChildren<TGruppe*>()) gruppe->setAccessibleName(GezeigterTitel(gruppe));
  BenenneFiguren();
  // The copy buttons show only arrows; their names say what a click does. An empty column word
  // leaves no double blank.
  const auto kopiert = [&](int von, int nach) {
    return Q(Meldung(mKopieren, {spaltenwort[von].toStdString(), spaltenwort[nach].toStdString()})).simplified();
  };
  findChild<QToolButton*>(QStringLiteral("ToolButton_AktuellZuGeplant"))
      ->setAccessibleName(kopiert(SpalteAktuell, SpalteGeplant));
  findChild<QToolButton*>(QStringLiteral("ToolButton_GeplantZuAktuell"))
      ->setAccessibleName(kopiert(SpalteGeplant, SpalteAktuell));
}

void TKavento::BenenneFiguren() {
  // Each figure is heard with its row and column: "Stadionkapazität, Nachher: 12.000".
  const auto text = [this](std::string_view name) {
    return OhneDoppelpunkt(findChild<QLabel*>(QStringLiteral("Label_") + Q(name))->text());
  };
  const auto figur = [this](const QString& name) { return findChild<TBeschriftung*>(QStringLiteral("Label_") + name); };
  // The bounds mirror BaueStatistik: three columns in rows 1 to 9, two in rows 10 and 11. A label
  // that was not built would not be found here. Row 1 with column 1 joins entries 3 and 1 of
  // StatistikNamen.
  for (int r = 1; r <= 11; ++r) {
    const std::string_view zeile = StatistikNamen[r + 2];
    for (int spalte = 0; spalte < (r <= 9 ? 3 : 2); ++spalte) {
      figur(Q(zeile) + Q(StatistikNamen[spalte]))->SetzeBezug(MitKomma(text(zeile), text(StatistikNamen[spalte])));
    }
  }
  // The totals stand in a single column, so their title alone is the reference, for example
  // "Veränderung gesamt" for r = 3.
  for (int r = 0; r < 4; ++r) {
    figur(Q(StatistikNamen[14 + r]) + Q(Aenderung))->SetzeBezug(text(StatistikNamen[14 + r]));
  }
}

// Second stage of the start, after the layout exists: it sets up folder and settings, completes
// the title, loads the language and then refreshes whatever was derived from the built-in texts.
// The language has to be loaded before the notice, the spoken names and Titel are set, since all
// three read the loaded tables.
void TKavento::FormCreate() {
  MaxZuschauerAktuell = 500;
  MaxZuschauerGeplant = 500;
  // Held once: a later change of the working directory does not move the settings file, and a
  // folder deleted since the start stays the folder: its files then fail with a message.
  Ordner = std::make_unique<TOrdner>(TOrdner::Arbeitsordner());
  // Built from *Ordner, so the folder has to exist first. In the class Ordner is declared before
  // Einstellungen and is therefore destroyed after it.
  Einstellungen = std::make_unique<TEinstellungen>(*Ordner);
  Einstellungsdatei = Einstellungen->Pfad();
  setWindowTitle(windowTitle() + Q(Versionsnummer) + QLatin1Char(')'));
  // The message table is the whole program's: a window without a language file speaks German.
  MeldungenZuruecksetzen();
  // Only an absent lang.txt is passed over; any other result of the check leads to LadeSprache.
  // The reset above comes first so that it cannot discard texts taken from the file.
  if (TDateiLesen::Pruefen(*Ordner, "lang.txt").Art != TDateiLesen::TArt::Fehlt)
    LadeSprache();
  findChild<QLabel*>(QStringLiteral("Label_Copyright"))->setText(Q(Meldung(mHinweis)));
  // Repeats the call from BaueFenster, because the names set there still carry the captions from
  // before the language was loaded.
  SetzeZugaenglicheNamen();
  Titel = Q(Tabellen.String(sProduktname));
  // Not the display name: Qt would append it to the window caption.
  QGuiApplication::setApplicationName(Titel);
}
