#include "Umgebung.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

void TUmgebung::Piep() { QApplication::beep(); }

void TUmgebung::Fehlermeldung(QWidget* parent, const QString& titel, const QString& text) {
  QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QString TUmgebung::Tausendertrenner() const { return QLocale::system().groupSeparator(); }
