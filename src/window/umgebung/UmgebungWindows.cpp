#include "Umgebung.h"

#include <windows.h>

#include <QWidget>

// The system's own box: read by every Windows screen reader, closed as players know it.
void TUmgebung::Fehlermeldung(QWidget* parent, const QString& titel, const QString& text) {
  Protokolliere(text);
  const HWND besitzer = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
  ::MessageBoxW(besitzer, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(titel.utf16()), MB_OK | MB_ICONERROR);
}
