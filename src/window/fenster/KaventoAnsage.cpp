// What a screen reader hears after a change: the overall result as the focused input's
// description, and a number the program set in the focused entry as its new value.

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "Kavento.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Regler.h"
#include "window/steuerelemente/Skala.h"

void TKavento::PlaneAnsage() {
  // After the event that caused the change: only then is it known whether the user's edit or
  // the program left the entry's number.
  if (AnsageGeplant) return;
  AnsageGeplant = true;
  QMetaObject::invokeMethod(this, &TKavento::SageAn, Qt::QueuedConnection);
}

void TKavento::SageAn() {
  AnsageGeplant = false;
  QWidget* fokus = QApplication::focusWidget();
  if (fokus != nullptr && isAncestorOf(fokus)) {
    if (fokus != Angesagt) FokusWechsel(Angesagt);
    Angesagt = fokus;
    const QString gesamt = Statistik.Gesamtergebnis();
    if (fokus->accessibleDescription() != gesamt) fokus->setAccessibleDescription(gesamt);
    auto* eingabe = qobject_cast<TBeschrifteteEingabe*>(fokus);
    if (eingabe != nullptr && eingabe->text() != eingabe->Getippt() && QAccessible::isActive()) {
      QAccessibleValueChangeEvent ereignis(eingabe, eingabe->text().toDouble());
      QAccessible::updateAccessibility(&ereignis);
    }
  }
  for (TEingabespalte& s : Spalten) {
    s.Eintritt->VergissGetippt();
    s.Zuschauer->VergissGetippt();
  }
}

QString TKavento::Stellung() const {
  const int wert = ZuschauerRegler->value();
  return wert == 0 ? ZuschauerManuell->text() : ZuschauerSkala->Marke(wert);
}

void TKavento::FokusWechsel(QWidget* alt) {
  if (alt == nullptr || alt != Angesagt || alt->hasFocus()) return;
  Angesagt = nullptr;
  if (!alt->accessibleDescription().isEmpty()) alt->setAccessibleDescription(QString());
}
