#include "StadionBild.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <future>
#include <optional>
#include <system_error>

#include "Bild.h"
#include "StadionModell.h"

namespace {

// Measures of the preview picture, fitted so that each stand covers its area of the preview.
TStadionMasse VorschauMasse() {
  TStadionMasse m;
  m.Ai = 16.06;
  m.Bi = 22.0;
  m.Ri = 3.45;
  m.D = 13.3;
  m.Rand = 5.17;
  m.H = 17.74;
  m.Schnitt = {-0.004, 0.004, 0.074, 0.048, 0.343, 0.028, 0.051, 0.048};
  m.Hauptgebaeude = true;
  m.GebaeudeTiefe = 0.25;
  m.GebaeudeHoehe = 1.5;
  return m;
}

const TStadionMasse& Masse() {
  static const TStadionMasse masse = VorschauMasse();
  return masse;
}

const QTransform& Sicht() {
  static const QTransform sicht =
      TStadionModell::Einpassen(Masse(), 45.0, QRectF(0, 0, TStadionBild::Breite, TStadionBild::Hoehe));
  return sicht;
}

// The plain stadium being drawn on its thread, for one dpr.
struct TVorgezeichnet {
  qreal Dpr;
  std::future<QImage> Bild;
};
std::optional<TVorgezeichnet> vorgezeichnet;

// The preview asks for the same few pictures again and again, at every move of the pointer.
QHash<std::pair<int, qreal>, QImage>& Gezeichnet() {
  static QHash<std::pair<int, qreal>, QImage> gezeichnet;
  return gezeichnet;
}

}  // namespace

QImage TStadionBild::Stadion(int n, qreal dpr) {
  QImage& fertig = Gezeichnet()[{n, dpr}];
  if (fertig.isNull() && n == 0 && vorgezeichnet && vorgezeichnet->Dpr == dpr) {
    fertig = vorgezeichnet->Bild.get();
    vorgezeichnet.reset();
  }
  if (fertig.isNull()) fertig = ZeichneStadion(n, dpr);
  return fertig;
}

void TStadionBild::Vorzeichnen(qreal dpr) {
  if (vorgezeichnet || Gezeichnet().contains({0, dpr})) return;
  // Painting on an image is allowed on any thread; the picture uses no font.
  try {
    vorgezeichnet = TVorgezeichnet{dpr, std::async(std::launch::async, [dpr] { return ZeichneStadion(0, dpr); })};
  } catch (const std::system_error&) {
    // No thread to be had: Stadion draws it when asked.
  }
}

QImage TStadionBild::ZeichneStadion(int n, qreal dpr) {
  QImage bild = TBild::LeeresBild(QSizeF(Breite, Hoehe), dpr);
  QPainter p(&bild);
  TStadionModell::Zeichne(p, Masse(), Sicht());
  if (n >= 1 && n <= 9) {
    static const std::array<QPainterPath, 10> sichtbar = TStadionModell::Sichtbar(Masse(), Sicht());
    // Half and half with orange, only where the building is (the mask stays as it is).
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 106, 0, 128));
    p.drawPath(sichtbar[static_cast<std::size_t>(n)]);
  }
  p.end();
  return bild;
}
