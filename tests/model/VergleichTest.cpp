// The comparison of two stadiums: every figure of the statistics panel from two configurations,
// the Stars option, two ticket prices and two spectator counts.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ModellHilfen.h"
#include "model/Vergleich.h"

namespace {

using S = TStadion;
using V = TVergleich;

// One figure of the result, by a readable name.
struct TFigur {
  // Shown when the figure is wrong, so a failing case says which of its figures it was.
  std::string Name;
  // Widened to 64 bits for every figure, so money, capacities, reputation and enum values can
  // share one table and be compared as plain numbers.
  std::function<std::int64_t(const V&)> Lies;
};

// Row and column are captured by value because the returned function outlives this call.
// W(V::Reputation, V::Aenderung) reads that cell and is named "ReputationAenderung".
TFigur W(V::Zeile zeile, V::Spalte spalte) {
  // Indexed by the enum value: the names must stand in the order of V::Zeile, or a failure would
  // name the wrong row.
  static const char* const zeilen[] = {"StadionKapazitaet", "AnreiseKapazitaet", "GastronomieKapazitaet",
                                       "UnterhaltStadion",  "UnterhaltAnreise",  "UnterhaltGastronomie",
                                       "Reputation",        "TicketEinnahmen",   "GastronomieEinnahmen"};
  static const char* const spalten[] = {"Aktuell", "Geplant", "Aenderung"};
  return {std::string(zeilen[zeile]) + spalten[spalte], [=](const V& v) { return v.Wert(zeile, spalte); }};
}
const TFigur Euro{"Umbau.Euro", [](const V& v) { return v.Umbau.Euro; }};
const TFigur Stars{"Umbau.Stars", [](const V& v) { return v.Umbau.Stars; }};
const TFigur Ausgaben{"Ausgaben", [](const V& v) { return v.Ausgaben; }};
const TFigur Einnahmen{"Einnahmen", [](const V& v) { return v.Einnahmen; }};
const TFigur Gesamt{"Gesamt", [](const V& v) { return v.Gesamt; }};
// -1 stands for "never pays back".
const TFigur Heimspiele{"Heimspiele", [](const V& v) { return v.Heimspiele ? *v.Heimspiele : -1; }};
// Ranges from 1 to 51, where 51 means that not even a price of 50 brings a surplus.
const TFigur Mindest{"MindestEintritt", [](const V& v) { return v.MindestEintritt; }};
// The amount carries no sign; which side has too much is told by Bei.
TFigur Von(V::Spalte spalte) {
  return {"UeberkapazitaetVon" + std::to_string(spalte), [=](const V& v) { return v.UeberkapazitaetVon[spalte]; }};
}
// 0 none, 1 Anreise, 2 Stadion.
TFigur Bei(V::Spalte spalte) {
  return {"UeberkapazitaetBei" + std::to_string(spalte),
          [=](const V& v) { return static_cast<std::int64_t>(v.UeberkapazitaetBei[spalte]); }};
}

struct TFall {
  const char* Name;
  TStadion Aktuell, Geplant;
  bool Stars = false;
  // Index 0 is the current column and index 1 the planned one, here and in Zuschauer.
  std::array<int, 2> Eintritt{15, 15};
  std::array<std::int32_t, 2> Zuschauer{500, 500};
  // Only the figures listed here are checked, so a case names just those it is about.
  std::vector<std::pair<TFigur, std::int64_t>> Erwartet;
};

// Built on the first call, when the figures defined above, which the entries copy, already exist.
// Snack bar case: 500 guests at 3.5 bring 1750, less 370 upkeep leaves 1380 per game, and 74000 /
// 1380 = 53.6 gives 54 home games. Halves round to the even number: 101 guests bring 353.5,
// counted as 354, but 103 bring 360.5, counted as 360. With 5000 spectators and a capacity of
// 3000, only 3000 * 3.5 = 10500 is earned.
const std::vector<TFall>& Faelle() {
  // clang-format off
  static const std::vector<TFall> faelle{
      {"Startaufstellung", Stadion({}), Stadion({}), false, {15, 15}, {500, 500},
       {{W(V::StadionKapazitaet, V::Aktuell), 500}, {W(V::AnreiseKapazitaet, V::Geplant), 500},
        {W(V::GastronomieKapazitaet, V::Aenderung), 0}, {W(V::UnterhaltStadion, V::Aktuell), 0},
        {W(V::Reputation, V::Aenderung), 0}, {W(V::TicketEinnahmen, V::Aktuell), 7500},
        {W(V::TicketEinnahmen, V::Aenderung), 0}, {W(V::GastronomieEinnahmen, V::Geplant), 0},
        {Von(V::Aktuell), 0}, {Bei(V::Aktuell), 0}, {Von(V::Geplant), 0}, {Bei(V::Geplant), 0},
        {Euro, 0}, {Stars, 0}, {Ausgaben, 0}, {Einnahmen, 0}, {Gesamt, 0}, {Heimspiele, 0}, {Mindest, 16}}},
      {"Imbissbude geplant", Stadion({}), Stadion({{S::Gastronomie, 1}}), false, {15, 15}, {500, 500},
       {{W(V::GastronomieKapazitaet, V::Geplant), 3000}, {W(V::GastronomieKapazitaet, V::Aenderung), 3000},
        {W(V::UnterhaltGastronomie, V::Geplant), 370}, {W(V::GastronomieEinnahmen, V::Geplant), 1750},
        {W(V::GastronomieEinnahmen, V::Aenderung), 1750}, {Euro, 74000}, {Ausgaben, 370}, {Einnahmen, 1750},
        {Gesamt, 1380}, {Heimspiele, 54}, {Mindest, 13}}},
      {"Kunstrasen geplant", Stadion({}), Stadion({{S::Rasen, 3}}), false, {15, 15}, {500, 500},
       {{W(V::UnterhaltStadion, V::Aenderung), 76500}, {W(V::Reputation, V::Aenderung), 1}, {Euro, 1600000},
        {Stars, 0}, {Gesamt, -76500}, {Heimspiele, -1}, {Mindest, 51}}},
      {"Kleiner Parkplatz ohne Tribünen", Stadion({{S::Parkplatz, 1}}), Stadion({}), false, {15, 15}, {500, 500},
       {{W(V::AnreiseKapazitaet, V::Aktuell), 3000}, {Von(V::Aktuell), 2500}, {Bei(V::Aktuell), 1},
        {Von(V::Geplant), 0}, {Bei(V::Geplant), 0}}},
      {"Großes Parkhaus mit Stars-Zwischenstufen", Stadion({}), Stadion({{S::Parkplatz, 8}}), true, {15, 15},
       {500, 500},
       {{Euro, 8180000}, {Stars, 2830}, {W(V::AnreiseKapazitaet, V::Geplant), 60800}, {Von(V::Geplant), 60300},
        {Bei(V::Geplant), 1}}},
      {"Großes Parkhaus ohne Stars", Stadion({}), Stadion({{S::Parkplatz, 8}}), false, {15, 15}, {500, 500},
       {{Euro, 10130000}, {Stars, 0}}},
      {"nur eine Dekoration", Stadion({}), Stadion({{S::Deko3, 1}}), false, {15, 15}, {500, 500},
       {{Euro, 0}, {Stars, 380}, {W(V::Reputation, V::Geplant), 1}, {W(V::Reputation, V::Aenderung), 1},
        {Heimspiele, 0}, {Mindest, 16}}},
      {"Rückbau einer Dekoration", Stadion({{S::Deko1, 7}}), Stadion({}), false, {15, 15}, {500, 500},
       {{W(V::Reputation, V::Aktuell), 3}, {W(V::Reputation, V::Aenderung), -3}, {Euro, 0}}},
      {"101 Gäste zu 3,5", Stadion({{S::Gastronomie, 1}}), Stadion({}), false, {15, 15}, {101, 500},
       {{W(V::GastronomieEinnahmen, V::Aktuell), 354}, {W(V::TicketEinnahmen, V::Aktuell), 1515}}},
      {"103 Gäste zu 3,5", Stadion({{S::Gastronomie, 1}}), Stadion({}), false, {15, 15}, {103, 500},
       {{W(V::GastronomieEinnahmen, V::Aktuell), 360}}},
      {"Gastronomie bedient höchstens ihre Kapazität",
       Stadion({{S::OstTribuene, 3}, {S::WestTribuene, 3}, {S::Parkplatz, 2}, {S::Gastronomie, 1}}), Stadion({}),
       false, {15, 15}, {5000, 500},
       {{W(V::GastronomieEinnahmen, V::Aktuell), 10500}, {W(V::StadionKapazitaet, V::Aktuell), 8400},
        {Von(V::Aktuell), 3200}, {Bei(V::Aktuell), 2}, {W(V::TicketEinnahmen, V::Aktuell), 75000}}},
      {"keine geplanten Zuschauer", Stadion({}), Stadion({}), false, {15, 15}, {500, 0},
       {{W(V::TicketEinnahmen, V::Geplant), 0}, {W(V::TicketEinnahmen, V::Aenderung), -7500}, {Mindest, 51}}},
      {"keine Zuschauer, weniger Unterhalt", Stadion({{S::Rasen, 3}}), Stadion({}), false, {15, 15}, {0, 0},
       {{Ausgaben, -76500}, {Gesamt, 76500}, {W(V::Reputation, V::Aenderung), -1}, {Euro, 0}, {Heimspiele, 0},
        {Mindest, 1}}},
      {"Eintritt je Spalte", Stadion({}), Stadion({}), false, {0, 50}, {500, 400},
       {{W(V::TicketEinnahmen, V::Aktuell), 0}, {W(V::TicketEinnahmen, V::Geplant), 20000},
        {W(V::TicketEinnahmen, V::Aenderung), 20000}, {Einnahmen, 20000}, {Mindest, 1}}},
  };
  // clang-format on
  return faelle;
}

TEST(Vergleich, Faelle) {
  for (const TFall& f : Faelle()) {
    SCOPED_TRACE(f.Name);
    const V v = Vergleiche(f.Aktuell, f.Geplant, f.Stars, f.Eintritt, f.Zuschauer);
    // EXPECT, not ASSERT, so that one wrong figure does not hide the others of the same case.
    for (const auto& [figur, wert] : f.Erwartet) EXPECT_EQ(figur.Lies(v), wert) << figur.Name;
  }
}

// Relations that hold for any two configurations: the columns come from BerechneStatistik, the
// differences are planned minus current, the totals add up, and the pay-back and break-even
// figures are the smallest that do the job.
TEST(Vergleich, ZufallGegenDefinition) {
  // The fixed seed makes every run draw the same configurations, so a failure can be repeated.
  // Adding, removing or reordering a draw changes all configurations after it.
  std::mt19937 zufall(15);
  // Holds the generator by reference, so each call draws on from where the last one stopped.
  const auto zufallsStadion = [&zufall] {
    TStadion s;
    // The remainder keeps each value inside its category's list; Bernabeu is drawn separately
    // below as 0 or 1.
    for (unsigned slot = 0; slot < 16; ++slot)
      s[slot] = static_cast<std::uint8_t>(zufall() % Groesse(SlotKategorie[slot]));
    s[S::Bernabeu] = static_cast<std::uint8_t>(zufall() % 2);
    return s;
  };
  for (int n = 0; n < 3000; ++n) {
    const TStadion a = zufallsStadion(), g = zufallsStadion();
    const bool stars = zufall() % 2 != 0;
    const std::array<TStatistik, 2> st{BerechneStatistik(a), BerechneStatistik(g)};
    const std::array<int, 2> eintritt{static_cast<int>(zufall() % 51), static_cast<int>(zufall() % 51)};
    // The + 1 lets a full house occur and keeps the divisor above zero even for a maximum of 0:
    // with 500 places the draw is 0 to 500.
    const std::array<std::int32_t, 2> zuschauer{static_cast<std::int32_t>(zufall() % (st[0].MaxZuschauer + 1)),
                                                static_cast<std::int32_t>(zufall() % (st[1].MaxZuschauer + 1))};
    const V v = Vergleiche(a, g, stars, eintritt, zuschauer);

    ASSERT_EQ(v.Umbau, BerechneUmbauKosten(a, g, stars));
    // Just the two real columns: the difference column has no statistics of its own and is checked
    // row by row further down.
    for (const V::Spalte spalte : {V::Aktuell, V::Geplant}) {
      const TStatistik& s = st[spalte];
      ASSERT_EQ(v.MaxZuschauer(spalte), s.MaxZuschauer);
      ASSERT_EQ(v.Wert(V::StadionKapazitaet, spalte), s.StadionKapazitaet);
      ASSERT_EQ(v.Wert(V::UnterhaltAnreise, spalte), s.UnterhaltAnreise);
      ASSERT_EQ(v.Wert(V::Reputation, spalte), s.Reputation);
      ASSERT_EQ(v.Wert(V::TicketEinnahmen, spalte), std::int64_t{zuschauer[spalte]} * eintritt[spalte]);
      // Positive when the stadium holds more than the transport can bring, negative the other way
      // round. Stadium 500 and transport 3000 give -2500, expected as 2500 on the side of Anreise;
      // equal capacities give Keine.
      const std::int64_t differenz = std::int64_t{s.StadionKapazitaet} - s.AnreiseKapazitaet;
      ASSERT_EQ(v.UeberkapazitaetVon[spalte], differenz < 0 ? -differenz : differenz);
      ASSERT_EQ(v.UeberkapazitaetBei[spalte], differenz < 0   ? V::Ueberkapazitaet::Anreise
                                              : differenz > 0 ? V::Ueberkapazitaet::Stadion
                                                              : V::Ueberkapazitaet::Keine);
    }
    for (unsigned zeile = 0; zeile < V::Zeilen; ++zeile) {
      const auto z = static_cast<V::Zeile>(zeile);
      ASSERT_EQ(v.Wert(z, V::Aenderung), v.Wert(z, V::Geplant) - v.Wert(z, V::Aktuell)) << zeile;
    }
    // A change, not a total: it is negative when the planned upkeep is lower, as with artificial
    // turf removed (-76500).
    ASSERT_EQ(v.Ausgaben, v.Wert(V::UnterhaltStadion, V::Aenderung) + v.Wert(V::UnterhaltAnreise, V::Aenderung) +
                              v.Wert(V::UnterhaltGastronomie, V::Aenderung));
    ASSERT_EQ(v.Gesamt,
              v.Wert(V::TicketEinnahmen, V::Aenderung) + v.Wert(V::GastronomieEinnahmen, V::Aenderung) - v.Ausgaben);
    // The cost is looked at before the total: a conversion that costs no EUR is paid back after 0
    // games even if each game then loses money. Stars do not count here.
    if (v.Umbau.Euro == 0) {
      ASSERT_EQ(v.Heimspiele, 0);
    } else if (v.Gesamt <= 0) {
      ASSERT_FALSE(v.Heimspiele.has_value());
    } else {
      // Must stop the test when empty, since the next lines dereference the value.
      ASSERT_TRUE(v.Heimspiele.has_value());
      // Together the two bounds fix the rounded-up quotient. For 74000 EUR at 1380 per game, 54
      // games bring 74520, which is enough, and 53 bring 73140, which is not.
      ASSERT_GE(*v.Heimspiele * v.Gesamt, v.Umbau.Euro);
      ASSERT_LT((*v.Heimspiele - 1) * v.Gesamt, v.Umbau.Euro);
    }
    // The surplus at price q, with the planned revenue at q instead of the planned price.
    const auto ueberschuss = [&](std::int64_t q) {
      // Ausgaben is already planned minus current, so it is subtracted once. In the snack bar case
      // price 12 gives 6000 + 1750 - 7500 - 0 - 370 = -120 and price 13 gives 380, hence a minimum
      // of 13.
      return zuschauer[V::Geplant] * q + v.Wert(V::GastronomieEinnahmen, V::Geplant) -
             v.Wert(V::TicketEinnahmen, V::Aktuell) - v.Wert(V::GastronomieEinnahmen, V::Aktuell) - v.Ausgaben;
    };
    ASSERT_GE(v.MindestEintritt, 1);
    ASSERT_LE(v.MindestEintritt, 51);
    // At 51 there is no price to confirm; the check below then shows that 50 is not enough.
    if (v.MindestEintritt <= 50) {
      ASSERT_GT(ueberschuss(v.MindestEintritt), 0);
    }
    // A higher price never lowers the surplus, as the spectator count is not negative, so failure
    // one step below rules out all lower prices too. A result of 1 is the floor and has no lower
    // price to check.
    if (v.MindestEintritt > 1) {
      ASSERT_LE(ueberschuss(v.MindestEintritt - 1), 0);
    }
  }
}

// The window builds the comparison step by step, the spectators of a column only after its
// maximum is known; the steps give exactly what Vergleiche gives.
TEST(Vergleich, SchritteWieEinAufruf) {
  const TStadion a = BelebtesStadion(), g = Stadion({{S::Gastronomie, 6}, {S::Parkplatz, 5}});
  V schritte = VergleicheStadien(a, g, true);
  EXPECT_EQ(schritte.MaxZuschauer(V::Aktuell), 42000);
  // The planned stadium has no stands, so the maximum stays at 500 although its parking and
  // gastronomy are large.
  EXPECT_EQ(schritte.MaxZuschauer(V::Geplant), 500);
  SetzeZuschauer(schritte, V::Aktuell, 27, 41000);
  SetzeZuschauer(schritte, V::Geplant, 50, 500);
  // Comes after both columns are set, because differences, totals and the break-even price need
  // the revenue of each.
  Bilanziere(schritte);
  const V einmal = Vergleiche(a, g, true, {27, 50}, {41000, 500});
  EXPECT_EQ(schritte.Werte, einmal.Werte);
  EXPECT_EQ(schritte.Umbau, einmal.Umbau);
  EXPECT_EQ(schritte.Gesamt, einmal.Gesamt);
  EXPECT_EQ(schritte.Heimspiele, einmal.Heimspiele);
  EXPECT_EQ(schritte.MindestEintritt, einmal.MindestEintritt);
  // A figure worked out by hand, so the test also fails if both ways agree on a wrong revenue.
  EXPECT_EQ(einmal.Wert(V::TicketEinnahmen, V::Aktuell), 41000 * 27);
}

TEST(Vergleich, GeldZeilen) {
  // One entry per row in the order of V::Zeile: capacities and reputation are no money, upkeep and
  // revenue are. A new row needs an entry here, or the loop reads past the end.
  const std::vector<bool> geld{false, false, false, true, true, true, false, true, true};
  for (unsigned zeile = 0; zeile < V::Zeilen; ++zeile) {
    EXPECT_EQ(V::IstGeld(static_cast<V::Zeile>(zeile)), geld[zeile]) << zeile;
  }
}

}  // namespace
