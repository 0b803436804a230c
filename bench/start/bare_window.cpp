// The floor of start-up: an empty Qt window of Kavento's size, shown and painted once.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.setFixedSize(728, 686);
  fenster.show();
  fenster.repaint();
  QCoreApplication::processEvents();
  return 0;
}
