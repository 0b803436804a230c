#pragma once
// The text interface of a control that shows one line to read, not to edit: no caret, no
// attributes; the derived interface says what the line is and whether it counts as selected.

#include <QAccessible>

class TLeseText : public QAccessibleTextInterface {
public:
  QString text(int anfang, int ende) const override;
  int characterCount() const override { return static_cast<int>(Inhalt().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return GanzGewaehlt() && characterCount() > 0 ? 1 : 0; }
  void selection(int, int* anfang, int* ende) const override;
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int stelle, int* anfang, int* ende) const override;

protected:
  virtual QString Inhalt() const = 0;
  virtual bool GanzGewaehlt() const { return false; }
};
