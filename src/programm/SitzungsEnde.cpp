/*
 * Ends the event loop once the state is saved.
 */
#include "SitzungsEnde.h"

#include <QCoreApplication>

#include "window/fenster/Kavento.h"

void TSitzungsEnde::Beende() {
  // Outlasts an exit() called before exec(), which has no effect.
  Beendet = true;
  Fenster.Sitzungsende();
  QCoreApplication::exit(0);
}

int TSitzungsEnde::Ausfuehren() { return Beendet ? 0 : QCoreApplication::exec(); }
