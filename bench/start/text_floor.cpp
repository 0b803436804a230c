// The first floor of start-up: a window of Kavento's size and font holding one line of text,
// shown and painted once. What any Qt program that shows text pays.
#include <QApplication>
#include <QLabel>

#include "Schrift.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.setFixedSize(728, 686);
  fenster.setFont(FensterSchrift());
  auto* text = new QLabel(QStringLiteral("Kavento – Stadionplaner"), &fenster);
  text->setGeometry(8, 8, 400, 16);
  fenster.show();
  fenster.repaint();
  QCoreApplication::processEvents();
  return 0;
}
