#pragma once
// A check box whose caption, when wider than the box, is shortened with "…" at its end.

#include <QCheckBox>

class TKontrollkaestchen : public QCheckBox {
  Q_OBJECT
public:
  TKontrollkaestchen(const QString& name, const QString& text, QWidget* parent);

  // The caption as drawn.
  QString GezeigterText() const;

protected:
  void paintEvent(QPaintEvent* event) override;
};
