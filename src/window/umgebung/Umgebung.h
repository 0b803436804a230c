#pragma once
// What the window needs from the desktop beyond its own controls: the beep, the error box and the
// locale's thousands separator. Tests replace it to count beeps, collect messages and fix the
// separator.

#include <QString>

class QWidget;

class TUmgebung {
public:
  virtual ~TUmgebung() = default;
  virtual void Piep();
  // A modal error box over parent, titled with the application title; the text also goes to the
  // error output, where the desktop session keeps it.
  virtual void Fehlermeldung(QWidget* parent, const QString& titel, const QString& text);
  // The text to the error output only.
  virtual void Protokolliere(const QString& text);
  virtual QString Tausendertrenner() const;
};
