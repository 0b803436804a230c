#pragma once
// Kavento's pictures, drawn with QPainter as vector drawings: the stadium preview
// (ImageList_Stadion), the tool-bar images (ImageList_Toolbar) and the program icon.

#include <QIcon>
#include <QImage>

class TBilder {
public:
  static constexpr int StadionBreite = 150, StadionHoehe = 90;

  // Stadium seen from above at an angle; n = 0 plain, 1..9 stand n highlighted. Logical size
  // 150 × 90, rendered at devicePixelRatio dpr (image size 150*dpr × 90*dpr, setDevicePixelRatio(dpr)).
  // Format ARGB32_Premultiplied; the four picture corners outside the building are fully transparent (the mask).
  static QImage Stadion(int n, qreal dpr = 1.0);

  // Tool-bar image i (0 reload: light-brown open door with a blue arrow pointing right out of it;
  // 1 floppy disk; 2 blue arrow right; 3 blue arrow left), 16 × 16 logical, transparent background.
  static QImage Werkzeug(int i, qreal dpr = 1.0);

  // The program icon in 16, 32, 48 and 256 px: a stadium in perspective, grey stands around a
  // green pitch with a blue glazed front, with alpha.
  static QIcon ProgrammSymbol();
  static QImage ProgrammSymbolBild(int pixel);

private:
  static QImage ZeichneStadion(int n, qreal dpr);
};
