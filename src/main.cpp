// Program entry: one window, shown until it is closed. No arguments are read.
#include <QApplication>

#include "Kavento.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  TKavento kavento;
  kavento.show();
  return anwendung.exec();
}
