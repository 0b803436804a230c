#include "AuswahlListe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

TAuswahlListe::TAuswahlListe(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // Qt's default lets a wheel turn over an unfocused list change it by accident.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::currentIndexChanged, this, &TAuswahlListe::MeldeEintrag);
}

void TAuswahlListe::MeldeEintrag() {
  // Qt 6.4 tells the accessibility bus only that the list's name changed, which Orca ignores for
  // lists; a new item reported as inserted text is spoken.
  if (!hasFocus() || !QAccessible::isActive() || currentText().isEmpty()) return;
  QAccessibleTextInsertEvent ereignis(this, 0, currentText());
  QAccessible::updateAccessibility(&ereignis);
}

void TAuswahlListe::SetzeAuswahl(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void TAuswahlListe::showPopup() {
  // Set before the popup appears: opening it moves focus and pointer away from the list.
  Aufgeklappt = true;
  QComboBox::showPopup();
  QWidget* popup = view()->window();
  if (popup != Klappliste) {
    Klappliste = popup;
    Klappliste->installEventFilter(this);
  }
  Aufgeklappt = Klappliste->isVisible();
}

void TAuswahlListe::hidePopup() {
  QComboBox::hidePopup();
  Aufgeklappt = false;
}

bool TAuswahlListe::eventFilter(QObject* watched, QEvent* event) {
  // The popup also closes without hidePopup, e.g. by a click outside it.
  if (watched == Klappliste && event->type() == QEvent::Hide) Aufgeklappt = false;
  return QComboBox::eventFilter(watched, event);
}

void TAuswahlListe::enterEvent(QEnterEvent* event) {
  QComboBox::enterEvent(event);
  emit ZeigerBetritt();
}

void TAuswahlListe::leaveEvent(QEvent* event) {
  QComboBox::leaveEvent(event);
  emit ZeigerVerlaesst();
}

void TAuswahlListe::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  emit FokusErhalten();
}

void TAuswahlListe::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  emit FokusVerloren();
}

void TAuswahlListe::wheelEvent(QWheelEvent* event) {
  if (hasFocus()) {
    QComboBox::wheelEvent(event);
  } else {
    event->ignore();  // let the surrounding widget have it
  }
}

namespace {

// The selected item's text, shortened to the room the style gives it.
QString Gekuerzt(const QComboBox* liste, const QStyleOptionComboBox& option) {
  const QRect feld = liste->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, liste);
  return QFontMetrics(liste->font(), liste).elidedText(option.currentText, Qt::ElideRight, feld.width() - 2);
}

}  // namespace

QString TAuswahlListe::GezeigterText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return Gekuerzt(this, option);
}

void TAuswahlListe::paintEvent(QPaintEvent*) {
  // As QComboBox draws itself, with the text shortened instead of cut.
  QStylePainter maler(this);
  maler.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  maler.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = Gekuerzt(this, option);
  maler.drawControl(QStyle::CE_ComboBoxLabel, option);
}
