#pragma once
// The value labels of the statistics panel and what is written into them. Every caption comes
// from TStatistikText; the panel remembers the figure each label got last, so that an unchanged
// figure is not formatted again.

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

#include "StatistikText.h"
#include "StatistikZeilen.h"
#include "model/Vergleich.h"

class QLabel;
class QWidget;

class TStatistikTafel {
public:
  // Per row of StatistikZeilen its title and its value in each column it has (Aktuell, Geplant,
  // Aenderung; none in a column it lacks), and the two sentences; set by the window's layout.
  struct TLabels {
    struct TZeile {
      QLabel* Titel = nullptr;
      std::array<QLabel*, 3> Wert{};
    };
    std::array<TZeile, StatistikZeilen.size()> Zeilen{};
    QLabel* Amortisierung = nullptr;
    QLabel* MoeglicheAmortisierung = nullptr;
  };
  TLabels Labels;

  // fenster gives the text colour of a total without loss.
  explicit TStatistikTafel(const QWidget& fenster) : Fenster(fenster) {}
  void SetzeText(TStatistikText text) { Text = std::move(text); }

  // An input column's figures before its spectator count is known; returns whether the column
  // has an over-capacity.
  bool ZeigeSpalte(const TVergleich& vergleich, TVergleich::Spalte spalte);
  // The revenues of the column's spectator count.
  void ZeigeEinnahmen(const TVergleich& vergleich, TVergleich::Spalte spalte);
  // The row title is shown exactly while a column has an over-capacity.
  void ZeigeUeberkapazitaetTitel(bool ueberkapazitaet);
  // The changes, totals, pay-back and break-even price, once both columns are complete.
  void ZeigeBilanz(const TVergleich& vergleich);
  // The overall result as the panel shows it: "Veränderung gesamt: 1.234 EUR".
  QString Gesamtergebnis() const;

private:
  void ZeigeWert(const TVergleich& vergleich, unsigned zeile, TVergleich::Spalte spalte);
  void SchreibeFigur(QLabel* label, std::int64_t wert, bool geld);
  void ZeigeGesamtFarbe(std::int64_t gesamt);

  const QWidget& Fenster;
  TStatistikText Text;
  struct TFigur {
    std::int64_t Wert = 0;
    bool Geld = false;
    QString Text;
  };
  QHash<const QLabel*, TFigur> Figuren;
};
