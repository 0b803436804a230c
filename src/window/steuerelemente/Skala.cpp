/*
 * Draws each blank-separated mark of the label's text under the slider position it belongs to,
 * asking the slider's style where the handle would stand. Without a slider, or with too many marks
 * for its range, it draws as a plain label.
 */
#include "Skala.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

TSkala::TSkala(const QString& name, const QString& text, const QSlider* regler, int ersterWert, QWidget* parent)
    : QLabel(text, parent), Regler(regler), ErsterWert(ersterWert) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
}

QString TSkala::Marke(int wert) const {
  const QStringList marken = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const int i = wert - ErsterWert;
  return i >= 0 && i < marken.size() ? marken[i] : QString();
}

int TSkala::Mitte(int wert) const {
  QStyleOptionSlider option;
  option.initFrom(Regler);
  option.orientation = Qt::Horizontal;
  option.minimum = Regler->minimum();
  option.maximum = Regler->maximum();
  option.sliderPosition = wert;
  option.sliderValue = wert;
  const QRect griff = Regler->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, Regler);
  return mapFromGlobal(Regler->mapToGlobal(griff.center())).x();
}

void TSkala::paintEvent(QPaintEvent* event) {
  const QStringList marken = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Mitte needs a slider, so null is caught first. With a first value of 1 and a maximum of 5,
  // five marks fit and six do not.
  if (Regler == nullptr || ErsterWert + marken.size() - 1 > Regler->maximum()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter maler(this);
  maler.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrik(font());
  for (int i = 0; i < marken.size(); ++i) {
    const int breite = metrik.horizontalAdvance(marken[i]);
    // In a width of 200, a 30 wide mark centred at 190 would start at 175; it moves to 170 to stay
    // whole.
    const int x = std::min(Mitte(ErsterWert + i) - breite / 2, width() - breite);
    maler.drawText(QRect(x, 0, breite, height()), Qt::AlignCenter, marken[i]);
  }
}
