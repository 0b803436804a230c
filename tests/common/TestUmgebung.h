#pragma once
// The window's desktop for tests and benchmarks: counts beeps, collects error messages instead of
// showing them, uses "." as thousands separator and can run code from inside a beeping handler.

#include <QString>
#include <QStringList>
#include <functional>

#include "window/umgebung/Umgebung.h"

class TTestUmgebung : public TUmgebung {
public:
  void Piep() override {
    ++Pieptoene;
    if (BeimPiep) BeimPiep();
  }
  void Fehlermeldung(QWidget*, const QString& titel, const QString& text) override {
    Titel << titel;
    Meldungen << text;
  }
  QString Tausendertrenner() const override { return Trenner; }

  int Pieptoene = 0;
  std::function<void()> BeimPiep;  // runs inside the handler that beeps
  QStringList Titel;
  QStringList Meldungen;
  QString Trenner = QStringLiteral(".");
};
