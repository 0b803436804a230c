#pragma once
// What the settings form needs of the window besides its input controls, which it finds by name
// among the window's children: the slider, the recalculation guard, the recalculation and the
// error box. The window implements it and hands itself to its form, which therefore knows no more
// of the window than this.

class QString;
class QWidget;
class TRegler;

class TFensterFuerFormular {
public:
  virtual ~TFensterFuerFormular() = default;

  // The window: its children are the controls, its position is the frame's.
  virtual QWidget& Flaeche() = 0;
  virtual TRegler& Schieberegler() = 0;
  // Held while the load sets controls, so that their handlers do not recalculate on every one.
  virtual void SetzeAktualisierung(bool an) = 0;
  virtual void Neuberechnen() = 0;
  virtual void ZeigeFehlerBox(const QString& text) = 0;
};
