#pragma once
// What screen readers learn about a TRegler: its position in words. Orca reads a slider's
// position only as a number ("0" to "11"); a spin box it reads by its text, and it is worked
// with the same arrow keys, so the slider presents itself as one.

#include <QAccessibleWidget>

#include "LeseText.h"

class TRegler;

class TZugaenglicherRegler : public QAccessibleWidget, public TLeseText, public QAccessibleValueInterface {
public:
  explicit TZugaenglicherRegler(TRegler* regler);

  void* interface_cast(QAccessible::InterfaceType art) override;
  QString text(QAccessible::Text art) const override;
  using TLeseText::text;

  // The value: the slider position, which Orca needs to notice a change.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& wert) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

protected:
  // The text: the position in words.
  QString Inhalt() const override;

private:
  TRegler* Regler() const;
};
