#pragma once
// The comparison of the current and the planned stadium: every figure of the statistics panel.
//
// The window needs some figures before others: a column's maximum crowd decides its spectator
// count, which decides its revenues, and only both columns' revenues give the totals. So the
// comparison is built in three steps (VergleicheStadien, SetzeZuschauer, Bilanziere); Vergleiche
// runs all three at once.

#include <array>
#include <cstdint>
#include <optional>

#include "Stadion.h"
#include "Statistik.h"
#include "UmbauKosten.h"

struct TVergleich {
  // The nine compared rows, in the order of the statistics panel.
  enum Zeile : unsigned {
    StadionKapazitaet,
    AnreiseKapazitaet,
    GastronomieKapazitaet,
    UnterhaltStadion,
    UnterhaltAnreise,
    UnterhaltGastronomie,
    Reputation,
    TicketEinnahmen,
    GastronomieEinnahmen,
    Zeilen
  };
  // The two input columns and their difference (planned minus current).
  enum Spalte : unsigned { Aktuell, Geplant, Aenderung };
  // Where a column's over-capacity lies: more arrivals than seats, or more seats than arrivals.
  enum class Ueberkapazitaet { Keine, Anreise, Stadion };

  // Amounts in EUR per league home game; the others are counts.
  static constexpr bool IstGeld(Zeile zeile) {
    return zeile == UnterhaltStadion || zeile == UnterhaltAnreise || zeile == UnterhaltGastronomie ||
           zeile == TicketEinnahmen || zeile == GastronomieEinnahmen;
  }

  std::array<TStatistik, 2> Statistik{};  // of the current and the planned configuration
  TUmbauKosten Umbau{};
  std::array<std::array<std::int64_t, 3>, Zeilen> Werte{};  // [Zeile][Spalte]
  std::array<std::int64_t, 2> UeberkapazitaetVon{};         // |seats - arrivals| per input column
  std::array<Ueberkapazitaet, 2> UeberkapazitaetBei{Ueberkapazitaet::Keine, Ueberkapazitaet::Keine};
  std::array<std::int32_t, 2> Zuschauer{};
  std::int64_t Ausgaben = 0;   // sum of the three upkeep differences
  std::int64_t Einnahmen = 0;  // sum of the two revenue differences
  std::int64_t Gesamt = 0;     // Einnahmen - Ausgaben
  // League home games until the conversion's money cost is earned back; none when the plan never
  // earns it (no gain per game), 0 when the conversion costs no money.
  std::optional<std::int32_t> Heimspiele = 0;
  // The lowest ticket price 1..50 at which the planned stadium earns more per home game, after the
  // change in upkeep and without the conversion cost; 51 when not even 50 is enough.
  int MindestEintritt = 51;

  std::int64_t Wert(Zeile zeile, Spalte spalte) const { return Werte[zeile][spalte]; }
  std::int32_t MaxZuschauer(Spalte spalte) const { return Statistik[spalte].MaxZuschauer; }
};

// First, what the two configurations give on their own: both statistics, rows StadionKapazitaet
// to Reputation of both input columns, their over-capacities and the conversion cost.
TVergleich VergleicheStadien(const TStadion& aktuell, const TStadion& geplant, bool starsVerwenden);

// Then, per input column: ticket and gastronomy revenue of the spectator count the column shows
// (the caller keeps it within the column's MaxZuschauer) at the ticket price 0..50.
void SetzeZuschauer(TVergleich& vergleich, TVergleich::Spalte spalte, int eintritt, std::int32_t zuschauer);

// Last, once both columns have their revenues: the differences, totals, pay-back and break-even price.
void Bilanziere(TVergleich& vergleich);

// All three at once: every figure of the comparison. Ticket prices and spectator counts are given per
// input column (current, planned).
TVergleich Vergleiche(const TStadion& aktuell, const TStadion& geplant, bool starsVerwenden,
                      std::array<int, 2> eintritt, std::array<std::int32_t, 2> zuschauer);
