#pragma once
// What screen readers learn about a TBeschrifteteEingabe: an editable text, as with Qt's own
// entries, and its number as a value. When the program changes the number, a value change makes
// Orca read the entry again ("Eintritt, Geplant text 16"); for a text change that no key of the
// user's explains, it stays silent.

#include <QAccessibleWidget>

class TBeschrifteteEingabe;

class TZugaenglicheEingabe : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleValueInterface {
public:
  explicit TZugaenglicheEingabe(TBeschrifteteEingabe* eingabe);

  void* interface_cast(QAccessible::InterfaceType art) override;
  QString text(QAccessible::Text art) const override;
  void setText(QAccessible::Text art, const QString& text) override;
  QAccessible::State state() const override;

  QString text(int anfang, int ende) const override;
  int characterCount() const override;
  int cursorPosition() const override;
  void setCursorPosition(int stelle) override;
  int selectionCount() const override;
  void selection(int, int* anfang, int* ende) const override;
  void addSelection(int anfang, int ende) override;
  void removeSelection(int) override;
  void setSelection(int, int anfang, int ende) override;
  QRect characterRect(int stelle) const override;
  int offsetAtPoint(const QPoint& punkt) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int stelle, int* anfang, int* ende) const override;
  // The entry is one line: a line is its whole text, wherever the caret stands.
  QString textAtOffset(int stelle, QAccessible::TextBoundaryType art, int* anfang, int* ende) const override;

  void deleteText(int anfang, int ende) override;
  void insertText(int stelle, const QString& text) override;
  void replaceText(int anfang, int ende, const QString& text) override;

  // The value: the entry's whole number, 0 when it holds none.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& wert) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

private:
  TBeschrifteteEingabe* Eingabe() const;
};
