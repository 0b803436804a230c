// Program entry: one window, shown until it is closed. No arguments are read.
#include <QApplication>

#include "programm/SitzungsEnde.h"
#include "window/fenster/Kavento.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  // Wayland desktops find the menu entry, and with it the icon, only by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kavento.Kavento"));
  TKavento kavento;
  TSitzungsEnde ende(kavento);
  kavento.show();
  return ende.Ausfuehren();
}
