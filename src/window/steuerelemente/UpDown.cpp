/*
 * Steps the whole number in a line edit by one, from two auto-repeating buttons or the Up and Down
 * keys. Both ways end in Schritt, which reads the position, adds the direction and writes the
 * clamped result back. Pos keeps the last accepted number and stands in while the edit's text is
 * empty, malformed or out of range.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

TUpDown::TUpDown(const QString& name, QLineEdit* edit, int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), Edit(edit), Minimum(minimum), Maximum(maximum), Pos(std::clamp(position, minimum, maximum)) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  Hoch = NeuerKnopf(Qt::UpArrow, +1);
  Runter = NeuerKnopf(Qt::DownArrow, -1);
  Edit->installEventFilter(this);
}

QToolButton* TUpDown::NeuerKnopf(Qt::ArrowType pfeil, int richtung) {
  auto* knopf = new QToolButton(this);
  knopf->setArrowType(pfeil);
  knopf->setFocusPolicy(Qt::NoFocus);
  knopf->setAutoRepeat(true);
  knopf->setAccessibleName(richtung > 0 ? QStringLiteral("+1") : QStringLiteral("-1"));
  connect(knopf, &QToolButton::clicked, this, [this, richtung] { Schritt(richtung); });
  return knopf;
}

void TUpDown::resizeEvent(QResizeEvent*) {
  // With an odd height the lower button gets the spare pixel: 21 gives 10 and 11.
  const int oben = height() / 2;
  Hoch->setGeometry(0, 0, width(), oben);
  Runter->setGeometry(0, oben, width(), height() - oben);
}

int TUpDown::Position() {
  const QString text = Edit->text();
  bool ok = false;
  const int wert = text.toInt(&ok);
  // toInt alone would also take a signed text such as "+5".
  const bool nurZiffern =
      !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (ok && nurZiffern && wert >= Minimum && wert <= Maximum) Pos = wert;
  return Pos;
}

void TUpDown::SetzePosition(int position) {
  // In a range of 0 to 10, a step up from 10 asks for 11 and ends at 10 again.
  Pos = std::clamp(position, Minimum, Maximum);
  const QString text = QString::number(Pos);
  if (Edit->text() != text) Edit->setText(text);  // the same text would move the caret
}

void TUpDown::Schritt(int richtung) {
  const int alt = Position();
  SetzePosition(alt + richtung);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit && event->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
      Schritt(taste == Qt::Key_Up ? +1 : -1);
      // The key ends here and does not reach the edit.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
