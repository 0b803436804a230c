/*
 * Presents a slider as a spin box: its position in words serves as value text and as the line to
 * read, while the value interface gives the bare number with its range and step. Both come from
 * the slider at each query, so they describe the same position.
 */
#include "ZugaenglicherRegler.h"

#include "window/steuerelemente/Regler.h"

TZugaenglicherRegler::TZugaenglicherRegler(TRegler* regler) : QAccessibleWidget(regler, QAccessible::SpinBox) {}

TRegler* TZugaenglicherRegler::Regler() const { return static_cast<TRegler*>(widget()); }

void* TZugaenglicherRegler::interface_cast(QAccessible::InterfaceType art) {
  if (art == QAccessible::TextInterface) return static_cast<TLeseText*>(this);
  if (art == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(art);
}

QString TZugaenglicherRegler::text(QAccessible::Text art) const {
  if (art == QAccessible::Value) return Regler()->InWorten();
  return QAccessibleWidget::text(art);
}

// TLeseText takes its ranges and its character count from this line.
QString TZugaenglicherRegler::Inhalt() const { return Regler()->InWorten(); }

QVariant TZugaenglicherRegler::currentValue() const { return Regler()->value(); }

// A value that cannot be read as a number arrives as 0.
void TZugaenglicherRegler::setCurrentValue(const QVariant& wert) { Regler()->setValue(wert.toInt()); }

QVariant TZugaenglicherRegler::maximumValue() const { return Regler()->maximum(); }

QVariant TZugaenglicherRegler::minimumValue() const { return Regler()->minimum(); }

QVariant TZugaenglicherRegler::minimumStepSize() const { return Regler()->singleStep(); }
