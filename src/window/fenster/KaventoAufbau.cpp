// The fixed layout of the window, at 96 dots per inch. Positions follow the alignment of the
// regions from the edges inwards (FensterLage.h); every control gets its exact objectName, those
// of the settings file from the parts in persistence/EinstellungsSchluessel.h. Each control is
// connected to its handler where it is made, once its starting text is set.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <array>
#include <string_view>

#include "FensterLage.h"
#include "Kavento.h"
#include "i18n/Meldungen.h"
#include "model/Katalog.h"
#include "persistence/EinstellungsSchluessel.h"
#include "persistence/IniKopie.h"
#include "persistence/QText.h"
#include "window/bilder/Bild.h"
#include "window/bilder/ProgrammSymbol.h"
#include "window/bilder/WerkzeugBild.h"
#include "window/darstellung/StatistikZeilen.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Beschriftung.h"
#include "window/steuerelemente/Gruppe.h"
#include "window/steuerelemente/Kontrollkaestchen.h"
#include "window/steuerelemente/Regler.h"
#include "window/steuerelemente/Skala.h"
#include "window/steuerelemente/UpDown.h"
#include "window/steuerelemente/WerkzeugKnopf.h"
#include "window/steuerelemente/Werkzeugleiste.h"

namespace {

using L = TFensterLage;

// These enumerators double as array indices and grid positions: StatistikKoepfe and the value
// labels are indexed by them directly, and the statistics grid adds 1 because its cell 0 holds the
// row title.
constexpr std::array<TVergleich::Spalte, 3> AlleSpalten{TVergleich::Aktuell, TVergleich::Geplant,
                                                        TVergleich::Aenderung};

// Every value but Aktuell yields the word for Geplant, so Aenderung must not be passed: it would
// produce object names that clash with the planned column's.
std::string_view Spaltenwort(TVergleich::Spalte spalte) { return spalte == TVergleich::Aktuell ? Aktuell : Geplant; }

// The rectangle is in the parent's coordinates, so a box moves with the panel or box around it.
QGroupBox* NeueGruppe(const QString& name, const QString& titel, QWidget* parent, const QRect& rechteck) {
  auto* gruppe = new TGruppe(name, titel, parent);
  gruppe->setGeometry(rechteck);
  return gruppe;
}

// Builds a list without connecting it; NeueAuswahl and NeueStandliste add their own handlers
// afterwards. Entries go in catalogue order, so a list index is also the position in
// Katalog(kategorie).
TAuswahlListe* NeueListe(const QString& name, TKategorie kategorie, QWidget* parent, int y) {
  auto* liste = new TAuswahlListe(parent);
  liste->setObjectName(name);
  QStringList eintraege;
  for (const TKatalogEintrag& eintrag : Katalog(kategorie)) eintraege.append(Q(eintrag.Text));
  liste->addItems(eintraege);
  liste->setCurrentIndex(0);
  liste->setGeometry(L::GruppeRand + 3, y, L::ListenBreite, L::ListenHoehe);
  return liste;
}

// A bare container without a layout manager: whatever is put in it needs its own geometry, counted
// from the panel's top left corner.
QWidget* NeuesPanel(const QString& name, QWidget* parent, const QRect& rechteck) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setGeometry(rechteck);
  return panel;
}

// Maps a stand number, counted from 1, to the catalogue its list offers. The test for 9 has to
// come first, because 9 is odd and would otherwise count as a Kurve. So 1, 3, 5 and 7 give Kurve,
// 4 and 8 TribueneOW, 2 and 6 TribueneNS.
TKategorie StandKategorie(int stand) {
  if (stand == 9) return TKategorie::Rasen;
  if (stand % 2 == 1) return TKategorie::Kurve;
  return stand == 4 || stand == 8 ? TKategorie::TribueneOW : TKategorie::TribueneNS;
}

// Column edges of a grid panel from percentages, rounded so the columns fill the width exactly.
std::vector<int> Spaltenkanten(int breite, std::initializer_list<int> prozente) {
  // Starts with the left edge, so n percentages give n + 1 edges and column i reaches from
  // kanten[i] to kanten[i + 1].
  std::vector<int> kanten{0};
  int summe = 0;
  for (const int p : prozente) {
    summe += p;
    // Rounds the running sum, not the single width, so rounding errors cannot add up. With a width
    // of 233 and 40, 20, 20, 20 the edges are 0, 93, 140, 186 and 233; widths rounded one by one
    // would come to 234.
    kanten.push_back((breite * summe + 50) / 100);
  }
  // The last edge equals breite as long as the percentages add up to 100.
  return kanten;
}

// Figures keep every digit: they take a smaller font rather than lose one.
TBeschriftung* AlsFigur(TBeschriftung* label) {
  label->SetzeArt(TBeschriftung::TArt::Figur);
  return label;
}

}  // namespace

// Makes a caption at a fixed place and returns it, so that callers can keep it in a member or pass
// it on to AlsFigur. Callers that don't keep it rely on the object name to find it again.
TBeschriftung* TKavento::NeuesLabel(const QString& name, const QString& text, QWidget* parent, const QRect& rechteck,
                                    Qt::Alignment ausrichtung, bool fett) {
  auto* label = new TBeschriftung(name, text, parent);
  label->setGeometry(rechteck);
  label->setAlignment(ausrichtung);
  if (fett) {
    // font() hands out the label's current font; changing a copy and setting it back keeps family
    // and size and alters the weight alone.
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
  }
  return label;
}

// Creates the whole window once, panels before their contents. SetzeTabReihenfolge and
// SetzeZugaenglicheNamen use the members and object names filled in here without checking for
// null, so they can run only after this method.
void TKavento::BaueFenster() {
  setObjectName(QStringLiteral("Kavento"));
  setWindowTitle(QStringLiteral("Kavento (Version "));
  // With CustomizeWindowHint Qt drops its default title bar, so each wanted element must be
  // listed. The maximize button is left out, which suits a window of fixed size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // All positions are absolute and nothing would follow a resize, hence the fixed size.
  setFixedSize(L::Breite, L::Hoehe);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setWindowIcon(TProgrammSymbol::Symbol());
  move(0, 0);

  auto* links = NeuesPanel(QStringLiteral("Panel_Links"), this, L::Links);
  auto* rechts = NeuesPanel(QStringLiteral("Panel_Rechts"), this, L::Rechts);
  // Aenderung is a result and has no inputs, so just two columns are built here.
  for (const TVergleich::Spalte spalte : {TVergleich::Aktuell, TVergleich::Geplant}) BaueSpalte(links, spalte);
  BaueStatistik(rechts);
  BaueVorschau(rechts);
  BaueWerkzeugzeile();
  BaueZuschauerleiste();
}

// Fills one entry of Spalten: the outer box, its four inner boxes, then the controls. Both columns
// share one layout; the enumerator's value times SpaltenAbstand shifts the box to the right, and
// the column word at the end keeps the object names apart.
void TKavento::BaueSpalte(QWidget* links, TVergleich::Spalte spalte) {
  TEingabespalte& s = Spalten[spalte];
  const QString wort = Q(Spaltenwort(spalte));
  s.Gruppe = NeueGruppe(QStringLiteral("GroupBox_") + wort, QLatin1Char(' ') + wort + QLatin1Char(' '), links,
                        L::Spalte.translated(static_cast<int>(spalte) * L::SpaltenAbstand, 0));

  // The four inner boxes are stacked from the top, 3-pixel margins each.
  static const std::array<const char*, 4> titel{" Anreise ", " Stadion ", " Dekoration ", " Sonstiges "};
  // Heights in the order of the titles above. From GruppeOben the boxes start at 3, 113, 371 and
  // 491, and the last one ends at 594.
  static const std::array<int, 4> hoehe{104, 252, 114, 103};
  int y = L::GruppeOben + 3;
  for (int i = 0; i < 4; ++i) {
    // The roles are read from index 1 on, one ahead of the box index.
    const QString rolle = Q(GruppenRolle[i + 1]);
    s.Untergruppen[i] = NeueGruppe(QStringLiteral("GroupBox_") + rolle + wort, QString::fromUtf8(titel[i]), s.Gruppe,
                                   QRect(L::GruppeRand + 3, y, L::UntergruppenBreite, hoehe[i]));
    // The 6 pixels are the lower margin of this box plus the upper margin of the next.
    y += hoehe[i] + 6;
  }
  // Every control of the settings file, in the order of its keys.
  for (std::size_t i = 0; i < SpaltenSchluessel.size(); ++i) {
    // Slot i belongs to key i of SpaltenSchluessel. The inner boxes must exist by now, since they
    // become the parents, and SetzeTabReihenfolge later sorts the controls by that parent.
    s.Steuerelemente[i] = NeuesSpaltenSteuer(s, SpaltenSchluessel[i], spalte);
  }
}

// A control of a column: made by its kind (NeueAuswahl, NeueStandliste, NeuesKaestchen, NeueZahl),
// placed in its inner box and kept by its part.
QWidget* TKavento::NeuesSpaltenSteuer(TEingabespalte& s, const TEinstellungsSchluessel& k, TVergleich::Spalte spalte) {
  using T = TSteuerTeil;
  const QString wort = Q(Spaltenwort(spalte));
  const QString name = Q(SteuerName(k, Spaltenwort(spalte)));
  // These indices follow the order of the titles in BaueSpalte; reordering the boxes there means
  // changing them here too.
  QGroupBox* anreise = s.Untergruppen[0];
  QGroupBox* stadion = s.Untergruppen[1];
  QGroupBox* deko = s.Untergruppen[2];
  QGroupBox* sonstiges = s.Untergruppen[3];
  // A single list below its label, the label's caption at the box's top plus versatz.
  const auto liste = [&](int label, const char* text, QGroupBox* gruppe, int versatz, TKategorie kategorie) {
    const QRect beschriftung(L::GruppeRand + 3, L::GruppeOben + 3 + versatz, L::ListenBreite, 13);
    // SetzeZugaenglicheNamen reads slots 0, 1 and 2 back as the captions of Parkplatz, Nahverkehr
    // and Gastronomie, so number and control must stay paired.
    s.Beschriftungen[label] =
        NeuesLabel(QStringLiteral("Label_") + Q(BeschriftungsRolle[label]) + wort, QString::fromUtf8(text), gruppe,
                   beschriftung, Qt::AlignLeft | Qt::AlignVCenter);
    // The list's top is counted from the box itself: 34 for a versatz of 0, and 77 for the 43 of
    // the second list in the Anreise box.
    return NeueAuswahl(name, kategorie, gruppe, 34 + versatz);
  };
  // Numbers start at 1, so list 1 sits at GruppeOben and each further one ListenAbstand lower.
  // Just the Stadion and Dekoration branches use this value.
  const int reihe = L::GruppeOben + (k.Nummer - 1) * L::ListenAbstand;  // of numbered lists
  // The two edit captions share the row: the ticket caption ends 3 pixels before the spectator
  // caption, which may take the row to the group's right margin.
  constexpr int zeile = 34 + L::ListenHoehe + 20;
  // The ticket caption thus gets 55 - 3 - 5 = 47 pixels, although its entry is 25 wide.
  constexpr int eintrittX = 5, zuschauerX = 55, rechterRand = L::UntergruppenBreite - L::GruppeRand - 3;

  // The assignment is also the return value: the same control is reachable by its typed member
  // and, through BaueSpalte, by its key's slot in Steuerelemente.
  if (k.Teil == T::Parkplatz) return s.Parkplatz = liste(0, "Parkplatz:", anreise, 0, TKategorie::Parkplatz);
  if (k.Teil == T::Nahverkehr) {
    return s.Nahverkehr = liste(1, "Öffentl. Priv. Nahverkehr:", anreise, 43, TKategorie::Nahverkehr);
  }
  if (k.Teil == T::Stadion) {
    // The array counts from 0 but StandKategorie expects the number as the key has it, from 1.
    return s.Stadion[k.Nummer - 1] = NeueStandliste(name, StandKategorie(k.Nummer), stadion, reihe);
  }
  if (k.Teil == T::Bernabeu) {
    s.Bernabeu = NeuesKaestchen(name, QStringLiteral("Bernabéu"), stadion, k);
    // Placed 5 pixels below the bottom of the last stand list, whose row is Tribuenen - 1.
    s.Bernabeu->setGeometry(L::GruppeRand + 3,
                            L::GruppeOben + (TStadion::Tribuenen - 1) * L::ListenAbstand + L::ListenHoehe + 3 + 2,
                            L::ListenBreite, 14);
    return s.Bernabeu;
  }
  if (k.Teil == T::Dekoration) return s.Dekoration[k.Nummer - 1] = NeueAuswahl(name, TKategorie::Deko, deko, reihe);
  if (k.Teil == T::Gastronomie) return s.Gastronomie = liste(2, "Gastronomie:", sonstiges, 0, TKategorie::Gastronomie);
  if (k.Teil == T::Eintritt) {
    s.Eintritt = NeueZahl(name, QStringLiteral("Eintritt:"), sonstiges, k);
    s.Eintritt->Platziere(eintrittX, zeile, 25, 21, zuschauerX - 3 - eintrittX);
    s.Eintritt->BegrenzeEingabe(2);
    // Made after the entry, which it is handed, and started from the same default, so that both
    // begin with one value.
    s.EintrittUpDown =
        new TUpDown(QStringLiteral("UpDown_Eintritt") + wort, s.Eintritt, 0, 50, LiesGanzzahl(k.Vorgabe, 0), sonstiges);
    // The entry covers x 5 to 30, so the arrows join it without a gap and end at 46, before the
    // spectator entry at 55.
    s.EintrittUpDown->setGeometry(30, zeile, 16, 21);
    return s.Eintritt;
  }
  if (k.Teil == T::Zuschauer) {
    s.Zuschauer = NeueZahl(name, QStringLiteral("Zuschauer:"), sonstiges, k);
    s.Zuschauer->Platziere(zuschauerX, zeile, 56, 21, rechterRand - zuschauerX);
    // Adds the column's key and menu handlers to the text handler that NeueZahl has already
    // connected.
    VerbindeZuschauer(s.Zuschauer, spalte);
    return s.Zuschauer;
  }
  // A key of the table without its place here: FormularTest names it.
  Q_ASSERT_X(false, "TKavento", qPrintable(QStringLiteral("no place for ") + name));
  // Reached where assertions are compiled out. The slot then stays null, which SetzeTabReihenfolge
  // skips.
  return nullptr;
}

TAuswahlListe* TKavento::NeueAuswahl(const QString& name, TKategorie kategorie, QWidget* parent, int y) {
  TAuswahlListe* liste = NeueListe(name, kategorie, parent, y);
  // A combo box emits activated for a choice by the user, not for setCurrentIndex. Code that sets
  // a list must therefore bring the results up to date itself.
  connect(liste, &TAuswahlListe::activated, this, [this] { Change(); });
  return liste;
}

// A stand list also shows its stand while the pointer or the focus is on it.
TAuswahlListe* TKavento::NeueStandliste(const QString& name, TKategorie kategorie, QWidget* parent, int y) {
  TAuswahlListe* liste = NeueListe(name, kategorie, parent, y);
  // Stand lists report to TChange instead of Change and pass themselves along, so the handler
  // knows which list was used.
  connect(liste, &TAuswahlListe::activated, this, [this, liste] { TChange(liste); });
  // Focus and pointer share one pair of handlers: SPic on entering, DSPic on leaving. Either can
  // come while the other still rests on a list.
  connect(liste, &TAuswahlListe::FokusErhalten, this, [this, liste] { SPic(liste); });
  connect(liste, &TAuswahlListe::ZeigerBetritt, this, [this, liste] { SPic(liste); });
  connect(liste, &TAuswahlListe::FokusVerloren, this, [this, liste] { DSPic(liste); });
  connect(liste, &TAuswahlListe::ZeigerVerlaesst, this, [this, liste] { DSPic(liste); });
  return liste;
}

// A check box of the settings file, set as its key's default.
TKontrollkaestchen* TKavento::NeuesKaestchen(const QString& name, const QString& text, QWidget* parent,
                                             const TEinstellungsSchluessel& k) {
  auto* box = new TKontrollkaestchen(name, text, parent);
  // Must stay ahead of the connect: toggled also fires for setChecked, and Change() would then run
  // while the window is half built.
  box->setChecked(LiesWahrheitswert(k.Vorgabe, false));
  connect(box, &QCheckBox::toggled, this, [this] { Change(); });
  return box;
}

// A numeric entry of the settings file, holding its key's default.
TBeschrifteteEingabe* TKavento::NeueZahl(const QString& name, const QString& text, QWidget* parent,
                                         const TEinstellungsSchluessel& k) {
  auto* edit = new TBeschrifteteEingabe(name, text, parent);
  edit->setText(Q(k.Vorgabe));
  VerbindeZahl(edit);
  return edit;
}

// Connected once the entry holds its starting text, which changes no figure.
void TKavento::VerbindeZahl(TBeschrifteteEingabe* edit) {
  // textChanged, unlike textEdited, also reports setText, so numbers put in by the program reach
  // NChange just as typed ones do.
  connect(edit, &QLineEdit::textChanged, this, [this, edit] { NChange(edit); });
}

// The arrow keys and the context menu have a handler per column, for the column's maximum.
void TKavento::VerbindeZuschauer(TBeschrifteteEingabe* edit, TVergleich::Spalte spalte) {
  // The handler pair is picked once, here, as member pointers; the lambdas keep the choice and
  // call it on this window.
  const bool aktuell = spalte == TVergleich::Aktuell;
  const auto taste =
      aktuell ? &TKavento::LabeledEdit_ZuschauerAktuellKeyDown : &TKavento::LabeledEdit_ZuschauerGeplantKeyDown;
  const auto menue = aktuell ? &TKavento::LabeledEdit_ZuschauerAktuellContextPopup
                             : &TKavento::LabeledEdit_ZuschauerGeplantContextPopup;
  connect(edit, &TBeschrifteteEingabe::TasteGedrueckt, this,
          [this, edit, taste](int t, Qt::KeyboardModifiers m) { (this->*taste)(edit, t, m); });
  // The flag travels by reference so that the handler can answer the entry that sent the signal.
  // That works because a connection within one thread runs at once, before the emit returns.
  connect(edit, &TBeschrifteteEingabe::KontextmenueAngefordert, this,
          [this, edit, menue](bool& erledigt) { (this->*menue)(edit, erledigt); });
}

// Both panels come from the one table StatistikZeilen: Teil decides which panel takes a row, and
// the lambda zeile makes its labels. The row's table index is also its index in
// Statistik.Labels.Zeilen, so the two must keep the same order.
void TKavento::BaueStatistik(QWidget* rechts) {
  auto* gruppe = NeueGruppe(QStringLiteral("GroupBox_Statistik"), QStringLiteral(" Statistik "), rechts, L::Statistik);
  constexpr int breite = L::StatistikBreite;
  const Qt::Alignment titel = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignVCenter;

  // A row: its title in the first cell, then a value in each column it has.
  const auto zeile = [&](std::size_t nr, QWidget* tafel, Qt::Alignment ausrichtung, const QRect& titelZelle,
                         const auto& wertZelle) {
    const TStatistikZeile& z = StatistikZeilen[nr];
    const bool fett = z.Zusatz == TStatistikZeile::TZusatz::Fett;
    TStatistikTafel::TLabels::TZeile& labels = Statistik.Labels.Zeilen[nr];
    labels.Titel = NeuesLabel(QStringLiteral("Label_") + Q(z.Name), Q(z.Titel), tafel, titelZelle, titel, fett);
    for (const TVergleich::Spalte spalte : AlleSpalten) {
      // No label is made for a column the row lacks; BenenneFiguren asks the same Hat() before it
      // looks one up.
      if (!z.Hat(spalte)) continue;
      const QString text = Q(spalte == TVergleich::Aenderung ? "0" : z.Anfang);
      // BenenneFiguren rebuilds this name from the same parts and uses the label it finds
      // unchecked, so both places must change together.
      TBeschriftung* wert = NeuesLabel(QStringLiteral("Label_") + Q(z.Name) + Q(StatistikKoepfe[spalte].Name), text,
                                       tafel, wertZelle(spalte), ausrichtung, fett);
      labels.Wert[spalte] = z.Art == TStatistikZeile::TArt::Text ? wert : AlsFigur(wert);
    }
    // Hidden but still created, because BenenneFiguren takes the row's spoken name from this
    // label's text.
    if (z.Zusatz == TStatistikZeile::TZusatz::TitelVerborgen) labels.Titel->hide();
  };

  // The grid: the column heads, then its rows, each cell with 3 pixels left and right, 1 above and below.
  auto* raster = NeuesPanel(QStringLiteral("GridPanel_Statistik"), gruppe,
                            QRect(L::GruppeRand, L::GruppeOben, breite, StatistikRasterHoehe()));
  const std::vector<int> x = Spaltenkanten(breite, {40, 20, 20, 20});
  int y = 0;
  int h = StatistikKopfHoehe;
  // y and h are captured by reference, so the lambda returns the cell of whichever row the loop
  // below has reached.
  const auto zelle = [&](int spalte) { return QRect(x[spalte] + 3, y + 1, x[spalte + 1] - x[spalte] - 6, h - 2); };
  for (const TVergleich::Spalte spalte : AlleSpalten) {
    NeuesLabel(QStringLiteral("Label_") + Q(StatistikKoepfe[spalte].Name), Q(StatistikKoepfe[spalte].Titel), raster,
               zelle(spalte + 1), mitte, true);
  }
  for (std::size_t nr = 0; nr < StatistikZeilen.size(); ++nr) {
    if (StatistikZeilen[nr].Teil != TStatistikZeile::TTeil::Raster) continue;
    // First moves down by the height of the row before, at the start the head's, and only then
    // takes this row's height. With a head of 20 and rows of 16, the rows would start at 20 and
    // 36.
    y += h;
    h = StatistikZeilen[nr].Hoehe;
    zeile(nr, raster, mitte, zelle(0), [&](TVergleich::Spalte spalte) { return zelle(spalte + 1); });
  }

  // The totals: titles right-aligned with 3-pixel margins, values right-aligned 15 pixels from the edge.
  auto* summen = NeuesPanel(QStringLiteral("GridPanel_Aenderung"), gruppe, QRect(L::GruppeRand, 296, breite, 80));
  // Two percentages give three edges, so sx[2] is the panel's right edge.
  const std::vector<int> sx = Spaltenkanten(breite, {40, 60});
  y = 0;
  for (std::size_t nr = 0; nr < StatistikZeilen.size(); ++nr) {
    if (StatistikZeilen[nr].Teil != TStatistikZeile::TTeil::Summen) continue;
    h = StatistikZeilen[nr].Hoehe;
    // The 18 taken off the width are 3 pixels on the left and 15 on the right.
    const QRect wertZelle(sx[1] + 3, y + 3, sx[2] - sx[1] - 18, h - 6);
    // The column is ignored here: all values of a totals row share one cell, so a row with two
    // columns would draw them on top of each other.
    zeile(nr, summen, titel, QRect(3, y + 3, sx[1] - 6, h - 6), [&](TVergleich::Spalte) { return wertZelle; });
    // Without a head row the first total starts at 0, so y moves on after the row and not before
    // it.
    y += h;
  }

  // The two sentences carry a number each, which they keep as a figure does.
  Statistik.Labels.Amortisierung = AlsFigur(NeuesLabel(QStringLiteral("Label_Amortisierung"), QString(), gruppe,
                                                       QRect(L::GruppeRand + 6, 386, breite - 12, 13), titel));
  // Set 13 pixels below the first sentence, exactly its height, so the two lines touch without
  // overlapping.
  Statistik.Labels.MoeglicheAmortisierung =
      AlsFigur(NeuesLabel(QStringLiteral("Label_MoeglicheAmortisierung"), QString(), gruppe,
                          QRect(L::GruppeRand + 6, 399, breite - 12, 13), titel));
}

// The order of creation matters: the name and the notice lie over the picture, and Qt stacks later
// siblings on top. Made before the picture, they would be covered by it.
void TKavento::BaueVorschau(QWidget* rechts) {
  auto* gruppe =
      NeueGruppe(QStringLiteral("GroupBox_Tribuene"), QStringLiteral(" Gewählte Tribüne  "), rechts, L::Tribuene);
  Vorschau.Bild = new TBild(QStringLiteral("Image_Stadion"), gruppe);
  Vorschau.Bild->setGeometry(L::GruppeRand + 3, L::GruppeOben + 3, 224, 163);
  // Starts with picture 0, which is no stand number, as those begin at 1. The device pixel ratio
  // is passed along for scaled screens.
  Vorschau.Bild->SetzeBild(TStandVorschau::Vorschaubild(0, Qt::white, devicePixelRatioF()));
  Vorschau.Name = NeuesLabel(QStringLiteral("Label_Tribuene"), QString(), gruppe,
                             QRect(L::GruppeRand + 8, L::GruppeOben + 3, L::StatistikBreite - 16, 13),
                             Qt::AlignRight | Qt::AlignTop);
  // Ends 161 pixels below GruppeOben, 5 above the lower edge of the picture at 166.
  NeuesLabel(QStringLiteral("Label_Copyright"), Q(MeldungVorgaben[mHinweis]), gruppe,
             QRect(L::GruppeRand + 8, L::GruppeOben + 169 - 8 - 13, L::StatistikBreite - 16, 13),
             Qt::AlignRight | Qt::AlignBottom);
}

// Buttons and separators are all created at x 0, so Ordne() has to follow the last of them.
// Further tools belong before that call.
void TKavento::BaueWerkzeugzeile() {
  auto* zeile = NeuesPanel(QStringLiteral("GridPanel_Gesamt"), this, L::Werkzeugzeile);
  auto* leiste = new TWerkzeugleiste(QStringLiteral("ToolBar_Buttons"), zeile);
  leiste->setGeometry(L::Werkzeugleiste);
  const auto knopf = [&](const QString& name, int bild, const QString& text, void (TKavento::*klick)()) {
    auto* k = new TWerkzeugKnopf(name, QIcon(QPixmap::fromImage(TWerkzeugBild::Bild(bild, devicePixelRatioF()))), text,
                                 leiste);
    // A button without text is a fixed 24 pixels wide; one with text takes the width its caption
    // and icon ask for.
    k->setGeometry(0, 1, text.isEmpty() ? 24 : k->sizeHint().width(), 22);
    connect(k, &QToolButton::clicked, this, klick);
  };
  const auto trenner = [&](const QString& name, int breite) {
    auto* linie = new QFrame(leiste);
    linie->setObjectName(name);
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    linie->setGeometry(0, 3, breite, 18);
  };
  knopf(QStringLiteral("ToolButton_NeuLaden"), 0, QStringLiteral("Neu laden"), &TKavento::ToolButton_NeuLadenClick);
  knopf(QStringLiteral("ToolButton_Speichern"), 1, QStringLiteral("Speichern"), &TKavento::ToolButton_SpeichernClick);
  trenner(QStringLiteral("ToolButton_Trenner1"), 9);
  // The two copy buttons show no text; SetzeZugaenglicheNamen finds them by these object names to
  // give them a spoken one.
  knopf(QStringLiteral("ToolButton_AktuellZuGeplant"), 2, QString(), &TKavento::ToolButton_AktuellZuGeplantClick);
  knopf(QStringLiteral("ToolButton_GeplantZuAktuell"), 3, QString(), &TKavento::ToolButton_GeplantZuAktuellClick);
  trenner(QStringLiteral("ToolButton_Trenner2"), 8);
  leiste->Ordne();

  // The check boxes of [Einstellungen] in the rest of the row.
  for (const TEinstellungsSchluessel& k : SchluesselIn<TSektion::Einstellungen>) {
    // Keys of this section that are not check boxes get no control here.
    if (k.Art != TSteuerArt::Haken) continue;
    const QString name = Q(SteuerName(k, {}));
    if (k.Teil == TSteuerTeil::StarsVerwenden) {
      StarsVerwenden =
          NeuesKaestchen(name, QStringLiteral("Bei mehrstufigem Ausbau, Zwischenstufen mit Stars verwenden"), zeile, k);
      StarsVerwenden->setGeometry(L::Stars);
    }
  }
}

void TKavento::BaueZuschauerleiste() {
  auto* leiste = NeuesPanel(QStringLiteral("Panel_Zuschauer"), this, L::Zuschauerleiste);
  // One line: a wrapped caption would lose its second line in the 19 pixels.
  NeuesLabel(QStringLiteral("Label_Zuschauer"), QStringLiteral("Zuschauerzahl"), leiste, QRect(6, 3, 91, 19),
             Qt::AlignLeft | Qt::AlignVCenter);
  ZuschauerRegler = new TRegler(QStringLiteral("TrackBar_Zuschauer"), leiste);
  // Position 0 stands for the manual number, 1 to 11 for the marks from 50% to 100% in steps of 5:
  // position 1 is 50%, position 3 is 60%. Stellung() makes the same distinction.
  ZuschauerRegler->setRange(0, 11);
  ZuschauerRegler->setSingleStep(1);
  // A page step skips one mark, so it changes the share by 10 percentage points.
  ZuschauerRegler->setPageStep(2);
  ZuschauerRegler->setTickPosition(QSlider::NoTicks);
  // Starts where the caption ends, at 6 + 91 = 97.
  ZuschauerRegler->setGeometry(97, 0, 621, 25);
  connect(ZuschauerRegler, &QSlider::valueChanged, this, &TKavento::TrackBar_ZuschauerChange);

  auto* raster = NeuesPanel(QStringLiteral("GridPanel_Zuschauer"), leiste, QRect(3, 25, 722, 16));
  NeuesLabel(QStringLiteral("Label_ZuschauerWaehle"), QStringLiteral("Wähle:"), raster, QRect(3, 0, 67, 16),
             Qt::AlignLeft | Qt::AlignVCenter);
  // Kept in a member because Stellung() reads its text when the slider is at 0.
  ZuschauerManuell = NeuesLabel(QStringLiteral("Label_ZuschauerManuell"), QStringLiteral("Manuell"), raster,
                                QRect(70, 0, 70, 16), Qt::AlignHCenter | Qt::AlignVCenter);
  // The text holds eleven marks, one for each slider position from 1 to 11, and Stellung() asks
  // for them by position. A change to the slider's range needs a matching change here.
  auto* skala = new TSkala(QStringLiteral("Label_ZuschauerProzent"),
                           QStringLiteral("50%           55%          60%           65%          70%           75%"
                                          "          80%           85%          90%           95%          100%"),
                           ZuschauerRegler, 1, raster);
  // Follows directly on the manual caption, 70 + 70 = 140, and fills the panel to its full width
  // of 722.
  skala->setGeometry(140, 0, 582, 16);
  skala->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ZuschauerSkala = skala;
}
