#pragma once
// What the window shows, as rendered: pixels of grabbed controls, the text each control draws
// with the font it draws it in and the room it has, and where controls lie in their parents.
// The window tests run once at device pixel ratio 1 and once more at 2 (QT_SCALE_FACTOR=2).

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/Beschriftung.h"
#include "window/steuerelemente/Gruppe.h"
#include "window/steuerelemente/Kontrollkaestchen.h"
#include "window/steuerelemente/WerkzeugKnopf.h"

namespace darstellung {

// The ratio the run was started with.
inline qreal ErwartetesDpr() {
  const QByteArray faktor = qgetenv("QT_SCALE_FACTOR");
  return faktor.isEmpty() ? 1.0 : faktor.toDouble();
}

// The control as it appears on screen, in device pixels.
inline QImage Aufnahme(QWidget* w) {
  QImage bild = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(bild.devicePixelRatio(), ErwartetesDpr()) << w->objectName().toStdString();
  return bild;
}

inline int Anzahl(const QImage& bild, QRgb farbe) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) n += (bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF) ? 1 : 0;
  }
  return n;
}

// Pixels where red clearly outweighs green and blue.
inline int Rotstich(const QImage& bild) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      const QRgb p = bild.pixel(x, y);
      n += qRed(p) - std::max(qGreen(p), qBlue(p)) > 80 ? 1 : 0;
    }
  }
  return n;
}

inline bool IstTinte(QRgb p, QRgb grund) {
  return std::abs(qRed(p) - qRed(grund)) + std::abs(qGreen(p) - qGreen(grund)) + std::abs(qBlue(p) - qBlue(grund)) > 90;
}

// First and last column holding ink, in device pixels; nullopt for an empty picture.
struct TSpalten {
  int Von;
  int Bis;
  int Breite() const { return Bis - Von + 1; }
};
inline std::optional<TSpalten> Tintenspalten(const QImage& bild, QRgb grund) {
  std::optional<TSpalten> s;
  for (int x = 0; x < bild.width(); ++x) {
    for (int y = 0; y < bild.height(); ++y) {
      if (!IstTinte(bild.pixel(x, y), grund)) continue;
      if (!s) s = TSpalten{x, x};
      s->Bis = x;
      break;
    }
  }
  return s;
}

// The lowest row holding ink, in device pixels: for digits, the row above the baseline.
inline std::optional<int> UntersteTintenzeile(const QImage& bild, QRgb grund) {
  for (int y = bild.height() - 1; y >= 0; --y) {
    for (int x = 0; x < bild.width(); ++x) {
      if (IstTinte(bild.pixel(x, y), grund)) return y;
    }
  }
  return std::nullopt;
}

// Ink pixels per column.
inline std::vector<int> Tintenprofil(const QImage& bild, QRgb grund) {
  std::vector<int> profil(bild.width());
  for (int x = 0; x < bild.width(); ++x) {
    for (int y = 0; y < bild.height(); ++y) profil[x] += IstTinte(bild.pixel(x, y), grund) ? 1 : 0;
  }
  return profil;
}

// The same ink in the same order, allowing the shift of a sub-pixel offset: at the best of a few
// shifts, the columns differ by at most a tenth of the ink.
inline bool GleicheTinte(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QRgb grund = a.pixel(0, 0);
  const std::vector<int> pa = Tintenprofil(a, grund);
  const std::vector<int> pb = Tintenprofil(b, grund);
  int summe = 0;
  for (const int n : pa) summe += n;
  int beste = std::numeric_limits<int>::max();
  for (int versatz = -2; versatz <= 2; ++versatz) {
    int abweichung = 0;
    for (int x = 0; x < static_cast<int>(pa.size()); ++x) {
      const int y = x + versatz;
      abweichung += std::abs(pa[x] - (y >= 0 && y < static_cast<int>(pb.size()) ? pb[y] : 0));
    }
    beste = std::min(beste, abweichung);
  }
  return summe > 0 && beste * 10 <= summe;
}

// The text alone, drawn in the same font and colour on the same ground with room to spare.
inline QImage Frei(const QString& text, const QFont& schrift, QRgb grund, QRgb farbe, int hoehe) {
  const qreal dpr = ErwartetesDpr();
  const int breite = QFontMetrics(schrift).horizontalAdvance(text) + 40;
  QImage bild(qRound(breite * dpr), qRound(hoehe * dpr), QImage::Format_ARGB32);
  bild.setDevicePixelRatio(dpr);
  bild.fill(grund);
  QPainter maler(&bild);
  maler.setFont(schrift);
  maler.setPen(QColor::fromRgb(farbe));
  maler.drawText(QRect(20, 0, breite - 40, hoehe), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, text);
  return bild;
}

// A control's text: all of it, as drawn, in which font, and the room it had.
struct TText {
  QString Ganz;
  QString Gezeigt;
  QFont Schrift;
  int Platz = 0;
};
inline std::optional<TText> TextVon(const QWidget* w) {
  if (const auto* l = qobject_cast<const TBeschriftung*>(w)) {
    const TBeschriftung::TDarstellung d = l->Darstellung();
    return TText{l->text(), d.Text, d.Schrift, l->contentsRect().width()};
  }
  if (const auto* l = qobject_cast<const TAuswahlListe*>(w)) {
    return TText{l->currentText(), l->GezeigterText(), l->font(), -1};
  }
  if (const auto* g = qobject_cast<const TGruppe*>(w))
    return TText{g->title(), g->GezeigterTitel(), g->font(), g->width() - 16};
  if (const auto* k = qobject_cast<const TWerkzeugKnopf*>(w))
    return TText{k->text(), k->GezeigterText(), k->font(), -1};
  if (const auto* k = qobject_cast<const TKontrollkaestchen*>(w))
    return TText{k->text(), k->GezeigterText(), k->font(), -1};
  return std::nullopt;
}

// Whole, or its beginning followed by an ellipsis.
inline bool GanzOderGekuerzt(const TText& t) {
  if (t.Gezeigt == t.Ganz) return true;
  const QString ellipse = QStringLiteral("…");
  return t.Gezeigt.endsWith(ellipse) && t.Ganz.startsWith(t.Gezeigt.chopped(ellipse.size()));
}

}  // namespace darstellung
