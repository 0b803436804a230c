#pragma once
// A fresh temporary folder as the working directory, for as long as it lives; the window finds
// settings.ini and lang.txt there. The previous working directory comes back at the end.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TArbeitsordner : public QTemporaryDir {
public:
  TArbeitsordner() : Vorher(QDir::currentPath()) { QDir::setCurrent(path()); }
  ~TArbeitsordner() { QDir::setCurrent(Vorher); }
  TArbeitsordner(const TArbeitsordner&) = delete;
  TArbeitsordner& operator=(const TArbeitsordner&) = delete;

private:
  QString Vorher;
};
