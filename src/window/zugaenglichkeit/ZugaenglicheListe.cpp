/*
 * Presents a drop-down list as a combo box that gives its current item as value and as text, and
 * opens or closes on request. Inhalt feeds the text methods inherited from TLeseText. The three
 * child methods must agree with each other: the view is child 0 if there is one, and otherwise
 * there are no children.
 */
#include "ZugaenglicheListe.h"

#include <QAbstractItemView>

#include "window/steuerelemente/AuswahlListe.h"

TZugaenglicheListe::TZugaenglicheListe(TAuswahlListe* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

void* TZugaenglicheListe::interface_cast(QAccessible::InterfaceType art) {
  // TLeseText is the second base, so its address differs from that of the object and needs the
  // cast.
  if (art == QAccessible::TextInterface) return static_cast<TLeseText*>(this);
  return QAccessibleWidget::interface_cast(art);
}

TAuswahlListe* TZugaenglicheListe::Liste() const { return static_cast<TAuswahlListe*>(widget()); }

QString TZugaenglicheListe::text(QAccessible::Text art) const {
  if (art == QAccessible::Value) return Liste()->currentText();
  // A list without an accessible name falls back to the name Qt gives it.
  if (art == QAccessible::Name && !Liste()->accessibleName().isEmpty()) return Liste()->accessibleName();
  return QAccessibleWidget::text(art);
}

QAccessible::State TZugaenglicheListe::state() const {
  QAccessible::State zustand = QAccessibleWidget::state();
  zustand.expandable = true;
  zustand.expanded = Liste()->IstAufgeklappt();
  return zustand;
}

int TZugaenglicheListe::childCount() const { return Liste()->view() ? 1 : 0; }

QAccessibleInterface* TZugaenglicheListe::child(int index) const {
  return index == 0 && Liste()->view() ? QAccessible::queryAccessibleInterface(Liste()->view()) : nullptr;
}

int TZugaenglicheListe::indexOfChild(const QAccessibleInterface* kind) const {
  // Compared by the object behind the interface, not by the interface pointer.
  return kind && Liste()->view() && kind->object() == Liste()->view() ? 0 : -1;
}

QStringList TZugaenglicheListe::actionNames() const {
  return QStringList{QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()} +
         QAccessibleWidget::actionNames();
}

void TZugaenglicheListe::doAction(const QString& aktion) {
  if (aktion != QAccessibleActionInterface::showMenuAction() && aktion != QAccessibleActionInterface::pressAction()) {
    QAccessibleWidget::doAction(aktion);
    return;
  }
  // Both actions do the same: they open a closed list and close an open one.
  if (Liste()->IstAufgeklappt()) {
    Liste()->hidePopup();
  } else {
    Liste()->showPopup();
  }
}

QString TZugaenglicheListe::Inhalt() const { return Liste()->currentText(); }
