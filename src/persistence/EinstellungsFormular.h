#pragma once
// What the settings load and save need of the window: its input controls by name, the slider,
// the window position, the recalculation guard, the recalculation and the error box. The window
// implements it; tests and fuzzers can use plain values instead.

#include <QPoint>
#include <QString>

class TEinstellungsFormular {
public:
  virtual ~TEinstellungsFormular() = default;

  // Selected index of a drop-down list, -1 for none; setting fires nothing.
  virtual int Auswahl(const QString& name) const = 0;
  virtual void SetzeAuswahl(const QString& name, int index) = 0;
  // A check box; setting it fires its click handler when the state changes.
  virtual bool Haken(const QString& name) const = 0;
  virtual void SetzeHaken(const QString& name, bool an) = 0;
  // An edit's text; setting it fires its change handler when the text changes.
  virtual QString Text(const QString& name) const = 0;
  virtual void SetzeText(const QString& name, const QString& text) = 0;
  // The spectator slider; setting clamps to its range and fires its handler on a real change.
  virtual int Regler() const = 0;
  virtual void SetzeRegler(int position) = 0;
  // Top-left corner of the window frame on the screen.
  virtual QPoint Fensterposition() const = 0;
  virtual void SetzeFensterposition(QPoint position) = 0;

  virtual void SetzeAktualisierung(bool an) = 0;
  virtual void Neuberechnen() = 0;
  virtual void ZeigeFehler(const QString& text) = 0;
};
