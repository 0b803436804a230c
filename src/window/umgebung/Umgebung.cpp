#include "Umgebung.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

// Qt asks the platform: on Windows the system's default sound (MessageBeep).
void TUmgebung::Piep() { QApplication::beep(); }

void TUmgebung::Protokolliere(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
}

// On Windows the user's own setting (Region → additional settings), not the language's default.
QString TUmgebung::Tausendertrenner() const { return QLocale::system().groupSeparator(); }
