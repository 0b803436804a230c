#pragma once
// A slider that can say its position in words ("Manuell", "60%, Zuschauer, Geplant: 1.200") to
// screen readers; the window tells it how.

#include <QSlider>
#include <functional>

class TRegler : public QSlider {
  Q_OBJECT
public:
  TRegler(const QString& name, QWidget* parent);

  void SetzeWortlaut(std::function<QString()> wortlaut) { Wortlaut = std::move(wortlaut); }
  // The position in words; the number when nobody said how.
  QString InWorten() const { return Wortlaut ? Wortlaut() : QString::number(value()); }

private:
  std::function<QString()> Wortlaut;
};
