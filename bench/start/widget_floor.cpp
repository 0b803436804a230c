// The second floor of start-up: Kavento's window as stock Qt widgets of the same kinds, numbers,
// sizes and places, without any logic: 32 drop-down lists holding the same 360 items, 4 line
// edits, 2 spin boxes, 3 check boxes, a slider, 71 labels, 12 group boxes, a tool bar of four
// buttons with drawn icons, and one drawn picture. Shown and painted once.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <array>

#include "Schrift.h"

namespace {

// The parent owns the label and deletes it; rechteck is relative to that parent, not to the
// window.
QLabel* Beschriftung(const QString& text, QWidget* eltern, const QRect& rechteck, Qt::Alignment ausrichtung) {
  auto* label = new QLabel(text, eltern);
  label->setGeometry(rechteck);
  label->setAlignment(ausrichtung);
  return label;
}

// Position and size are fixed except for y, so lists in one group line up. The items are filled in
// here because their text is part of the measured cost: entry 3 reads "Ausbaustufe 3 mit 4500
// Plätzen".
QComboBox* Liste(int eintraege, QWidget* eltern, int y) {
  auto* liste = new QComboBox(eltern);
  for (int i = 0; i < eintraege; ++i)
    liste->addItem(QStringLiteral("Ausbaustufe %1 mit %2 Plätzen").arg(i).arg(i * 1500));
  liste->setGeometry(5, y, 168, 21);
  return liste;
}

QImage Zeichnung(QSize groesse, int art) {
  QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so the fill has to come before any drawing.
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setBrush(QColor(40, 140, 40));
  // art moves the left edge right and the bottom edge up, which makes the icons differ. At 16x16,
  // art 0 gives 8x8 at (4, 4) and art 3 gives 5x5 at (7, 4).
  maler.drawRoundedRect(bild.rect().adjusted(4 + art, 4, -4, -4 - art), 6, 6);
  maler.setBrush(QColor(200, 200, 200));
  maler.drawEllipse(bild.rect().adjusted(12, 12, -12, -12));
  return bild;
}

// Builds one column; x moves the outer group alone, since everything else is placed relative to
// its own group. A call adds 2 + 9 + 4 + 1 = 16 lists with 20 + 89 + 64 + 7 = 180 items, so two
// calls give the 32 lists and 360 items of the real window.
void Spalte(QWidget* fenster, int x, const QString& titel) {
  auto* gruppe = new QGroupBox(titel, fenster);
  gruppe->setGeometry(x, 3, 188, 614);
  static const std::array<int, 4> hoehe{104, 252, 114, 103};
  static const std::array<const char*, 4> namen{"Anreise", "Stadion", "Dekoration", "Sonstiges"};
  std::array<QGroupBox*, 4> innen{};
  // y advances by the height of the group just placed, so it must be updated before i. The tops
  // come out at 18, 128, 386 and 506, and the last group ends at 609, inside the 614 of the outer
  // one.
  for (int i = 0, y = 18; i < 4; y += hoehe[i] + 6, ++i) {
    innen[i] = new QGroupBox(QString::fromUtf8(namen[i]), gruppe);
    innen[i]->setGeometry(5, y, 178, hoehe[i]);
  }
  Beschriftung(QStringLiteral("Parkplatz:"), innen[0], QRect(5, 18, 168, 13), Qt::AlignLeft);
  Liste(10, innen[0], 34);
  Beschriftung(QStringLiteral("Öffentl. Priv. Nahverkehr:"), innen[0], QRect(5, 61, 168, 13), Qt::AlignLeft);
  Liste(10, innen[0], 77);
  static const std::array<int, 9> staende{10, 11, 10, 11, 10, 11, 10, 11, 5};
  // The ninth list starts at 15 + 8 * 24 = 207 and ends at 228, just above the check box at 233.
  for (int i = 0; i < 9; ++i) Liste(staende[i], innen[1], 15 + i * 24);
  (new QCheckBox(QStringLiteral("Bernabéu"), innen[1]))->setGeometry(5, 233, 168, 14);
  for (int i = 0; i < 4; ++i) Liste(16, innen[2], 15 + i * 24);
  Beschriftung(QStringLiteral("Gastronomie:"), innen[3], QRect(5, 18, 168, 13), Qt::AlignLeft);
  Liste(7, innen[3], 34);
  auto* eintritt = new QLineEdit(QStringLiteral("15"), innen[3]);
  // Ends at 5 + 25 = 30, where the spin box begins, so the two look like one field with arrows.
  eintritt->setGeometry(5, 75, 25, 21);
  Beschriftung(QStringLiteral("Eintritt:"), innen[3], QRect(5, 60, 47, 13), Qt::AlignLeft);
  (new QSpinBox(innen[3]))->setGeometry(30, 75, 16, 21);
  auto* zuschauer = new QLineEdit(QStringLiteral("21000"), innen[3]);
  zuschauer->setGeometry(55, 75, 56, 21);
  Beschriftung(QStringLiteral("Zuschauer:"), innen[3], QRect(55, 60, 115, 13), Qt::AlignLeft);
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before the first widget, font lookup or QPixmap below.
  QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.setFixedSize(728, 686);
  // Set once on the window; the child widgets inherit it.
  fenster.setFont(FensterSchrift());
  fenster.setWindowIcon(QIcon(QPixmap::fromImage(Zeichnung(QSize(32, 32), 0))));
  Spalte(&fenster, 3, QStringLiteral("Vorher"));
  Spalte(&fenster, 197, QStringLiteral("Nachher"));

  // The statistics: a head row, eleven rows of a title and three figures (two in the last two
  // rows), four totals and two sentences.
  auto* statistik = new QGroupBox(QStringLiteral("Statistik"), &fenster);
  statistik->setGeometry(395, 3, 331, 422);
  // Column edges: four left edges and a closing right one, so that x[s + 1] is still valid for s =
  // 3. The first figure column is 199 - 133 - 6 = 60 wide.
  const std::array<int, 5> x{2, 133, 199, 264, 329};
  for (int s = 1; s <= 3; ++s)
    Beschriftung(QStringLiteral("Kopf"), statistik, QRect(x[s], 16, x[s + 1] - x[s] - 6, 16), Qt::AlignHCenter);
  for (int r = 1; r <= 11; ++r) {
    const int y = 16 + r * 20;
    Beschriftung(QStringLiteral("Zeile %1 der Statistik").arg(r), statistik, QRect(x[0] + 3, y, x[1] - 6, 16),
                 Qt::AlignRight);
    // Gives 9 * 3 + 2 * 2 = 31 figures; changing the bound changes the number of labels the floor
    // stands for.
    for (int s = 1; s <= (r >= 10 ? 2 : 3); ++s) {
      Beschriftung(QString::number(r * 1234 * s), statistik, QRect(x[s] + 3, y, x[s + 1] - x[s] - 6, 16),
                   Qt::AlignHCenter);
    }
  }
  // The rows start at 299, 319, 339 and 359 and end at 373, clear of the sentences from 386 on.
  // The figures run from 0 down to -296295.
  for (int r = 0; r < 4; ++r) {
    Beschriftung(QStringLiteral("Summe %1").arg(r), statistik, QRect(5, 299 + r * 20, 125, 14), Qt::AlignRight);
    Beschriftung(QString::number(-r * 98765), statistik, QRect(136, 299 + r * 20, 180, 14), Qt::AlignRight);
  }
  Beschriftung(QStringLiteral("Der Umbau hat sich nach 12 Spielen bezahlt gemacht."), statistik, QRect(8, 386, 315, 13),
               Qt::AlignRight);
  Beschriftung(QStringLiteral("Ab 17 Euro Eintritt trägt sich der Umbau."), statistik, QRect(8, 399, 315, 13),
               Qt::AlignRight);

  // The stand preview: the picture, the stand's name and the notice.
  auto* vorschau = new QGroupBox(QStringLiteral("Gewählte Tribüne"), &fenster);
  vorschau->setGeometry(395, 432, 331, 185);
  auto* bild = new QLabel(vorschau);
  bild->setGeometry(5, 18, 224, 163);
  // Drawn at exactly the label's 224x163, so no scaling is involved.
  bild->setPixmap(QPixmap::fromImage(Zeichnung(QSize(224, 163), 0)));
  // Overlaps the picture; being created after it, this label and the next are stacked on top.
  Beschriftung(QStringLiteral("Nord-Tribüne"), vorschau, QRect(10, 18, 311, 13), Qt::AlignRight);
  Beschriftung(QStringLiteral("Hinweis"), vorschau, QRect(10, 166, 311, 13), Qt::AlignRight);

  // The tool row and the spectator bar.
  auto* leiste = new QToolBar(&fenster);
  // The parent is a plain QWidget, not a QMainWindow, so nothing docks the bar and it needs its
  // geometry set by hand.
  leiste->setGeometry(0, 620, 228, 25);
  // Without this style a tool button shows its icon alone, and the text of the first two would
  // never be painted.
  leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (int i = 0; i < 4; ++i) {
    // The index doubles as art, so the four icons are four separate drawings.
    leiste->addAction(QIcon(QPixmap::fromImage(Zeichnung(QSize(16, 16), i))),
                      i < 2 ? QStringLiteral("Knopf") : QString());
    if (i == 1 || i == 3) leiste->addSeparator();
  }
  (new QCheckBox(QStringLiteral("Bei mehrstufigem Ausbau, Zwischenstufen mit Stars verwenden"), &fenster))
      ->setGeometry(237, 623, 483, 19);
  Beschriftung(QStringLiteral("Zuschauerzahl"), &fenster, QRect(6, 649, 91, 19), Qt::AlignLeft);
  auto* regler = new QSlider(Qt::Horizontal, &fenster);
  regler->setRange(0, 11);
  regler->setGeometry(97, 646, 621, 25);
  Beschriftung(QStringLiteral("Wähle:"), &fenster, QRect(6, 671, 67, 15), Qt::AlignLeft);
  Beschriftung(QStringLiteral("Manuell"), &fenster, QRect(73, 671, 70, 15), Qt::AlignHCenter);
  // One label holds the whole scale, with runs of spaces setting the distances, so it counts as a
  // single widget.
  Beschriftung(QStringLiteral("50%           60%           70%           80%           90%          100%"), &fenster,
               QRect(143, 671, 582, 15), Qt::AlignRight);

  // Comes after the whole tree is built: children that exist now are shown with the window, later
  // ones would need their own show().
  fenster.show();
  // Paints at once instead of waiting for the event loop, which is never entered; processEvents
  // then handles what is still queued before the program ends.
  fenster.repaint();
  QCoreApplication::processEvents();
  return 0;
}
