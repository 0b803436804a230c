/*
 * Derives a stand's number from its list's object name and shows the matching stadium picture and
 * name.
 */
#include "StandVorschau.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "model/Stadion.h"
#include "persistence/QText.h"
#include "window/bilder/Bild.h"
#include "window/bilder/StadionBild.h"

int TStandVorschau::StandNummer(const QObject* sender) {
  // Both column words have seven letters, so the stand digit is the 24th character.
  const QString name = sender != nullptr ? sender->objectName() : QString();
  // A missing sender or a name of another length gives 0; a character that is no digit gives -1,
  // which the range test below also turns into 0.
  const int n = name.size() == 24 ? name.at(23).digitValue() : 0;
  return n >= 1 && n <= TStadion::Tribuenen ? n : 0;
}

QImage TStandVorschau::Vorschaubild(int n, const QColor& hintergrund, qreal dpr) {
  QImage bild(qRound(TStadionBild::Breite * dpr), qRound(TStadionBild::Hoehe * dpr), QImage::Format_ARGB32);
  bild.setDevicePixelRatio(dpr);
  bild.fill(hintergrund);
  {
    // The block ends the painter before the finished image is processed further.
    QPainter maler(&bild);
    maler.drawImage(QPointF(0, 0), TStadionBild::Stadion(n, dpr));
  }
  return TBild::WeissDurchsichtig(bild);
}

void TStandVorschau::Zeige(int n, const TTextTabellen& tabellen, qreal dpr) const {
  Bild->SetzeBild(Vorschaubild(n, QColor(240, 240, 240), dpr));
  // The clamp keeps the table index within 0 to Tribuenen.
  Name->setText(Q(tabellen.Stadium[std::clamp(n, 0, TStadion::Tribuenen)]));
}
