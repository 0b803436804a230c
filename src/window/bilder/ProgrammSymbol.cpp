#include "ProgrammSymbol.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

#include "StadionModell.h"

namespace {

// The same stadium as the preview, pitch running left to right, seen in perspective from the
// south, with a blue glazed front on the near (south) stand.
void ZeichneSymbol(QPainter& p, double groesse) {
  TStadionMasse m;
  m.Ai = 30;
  m.Bi = 17;
  m.Ri = 10;
  m.D = 10;
  m.Rand = 3;
  m.Glasfront = true;
  m.Details = groesse >= 40;
  m.Reihenfolge = {9, 1, 2, 3, 8, 4, 7, 5, 6};
  m.Schnitt = {0.3, 0.0, 0.0, 0.3, 0.3, 0.0, 0.0, 0.3};
  const double s = groesse / 256.0;
  m.H = 34 * s;
  m.Strich = std::max(0.8, 2.5 * s);
  m.Z0 = 2 * s;
  // Plan bounding box of the outer rim mapped onto a trapezoid: the far side is narrower.
  const double ao = m.Ai + m.D, bo = m.Bi + m.D;
  const double rand = 2 * s, oben = 44 * s, unten = 214 * s, schmal = 26 * s;
  QPolygonF plan, bild;
  plan << QPointF(-ao, -bo) << QPointF(ao, -bo) << QPointF(ao, bo) << QPointF(-ao, bo);
  bild << QPointF(rand + schmal, oben + m.H) << QPointF(groesse - rand - schmal, oben + m.H)
       << QPointF(groesse - rand, unten) << QPointF(rand, unten);
  QTransform t;
  QTransform::quadToQuad(plan, bild, t);
  TStadionModell::Zeichne(p, m, t);
}
// Draws the icon only when a size is asked for: most sizes are never shown, and drawing all of
// them would lengthen the start.
class TSymbolMaschine : public QIconEngine {
public:
  void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode, QIcon::State) override {
    maler->drawImage(rechteck, Bild(std::max(rechteck.width(), rechteck.height())));
  }
  QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
    return QPixmap::fromImage(Bild(std::max(groesse.width(), groesse.height())));
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)};
  }
  QIconEngine* clone() const override { return new TSymbolMaschine(*this); }

private:
  QImage Bild(int pixel) {
    QImage& bild = Gezeichnet[pixel];
    if (bild.isNull()) bild = TProgrammSymbol::Bild(pixel);
    return bild;
  }
  QHash<int, QImage> Gezeichnet;
};

}  // namespace

QIcon TProgrammSymbol::Symbol() { return QIcon(new TSymbolMaschine); }

QImage TProgrammSymbol::Bild(int pixel) {
  QImage bild(pixel, pixel, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  ZeichneSymbol(p, pixel);
  p.end();
  return bild;
}
