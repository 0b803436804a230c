#pragma once
// A framed group whose caption sits on its frame line, the same under every style, so that the
// fixed layout keeps 15 pixels above its contents for the caption. A caption wider than the frame
// is shortened with "…" at its end.

#include <QGroupBox>

class TGruppe : public QGroupBox {
  Q_OBJECT
public:
  TGruppe(const QString& name, const QString& titel, QWidget* parent);

  // The caption as drawn.
  QString GezeigterTitel() const;

protected:
  void paintEvent(QPaintEvent* event) override;
};
