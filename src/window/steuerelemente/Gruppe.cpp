#include "Gruppe.h"

#include <QPainter>
#include <QStyle>

TGruppe::TGruppe(const QString& name, const QString& titel, QWidget* parent) : QGroupBox(titel, parent) {
  setObjectName(name);
}

// The caption starts 8 pixels in and keeps 8 pixels of frame after it.
QString TGruppe::GezeigterTitel() const {
  return QFontMetrics(font(), this).elidedText(title(), Qt::ElideRight, width() - 16, Qt::TextShowMnemonic);
}

void TGruppe::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  const QFontMetrics metrik(font(), this);
  const int mitte = metrik.height() / 2;

  // An etched frame: a dark line with a light one beside it.
  const QRect rahmen = rect().adjusted(0, mitte, -1, -1);
  maler.setPen(palette().color(QPalette::Light));
  maler.drawRect(rahmen.translated(1, 1).adjusted(0, 0, -1, -1));
  maler.setPen(palette().color(QPalette::Mid));
  maler.drawRect(rahmen.adjusted(0, 0, -1, -1));

  // The caption's own blanks keep the frame line away from its words.
  const QString text = GezeigterTitel();
  if (text.isEmpty()) return;
  const QRect feld(8, 0, std::min(metrik.horizontalAdvance(text), width() - 16), metrik.height());
  maler.fillRect(feld, palette().brush(QPalette::Button));
  style()->drawItemText(&maler, feld, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                        text, QPalette::WindowText);
}
