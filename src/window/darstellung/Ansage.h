#pragma once
// What a screen reader hears after a change, while the changed input keeps the focus: a number
// the program set in the focused entry is reported as its new value, which Orca speaks; the
// overall result becomes the input's description, which Orca's "where am I" reads, until the
// focus leaves. (Qt 6.4 sends name and description changes without the text, so Orca cannot
// speak them as they happen.)

#include <QPointer>
#include <QWidget>
#include <array>

#include "Eingabespalte.h"

class TStatistikTafel;

class TAnsage {
public:
  // The window's input columns and its statistics panel, which must outlive this.
  TAnsage(QWidget& fenster, const TStatistikTafel& tafel, const std::array<TEingabespalte, 2>& spalten)
      : Fenster(fenster), Tafel(tafel), Spalten(spalten) {}

  // Announces after the event that caused the change: only then is it known whether the user's
  // edit or the program left the entry's number. Several changes in one event make one.
  void Plane();
  // The focus has moved on from alt: the input announced last drops its result.
  void FokusWechsel(QWidget* alt);

private:
  void SageAn();

  QWidget& Fenster;
  const TStatistikTafel& Tafel;
  const std::array<TEingabespalte, 2>& Spalten;
  bool Geplant = false;
  QPointer<QWidget> Angesagt;
};
