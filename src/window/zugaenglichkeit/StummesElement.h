#pragma once
// The accessible interface of a control that only the eye needs: screen readers find it in the
// tree but take it as not showing, so neither focus moves nor a review of the screen speak it.

#include <QAccessibleWidget>

class TStummesElement : public QAccessibleWidget {
public:
  explicit TStummesElement(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::State state() const override {
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.invisible = true;
    return zustand;
  }
};
