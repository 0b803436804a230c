#pragma once
// A framed group whose caption sits on its frame line, the same under every style, so that the
// fixed layout keeps 15 pixels above its contents for the caption.

#include <QGroupBox>

class TGruppe : public QGroupBox {
  Q_OBJECT
public:
  TGruppe(const QString& name, const QString& titel, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};
