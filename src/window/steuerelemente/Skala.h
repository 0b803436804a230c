#pragma once
// The percentage scale under the spectator slider. Its text is one line of marks separated by
// blanks; each mark is drawn centred under its slider position, whatever the font's widths.

#include <QLabel>

class QSlider;

class TSkala : public QLabel {
  Q_OBJECT
public:
  // Mark i of the text stands under slider position ersterWert + i.
  TSkala(const QString& name, const QString& text, const QSlider* regler, int ersterWert, QWidget* parent);
  // The mark under a slider position; empty where there is none.
  QString Marke(int wert) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int Mitte(int wert) const;
  const QSlider* Regler;
  int ErsterWert;
};
