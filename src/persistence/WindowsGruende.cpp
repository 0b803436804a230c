#include "WindowsGruende.h"

#include <windows.h>

#include "QText.h"
#include "i18n/Meldungen.h"

// The system's text, except for the cases a player meets most: an editor or a sync client holding
// the file, and a full disk.
QString Windowsgrund(unsigned long fehler) {
  switch (fehler) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return Q(Meldung(mAnderesProgramm));
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return Q(Meldung(mDatentraegerVoll));
    default: return qt_error_string(static_cast<int>(fehler)).trimmed();
  }
}

QString Schreibgeschuetzt() { return Q(Meldung(mSchreibgeschuetzt)); }
