#pragma once
// The settings form of plain values that the persistence tests and the fuzzers load into and save
// from, with the window's initial state. Unlike the window, its lists keep any index and its edits
// any text; the slider clamps to 0..11 like the real one. It records every call in order, notes
// whether a control was set outside the recalculation guard, how often it recalculated, and every
// name it does not know.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "persistence/EinstellungsFormular.h"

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

  // Same controls, same values, and no unknown name on either side.
  bool GleicherZustand(const TEinfachesFormular& anderes) const;
  // The calls other than setting controls, in order.
  QStringList Ablauf() const;

  std::map<QString, int> Auswahlen;
  std::map<QString, bool> Haken_;
  std::map<QString, QString> Texte;
  int Position = 0;
  QPoint Fenster;
  bool Aktualisierung = false;
  bool OhneSperreGesetzt = false;
  int Berechnungen = 0;
  QStringList Fehler;
  QStringList Protokoll;  // every call but the reads, in order
  // Runs when the slider is set, before it moves.
  std::function<void()> BeimRegler;
  // Runs for a name the form does not know, read or set; the name is noted in any case.
  std::function<void(const QString&)> BeiUnbekanntemNamen;
  mutable QStringList UnbekannteNamen;

private:
  template <class T>
  T Lies(const std::map<QString, T>& werte, const QString& name, T vorgabe) const;
  template <class T>
  void Setze(std::map<QString, T>& werte, const QString& name, T wert, const QString& eintrag);
  void Unbekannt(const QString& name) const;
};
