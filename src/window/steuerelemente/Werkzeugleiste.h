#pragma once
// The tool bar: its buttons and dividers in one row from 4 pixels in, each beginning where the one
// before it ends. Image buttons and dividers keep their widths; the text buttons share the rest,
// the widest giving way first, so that nothing leaves the bar.

#include <QWidget>

class TWerkzeugleiste : public QWidget {
  Q_OBJECT
public:
  TWerkzeugleiste(const QString& name, QWidget* parent);

  // Places the elements anew, after a text has changed.
  void Ordne();
};
