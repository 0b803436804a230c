#pragma once
// A settings form of plain values with the window's initial state. Unlike the window, its lists
// keep any index and its edits any text; the slider clamps to 0..11 like the real one. It notes
// whether a control was set outside the recalculation guard and how often it recalculated.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <map>

#include "EinstellungsFormular.h"

class TEinfachesFormular : public TEinstellungsFormular {
public:
  TEinfachesFormular();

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

  // Same controls, same values.
  bool GleicherZustand(const TEinfachesFormular& anderes) const;

  bool Aktualisierung = false;
  bool OhneSperreGesetzt = false;
  int Berechnungen = 0;
  QStringList Fehler;

private:
  void Gesetzt();

  std::map<QString, int> Auswahlen;
  std::map<QString, bool> Haken_;
  std::map<QString, QString> Texte;
  int Position = 0;
  QPoint Fenster;
  bool UnbekannterName = false;
};
