#include "Zugaenglichkeit.h"

#include <QAccessible>
#include <QFrame>
#include <QToolButton>

#include "StummesElement.h"
#include "ZugaenglicheBeschriftung.h"
#include "ZugaenglicheEingabe.h"
#include "ZugaenglicheListe.h"
#include "ZugaenglicherRegler.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Beschriftung.h"
#include "window/steuerelemente/Regler.h"
#include "window/steuerelemente/UpDown.h"

void TZugaenglichkeit::Einrichten() {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(&TZugaenglichkeit::Fabrik);
    return true;
  }();
  (void)eingerichtet;
}

QAccessibleInterface* TZugaenglichkeit::Fabrik(const QString& klasse, QObject* objekt) {
  // Qt asks once per class of the object's ancestry, the object's own class first.
  if (klasse == QLatin1String("TAuswahlListe")) return new TZugaenglicheListe(static_cast<TAuswahlListe*>(objekt));
  if (klasse == QLatin1String("TBeschriftung")) {
    return new TZugaenglicheBeschriftung(static_cast<TBeschriftung*>(objekt));
  }
  if (klasse == QLatin1String("TRegler")) return new TZugaenglicherRegler(static_cast<TRegler*>(objekt));
  if (klasse == QLatin1String("TBeschrifteteEingabe")) {
    return new TZugaenglicheEingabe(static_cast<TBeschrifteteEingabe*>(objekt));
  }
  // Drawn only for the eye: the stand picture, the tool bar's separators, the up-down control,
  // whose arrows do what Up and Down do in its entry.
  auto* widget = qobject_cast<QWidget*>(objekt);
  if (widget == nullptr) return nullptr;
  const bool trenner = klasse == QLatin1String("QFrame") && widget->metaObject() == &QFrame::staticMetaObject;
  const bool pfeil = klasse == QLatin1String("QToolButton") && qobject_cast<TUpDown*>(widget->parentWidget());
  if (klasse == QLatin1String("TBild") || klasse == QLatin1String("TUpDown") || trenner || pfeil) {
    return new TStummesElement(widget);
  }
  return nullptr;
}
