/*
 * Paints small button pictures from coordinates on a 16 × 16 logical canvas. Arrows are made in
 * two steps, an outline path and then a shared fill, and the door picture uses the same two for
 * its own arrow. The painting helpers set pen and brush on the painter they are given and leave
 * them changed, so within a picture the order of the calls decides both what covers what and which
 * colours apply.
 */
#include "WerkzeugBild.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "Bild.h"

namespace {

const QColor PfeilBlau(38, 102, 214), PfeilRand(18, 56, 150), PfeilHell(110, 170, 245);

// Length runs from x0 to x1, of which the head takes kopf; schaft and spitze are full heights
// centred on mitte. With 1.5, 14.5, 8, 5, 13, 6 the shaft covers y 5.5 to 10.5 and ends at x 8.5,
// where the head widens to y 1.5 to 14.5. An arrow shape needs kopf below x1 - x0 and spitze above
// schaft.
QPainterPath PfeilNachRechts(double x0, double x1, double mitte, double schaft, double spitze, double kopf) {
  QPainterPath p;
  p.moveTo(x0, mitte - schaft / 2);
  p.lineTo(x1 - kopf, mitte - schaft / 2);
  p.lineTo(x1 - kopf, mitte - spitze / 2);
  p.lineTo(x1, mitte);
  p.lineTo(x1 - kopf, mitte + spitze / 2);
  p.lineTo(x1 - kopf, mitte + schaft / 2);
  p.lineTo(x0, mitte + schaft / 2);
  p.closeSubpath();
  return p;
}

// The gradient spans the arrow's own bounding box from top to bottom, so the shading fits an arrow
// of any size; the mitre join keeps the tip pointed.
void ZeichnePfeil(QPainter& p, const QPainterPath& pfeil) {
  QRectF r = pfeil.boundingRect();
  QLinearGradient gr(r.topLeft(), r.bottomLeft());
  gr.setColorAt(0.0, PfeilHell);
  gr.setColorAt(0.5, PfeilBlau);
  gr.setColorAt(1.0, PfeilRand);
  p.setBrush(gr);
  p.setPen(QPen(PfeilRand, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.drawPath(pfeil);
}

void ZeichneTuer(QPainter& p) {
  // Door frame with the dark opening.
  p.setPen(QPen(QColor(110, 72, 34), 1.0));
  p.setBrush(QColor(58, 44, 32));
  p.drawRect(QRectF(3.5, 1.5, 7.0, 13.0));
  // The open leaf, hinged on the left and swung towards the viewer.
  QPolygonF fluegel;
  // The free edge reaches from y 1 to 15 but the hinged edge only from 1.5 to 14.5, which makes
  // the leaf look nearer on the left.
  fluegel << QPointF(3.5, 1.5) << QPointF(1.0, 1.0) << QPointF(1.0, 15.0) << QPointF(3.5, 14.5);
  QLinearGradient gr(1.0, 0, 3.5, 0);
  gr.setColorAt(0.0, QColor(226, 184, 124));
  gr.setColorAt(1.0, QColor(196, 148, 86));
  p.setBrush(gr);
  p.setPen(QPen(QColor(128, 84, 40), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(fluegel);
  // Knob and light are filled without an outline; the arrow afterwards sets its own pen.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 72, 34));
  p.drawEllipse(QPointF(2.9, 8.6), 0.45, 0.55);
  // Light falling out of the opening.
  p.setBrush(QColor(222, 186, 120, 150));
  p.drawRect(QRectF(4.0, 12.5, 6.0, 1.5));
  // Blue arrow coming out of the door.
  ZeichnePfeil(p, PfeilNachRechts(5.5, 15.5, 8.0, 3.0, 9.0, 5.0));
}

void ZeichneDiskette(QPainter& p) {
  QPainterPath koerper;
  koerper.moveTo(1.5, 1.5);
  koerper.lineTo(12.5, 1.5);
  koerper.lineTo(14.5, 3.5);
  koerper.lineTo(14.5, 14.5);
  koerper.lineTo(1.5, 14.5);
  koerper.closeSubpath();
  QLinearGradient gr(1.5, 1.5, 14.5, 14.5);
  gr.setColorAt(0.0, QColor(70, 96, 160));
  gr.setColorAt(1.0, QColor(36, 54, 106));
  p.setBrush(gr);
  p.setPen(QPen(QColor(22, 34, 72), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(koerper);
  // Metal shutter with its window.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 200, 208));
  p.drawRect(QRectF(4.0, 1.9, 7.5, 4.6));
  p.setBrush(QColor(40, 48, 70));
  p.drawRect(QRectF(8.6, 2.6, 1.8, 3.2));
  // Label.
  p.setBrush(QColor(238, 236, 226));
  p.drawRect(QRectF(3.2, 8.4, 9.6, 6.1));
  p.setPen(QPen(QColor(150, 150, 170), 0.6));
  p.drawLine(QPointF(4.4, 10.3), QPointF(11.6, 10.3));
  p.drawLine(QPointF(4.4, 12.3), QPointF(11.6, 12.3));
}
}  // namespace

QImage TWerkzeugBild::Bild(int i, qreal dpr) {
  QImage bild = TBild::LeeresBild(QSizeF(16, 16), dpr);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (i) {
    case 0: ZeichneTuer(p); break;
    case 1: ZeichneDiskette(p); break;
    case 2: ZeichnePfeil(p, PfeilNachRechts(1.5, 14.5, 8.0, 5.0, 13.0, 6.0)); break;
    case 3: {
      // Mirrors the right arrow: x becomes 16 - x, so the tip at 14.5 lands on 1.5. The
      // translation must stand before the scaling, because Qt applies the later call to the
      // coordinates first.
      p.translate(16.0, 0.0);
      p.scale(-1.0, 1.0);
      ZeichnePfeil(p, PfeilNachRechts(1.5, 14.5, 8.0, 5.0, 13.0, 6.0));
      break;
    }
    // Any other index returns the image as LeeresBild made it.
    default: break;
  }
  // Painting must be over before the image is returned, since the painter itself lives until the
  // function is left.
  p.end();
  return bild;
}
