#pragma once
// What screen readers learn about a TAuswahlListe. Qt's own interface for drop-down lists names
// them on Linux by their current item, so every list would be heard as "0 - Keine"; this one
// names the list by its accessible name and gives the current item as its value.

#include <QAccessibleWidget>

class TAuswahlListe;

class TZugaenglicheListe : public QAccessibleWidget {
public:
  explicit TZugaenglicheListe(TAuswahlListe* liste);

  // For QAccessible::installFactory: answers for TAuswahlListe only.
  static QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt);

  QString text(QAccessible::Text art) const override;
  QAccessible::State state() const override;
  // The item list is the one child, as with Qt's own drop-down lists.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* kind) const override;
  QStringList actionNames() const override;
  void doAction(const QString& aktion) override;

private:
  TAuswahlListe* Liste() const;
};
