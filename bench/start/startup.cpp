// Start-up as the player meets it: the real window in a working directory with a representative
// settings.ini, shown (settings load and first recalculation) and painted once, then the end.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BeispielEinstellungen.h"
#include "window/fenster/Kavento.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QTemporaryDir ordner;
  QDir::setCurrent(ordner.path());
  QFile datei(ordner.filePath(QStringLiteral("settings.ini")));
  if (!datei.open(QIODevice::WriteOnly) || datei.write(BeispielEinstellungen) < 0) return 1;
  datei.close();
  TKavento kavento;
  kavento.show();
  kavento.repaint();
  QCoreApplication::processEvents();
  return 0;
}
