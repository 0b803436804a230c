/*
 * Answers a screen reader's queries about a single-line entry and passes its edits on. No text or
 * caret place is stored here: the methods ask the entry itself through Eingabe(), so the answers
 * follow its present state. Insertion and deletion are both special cases of replaceText. Ranges
 * arrive as a start and an end that is not included, while the entry takes a start and a length.
 */
#include "ZugaenglicheEingabe.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <limits>

#include "window/steuerelemente/BeschrifteteEingabe.h"

TZugaenglicheEingabe::TZugaenglicheEingabe(TBeschrifteteEingabe* eingabe)
    : QAccessibleWidget(eingabe, QAccessible::EditableText) {}

TBeschrifteteEingabe* TZugaenglicheEingabe::Eingabe() const { return static_cast<TBeschrifteteEingabe*>(widget()); }

void* TZugaenglicheEingabe::interface_cast(QAccessible::InterfaceType art) {
  switch (art) {
    // Each interface is a base class with its own place in the object, so the cast must come
    // before the pointer turns into void*; a plain this would point the caller at the wrong base.
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
    default: return QAccessibleWidget::interface_cast(art);
  }
}

QString TZugaenglicheEingabe::text(QAccessible::Text art) const {
  if (art == QAccessible::Value) return Eingabe()->text();
  return QAccessibleWidget::text(art);
}

void TZugaenglicheEingabe::setText(QAccessible::Text art, const QString& text) {
  // Other kinds, such as the name, are ignored: only the content can be set this way.
  if (art == QAccessible::Value) Eingabe()->setText(text);
}

QAccessible::State TZugaenglicheEingabe::state() const {
  QAccessible::State zustand = QAccessibleWidget::state();
  zustand.editable = !Eingabe()->isReadOnly();
  zustand.readOnly = Eingabe()->isReadOnly();
  zustand.selectableText = true;
  return zustand;
}

QString TZugaenglicheEingabe::text(int anfang, int ende) const {
  const QString text = Eingabe()->text();
  if (ende < 0 || ende > text.size()) ende = static_cast<int>(text.size());
  // An empty or reversed range, or a negative start, gives an empty text. "1234" from 1 to -1
  // gives "234".
  return anfang >= 0 && anfang < ende ? text.mid(anfang, ende - anfang) : QString();
}

int TZugaenglicheEingabe::characterCount() const { return static_cast<int>(Eingabe()->text().size()); }

int TZugaenglicheEingabe::cursorPosition() const { return Eingabe()->cursorPosition(); }

void TZugaenglicheEingabe::setCursorPosition(int stelle) { Eingabe()->setCursorPosition(stelle); }

int TZugaenglicheEingabe::selectionCount() const { return Eingabe()->hasSelectedText() ? 1 : 0; }

void TZugaenglicheEingabe::selection(int, int* anfang, int* ende) const {
  *anfang = *ende = 0;
  // Without a selection selectionStart() is -1, so the 0 and 0 set above are the answer.
  if (!Eingabe()->hasSelectedText()) return;
  *anfang = Eingabe()->selectionStart();
  *ende = *anfang + static_cast<int>(Eingabe()->selectedText().size());
}

// The entry holds one selection at most, so adding one replaces the one before.
void TZugaenglicheEingabe::addSelection(int anfang, int ende) { setSelection(0, anfang, ende); }

void TZugaenglicheEingabe::removeSelection(int) { Eingabe()->deselect(); }

// From 2 to 5 becomes start 2 and length 3.
void TZugaenglicheEingabe::setSelection(int, int anfang, int ende) { Eingabe()->setSelection(anfang, ende - anfang); }

QRect TZugaenglicheEingabe::characterRect(int stelle) const {
  // From the caret's place, as the entry lays out its single line.
  const QLineEdit* eingabe = Eingabe();
  const QString text = eingabe->text();
  // The place after the last character has no rectangle, though the caret can stand there.
  if (stelle < 0 || stelle >= text.size()) return {};
  QStyleOptionFrame option;
  option.initFrom(eingabe);
  const QRect feld = eingabe->style()->subElementRect(QStyle::SE_LineEditContents, &option, eingabe);
  const QFontMetrics metrik = eingabe->fontMetrics();
  // The character begins where the text before it ends.
  const int x = feld.x() + metrik.horizontalAdvance(text.left(stelle));
  const QRect zeichen(x, feld.y(), metrik.horizontalAdvance(text.at(stelle)), feld.height());
  // Up to here the place is relative to the entry; callers expect screen coordinates, which
  // offsetAtPoint turns back.
  return QRect(eingabe->mapToGlobal(zeichen.topLeft()), zeichen.size());
}

int TZugaenglicheEingabe::offsetAtPoint(const QPoint& punkt) const {
  return Eingabe()->cursorPositionAt(Eingabe()->mapFromGlobal(punkt));
}

QString TZugaenglicheEingabe::attributes(int stelle, int* anfang, int* ende) const {
  // No attributes: the whole text is one run.
  (void)stelle;
  *anfang = 0;
  *ende = characterCount();
  return {};
}

QString TZugaenglicheEingabe::textAtOffset(int stelle, QAccessible::TextBoundaryType art, int* anfang,
                                           int* ende) const {
  if (art != QAccessible::LineBoundary && art != QAccessible::ParagraphBoundary && art != QAccessible::NoBoundary) {
    // Characters, words and sentences are left to Qt's own division of the text.
    return QAccessibleTextInterface::textAtOffset(stelle, art, anfang, ende);
  }
  *anfang = 0;
  *ende = characterCount();
  return Eingabe()->text();
}

void TZugaenglicheEingabe::deleteText(int anfang, int ende) { replaceText(anfang, ende, QString()); }

void TZugaenglicheEingabe::insertText(int stelle, const QString& text) { replaceText(stelle, stelle, text); }

void TZugaenglicheEingabe::replaceText(int anfang, int ende, const QString& text) {
  QString neu = Eingabe()->text();
  // "1200" from 1 to 3 with "5" becomes "150". insertText passes an equal start and end, so
  // nothing is removed; deleteText passes an empty text, so nothing is added.
  neu.replace(anfang, ende - anfang, text);
  Eingabe()->setText(neu);
}

QVariant TZugaenglicheEingabe::currentValue() const { return Eingabe()->text().toDouble(); }

void TZugaenglicheEingabe::setCurrentValue(const QVariant& wert) {
  // Goes through a whole number because QString::number would write a double of 1000000 as
  // "1e+06".
  Eingabe()->setText(QString::number(wert.toLongLong()));
}

QVariant TZugaenglicheEingabe::maximumValue() const { return double(std::numeric_limits<int>::max()); }

QVariant TZugaenglicheEingabe::minimumValue() const { return 0.0; }
