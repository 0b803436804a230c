#pragma once
// The images of the tool-bar buttons, drawn with QPainter.

#include <QImage>

class TWerkzeugBild {
public:
  // Image i (0 reload: light-brown open door with a blue arrow pointing right out of it;
  // 1 floppy disk; 2 blue arrow right; 3 blue arrow left), 16 × 16 logical, transparent background.
  static QImage Bild(int i, qreal dpr = 1.0);
};
