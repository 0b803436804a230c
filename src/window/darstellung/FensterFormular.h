#pragma once
// The window as the settings load and save see it: controls by composed name, the slider, the
// window position, the recalculation guard, the recalculation and the error box; and the load
// and save of the window's settings file through it. It reaches the window only through
// TFensterFuerFormular, given at its making.

#include <memory>

#include "persistence/EinstellungsFormular.h"

class TEinstellungen;
class TFensterFuerFormular;
class TOrdner;

class TFensterFormular : public TEinstellungsFormular {
public:
  explicit TFensterFormular(TFensterFuerFormular& fenster);
  ~TFensterFormular() override;

  // The folder whose settings.ini the load and save use; it must outlive this form.
  void SetzeOrdner(const TOrdner& ordner);
  // The settings file's name for messages.
  QString Pfad() const;
  void Laden();
  bool Speichern();

  int Auswahl(const QString& name) const override;
  void SetzeAuswahl(const QString& name, int index) override;
  bool Haken(const QString& name) const override;
  void SetzeHaken(const QString& name, bool an) override;
  QString Text(const QString& name) const override;
  void SetzeText(const QString& name, const QString& text) override;
  int Regler() const override;
  void SetzeRegler(int position) override;
  QPoint Fensterposition() const override;
  void SetzeFensterposition(QPoint position) override;
  void SetzeAktualisierung(bool an) override;
  void Neuberechnen() override;
  void ZeigeFehler(const QString& text) override;

private:
  template <class T>
  T* Steuerelement(const QString& name) const;

  TFensterFuerFormular& Fenster;
  std::unique_ptr<TEinstellungen> Einstellungen;
};
