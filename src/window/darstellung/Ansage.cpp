/*
 * Queues a single announcement for a burst of changes, then gives the focused input the overall
 * result as its description and reports a number that differs from what was typed. Angesagt holds
 * the input that carries the description, so that it can be cleared later.
 */
#include "Ansage.h"

#include <QAccessible>
#include <QApplication>

#include "StatistikTafel.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"

void TAnsage::Plane() {
  if (Geplant) return;
  Geplant = true;
  // With the window as context, Qt drops the queued call if the window is destroyed first.
  QMetaObject::invokeMethod(
      &Fenster, [this] { SageAn(); }, Qt::QueuedConnection);
}

void TAnsage::SageAn() {
  Geplant = false;
  QWidget* fokus = QApplication::focusWidget();
  if (fokus != nullptr && Fenster.isAncestorOf(fokus)) {
    // Must run before Angesagt is overwritten, as FokusWechsel ignores any other widget.
    if (fokus != Angesagt) FokusWechsel(Angesagt);
    Angesagt = fokus;
    const QString gesamt = Tafel.Gesamtergebnis();
    if (fokus->accessibleDescription() != gesamt) fokus->setAccessibleDescription(gesamt);
    auto* eingabe = qobject_cast<TBeschrifteteEingabe*>(fokus);
    if (eingabe != nullptr && eingabe->text() != eingabe->Getippt() && QAccessible::isActive()) {
      QAccessibleValueChangeEvent ereignis(eingabe, eingabe->text().toDouble());
      QAccessible::updateAccessibility(&ereignis);
    }
  }
  // Done even when the focus lies outside the window.
  for (const TEingabespalte& s : Spalten) {
    s.Eintritt->VergissGetippt();
    s.Zuschauer->VergissGetippt();
  }
}

void TAnsage::FokusWechsel(QWidget* alt) {
  if (alt == nullptr || alt != Angesagt || alt->hasFocus()) return;
  Angesagt = nullptr;
  if (!alt->accessibleDescription().isEmpty()) alt->setAccessibleDescription(QString());
}
