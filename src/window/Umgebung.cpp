#include "Umgebung.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

// Qt asks the platform: on Windows the system's default sound (MessageBeep).
void TUmgebung::Piep() { QApplication::beep(); }

void TUmgebung::Protokolliere(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
}

void TUmgebung::Fehlermeldung(QWidget* parent, const QString& titel, const QString& text) {
  Protokolliere(text);
#ifdef _WIN32
  // The system's own box: read by every Windows screen reader, closed as players know it.
  const HWND besitzer = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
  ::MessageBoxW(besitzer, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(titel.utf16()), MB_OK | MB_ICONERROR);
#else
  QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
#endif
}

// On Windows the user's own setting (Region → additional settings), not the language's default.
QString TUmgebung::Tausendertrenner() const { return QLocale::system().groupSeparator(); }
