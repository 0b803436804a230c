#pragma once
// The pictures of the stand preview: the stadium seen from above at an angle, plain or with one
// stand highlighted.

#include <QImage>

class TStadionBild {
public:
  static constexpr int Breite = 150, Hoehe = 90;

  // n = 0 plain, 1..9 stand n highlighted. Logical size 150 × 90, rendered at devicePixelRatio
  // dpr (image size 150*dpr × 90*dpr, setDevicePixelRatio(dpr)). Format ARGB32_Premultiplied; the
  // four picture corners outside the building are fully transparent (the mask).
  static QImage Stadion(int n, qreal dpr = 1.0);
  // Starts drawing the plain stadium at dpr on a thread of its own, so that the window's start
  // builds its controls meanwhile; Stadion(0, dpr) then takes that picture.
  static void Vorzeichnen(qreal dpr);

private:
  static QImage ZeichneStadion(int n, qreal dpr);
};
