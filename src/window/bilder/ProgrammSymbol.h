#pragma once
// The program icon: a stadium in perspective, grey stands around a green pitch with a blue
// glazed front, with alpha.

#include <QIcon>
#include <QImage>

class TProgrammSymbol {
public:
  // In 16, 32, 48 and 256 px, each drawn when it is first asked for.
  static QIcon Symbol();
  static QImage Bild(int pixel);
};
