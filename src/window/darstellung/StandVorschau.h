#pragma once
// The stand preview: the stadium picture with one stand highlighted and the stand's name above
// it, for the stand list under the pointer or with the focus.

#include <QColor>
#include <QImage>

#include "i18n/TextTabellen.h"

class QLabel;
class QObject;
class TBild;

class TStandVorschau {
public:
  TBild* Bild = nullptr;
  QLabel* Name = nullptr;

  // The stand (1..9) a stand list of either column stands for; 0 for any other sender.
  static int StandNummer(const QObject* sender);
  // Stadium picture n over the background, white made see-through, at the window's pixel ratio.
  static QImage Vorschaubild(int n, const QColor& hintergrund, qreal dpr);
  // Stand n highlighted and named; 0 shows the plain stadium without a name.
  void Zeige(int n, const TTextTabellen& tabellen, qreal dpr) const;
};
