#include "Umgebung.h"

#include <QMessageBox>

// Qt's own box, which the desktop's screen reader reads through the accessibility bus.
void TUmgebung::Fehlermeldung(QWidget* parent, const QString& titel, const QString& text) {
  Protokolliere(text);
  QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
