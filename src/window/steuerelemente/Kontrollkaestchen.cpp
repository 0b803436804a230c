/*
 * Draws a check box with its caption shortened to the room the style leaves for it; painting and
 * the text query share one calculation.
 */
#include "Kontrollkaestchen.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TKontrollkaestchen::TKontrollkaestchen(const QString& name, const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
  setObjectName(name);
}

QString TKontrollkaestchen::GezeigterText() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const int breite = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
  return fontMetrics().elidedText(text(), Qt::ElideRight, breite, Qt::TextShowMnemonic);
}

void TKontrollkaestchen::paintEvent(QPaintEvent*) {
  QStylePainter maler(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Only the option's copy is shortened; text() keeps the whole caption.
  option.text = GezeigterText();
  maler.drawControl(QStyle::CE_CheckBox, option);
}
