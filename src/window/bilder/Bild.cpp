/*
 * Holds one image and paints it centred at its logical size; the static helpers prepare images
 * without touching the widget.
 */
#include "Bild.h"

#include <QPainter>
#include <cmath>

TBild::TBild(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_TranslucentBackground);
}

void TBild::SetzeBild(QImage bild) {
  Inhalt = std::move(bild);
  update();
}

QImage TBild::WeissDurchsichtig(QImage bild) {
  // The loop reads each pixel as a 32-bit QRgb, so the format must be fixed first.
  bild = bild.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < bild.height(); ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    for (int x = 0; x < bild.width(); ++x) {
      if ((zeile[x] & 0x00FFFFFFu) == 0x00FFFFFFu) zeile[x] = 0;
    }
  }
  return bild;
}

void TBild::paintEvent(QPaintEvent*) {
  if (Inhalt.isNull()) return;
  QPainter maler(this);
  // Logical size: 300 pixels at ratio 2 take up 150 units.
  const QSizeF groesse = Inhalt.deviceIndependentSize();
  const QPointF ecke((width() - groesse.width()) / 2.0, (height() - groesse.height()) / 2.0);
  maler.drawImage(QRectF(ecke, groesse), Inhalt);
}

QImage TBild::LeeresBild(QSizeF logisch, qreal dpr) {
  // Written as a negation so that NaN also becomes 1.
  if (!(dpr > 0)) dpr = 1.0;
  QImage bild(QSize(static_cast<int>(std::lround(logisch.width() * dpr)),
                    static_cast<int>(std::lround(logisch.height() * dpr))),
              QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  bild.setDevicePixelRatio(dpr);
  return bild;
}
