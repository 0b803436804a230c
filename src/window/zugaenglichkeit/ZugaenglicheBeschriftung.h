#pragma once
// What screen readers learn about a TBeschriftung: a figure is named with its row and column
// ("Stadionkapazität, Nachher: 12.000"), and an empty label is not heard at all.

#include <QAccessibleWidget>

class TBeschriftung;

class TZugaenglicheBeschriftung : public QAccessibleWidget {
public:
  explicit TZugaenglicheBeschriftung(TBeschriftung* label);

  QString text(QAccessible::Text art) const override;
  QAccessible::State state() const override;

private:
  TBeschriftung* Label() const;
};
