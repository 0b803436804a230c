#pragma once
// What screen readers learn about a TAuswahlListe. Qt's own interface for drop-down lists names
// them on Linux by their current item, so every list would be heard as "0 - Keine"; this one
// names the list by its accessible name and gives the current item as its value and as its text:
// Orca reads a list's current item through the text interface, as Qt 6.4 offers no selection on
// the accessibility bus. The whole item counts as selected text, so that Orca speaks a new item
// that the list reports as inserted (TAuswahlListe does so while it has the focus).

#include <QAccessibleWidget>

#include "LeseText.h"

class TAuswahlListe;

class TZugaenglicheListe : public QAccessibleWidget, public TLeseText {
public:
  explicit TZugaenglicheListe(TAuswahlListe* liste);

  void* interface_cast(QAccessible::InterfaceType art) override;
  QString text(QAccessible::Text art) const override;
  using TLeseText::text;
  QAccessible::State state() const override;
  // The item list is the one child, as with Qt's own drop-down lists.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* kind) const override;
  QStringList actionNames() const override;
  void doAction(const QString& aktion) override;

protected:
  // The text: the current item, selected as a whole.
  QString Inhalt() const override;
  bool GanzGewaehlt() const override { return true; }

private:
  TAuswahlListe* Liste() const;
};
