#pragma once
// An up-down spin button attached to the right side of an edit. Its position is clamped to its
// range and written into the edit as plain digits whenever it is set; reading it first adopts the
// edit's text when that is a whole number within the range. The Up and Down keys typed into the
// edit step it too.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
  Q_OBJECT
public:
  TUpDown(const QString& name, QLineEdit* edit, int minimum, int maximum, int position, QWidget* parent);

  int Position();
  void SetzePosition(int position);
  void Schritt(int richtung);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QToolButton* NeuerKnopf(Qt::ArrowType pfeil, int richtung);

  QLineEdit* Edit;
  int Minimum, Maximum, Pos;
  QToolButton* Hoch;
  QToolButton* Runter;
};
