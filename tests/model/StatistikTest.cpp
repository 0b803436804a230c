// BerechneStatistik.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "ModellHilfen.h"
#include "model/Katalog.h"
#include "model/Statistik.h"

namespace {

using K = TKategorie;
using S = TStadion;

// One named configuration with its expected statistics. For the single curve with Bernabeu,
// capacity is 400 * 1.07 = 428. Reputation is 2, one for the curve's Stars price and one for the
// Bernabeu. The audience is min(428, 500) = 428.
struct TFall {
  const char* Name;
  TStadion Stadion;
  TStatistik Erwartet;  // UnterhaltStadion, StadionKapazitaet, UnterhaltAnreise, AnreiseKapazitaet,
                        // UnterhaltGastronomie, GastronomieKapazitaet, Reputation, MaxZuschauer, GastroProGast
};

// clang-format off
const TFall Faelle[] = {
    {"alles leer", Stadion({}), {0, 500, 0, 500, 0, 0, 0, 500, 0.0f}},
    {"leer mit Bernabeu", Stadion({{S::Bernabeu, 1}}), {0, 535, 0, 500, 0, 0, 1, 500, 0.0f}},
    {"eine Kurve 1 - Beton, rund, mit Bernabeu", Stadion({{S::NordWestKurve, 1}, {S::Bernabeu, 1}}),
     {150, 428, 0, 500, 0, 0, 2, 428, 0.0f}},
    {"20000 Plaetze, nur Kleiner Parkplatz",
     Stadion({{S::NordTribuene, 7}, {S::SuedTribuene, 7}, {S::NordWestKurve, 6}, {S::Parkplatz, 1}}),
     {28800 * 2 + 12250, 20000, 1150, 3000, 0, 0, 0, 3000, 0.0f}},
    {"nur Kunstrasen", Stadion({{S::Rasen, 3}}), {76500, 500, 0, 500, 0, 0, 1, 500, 0.0f}},
    {"vier Schwarze Pyramiden", Stadion({{S::Deko1, 15}, {S::Deko2, 15}, {S::Deko3, 15}, {S::Deko4, 15}}),
     {0, 500, 0, 500, 0, 0, 32, 500, 0.0f}},
    {"Dekorationen zaehlen nur ueber ReputationDeko", Stadion({{S::Deko1, 1}, {S::Deko2, 4}, {S::Deko3, 7}}),
     {0, 500, 0, 500, 0, 0, 1 + 1 + 3, 500, 0.0f}},
    {"Imbissbude", Stadion({{S::Gastronomie, 1}}), {0, 500, 0, 500, 370, 3000, 0, 500, 3.5f}},
    {"Drive In", Stadion({{S::Gastronomie, 6}}), {0, 500, 0, 500, 44500, 22000, 1, 500, 8.5f}},
    {"Kleiner ZOB (Luxus) und Grosses Parkhaus", Stadion({{S::Nahverkehr, 3}, {S::Parkplatz, 8}}),
     {0, 500, 2850 + 28128, 8000 + 60800, 0, 0, 1, 500, 0.0f}},
    {"Anreise kleiner als Stadion",
     Stadion({{S::OstTribuene, 1}, {S::Parkplatz, 1}}), {800, 1600, 1150, 3000, 0, 0, 0, 1600, 0.0f}},
    {"groesstes Stadion mit Bernabeu",
     Stadion({{S::NordWestKurve, 9}, {S::NordOstKurve, 9}, {S::SuedOstKurve, 9}, {S::SuedWestKurve, 9},
              {S::NordTribuene, 10}, {S::SuedTribuene, 10}, {S::OstTribuene, 10}, {S::WestTribuene, 10},
              {S::Rasen, 4}, {S::Parkplatz, 9}, {S::Nahverkehr, 9}, {S::Bernabeu, 1}}),
     {4 * 30600 + 2 * 63000 + 2 * 109800 + 79500, 119840, 28128 + 26818, 121600, 0, 0, 12, 119840, 0.0f}},
    {"belebtes Stadion", BelebtesStadion(), {284750, 61504, 15350, 42000, 9000, 14800, 19, 42000, 8.0f}},
};
// clang-format on

TEST(Statistik, Faelle) {
  // The last case exercises everything together. Its stands hold 57480, and 57480 * 1.07 = 61503.6
  // rounds to 61504. Parking and public transport bring 34000 + 8000 = 42000, which limits the
  // audience.
  for (const TFall& f : Faelle) {
    SCOPED_TRACE(f.Name);
    const TStatistik s = BerechneStatistik(f.Stadion);
    EXPECT_EQ(s.UnterhaltStadion, f.Erwartet.UnterhaltStadion);
    EXPECT_EQ(s.StadionKapazitaet, f.Erwartet.StadionKapazitaet);
    EXPECT_EQ(s.UnterhaltAnreise, f.Erwartet.UnterhaltAnreise);
    EXPECT_EQ(s.AnreiseKapazitaet, f.Erwartet.AnreiseKapazitaet);
    EXPECT_EQ(s.UnterhaltGastronomie, f.Erwartet.UnterhaltGastronomie);
    EXPECT_EQ(s.GastronomieKapazitaet, f.Erwartet.GastronomieKapazitaet);
    EXPECT_EQ(s.Reputation, f.Erwartet.Reputation);
    EXPECT_EQ(s.MaxZuschauer, f.Erwartet.MaxZuschauer);
    EXPECT_EQ(s.GastroProGast, f.Erwartet.GastroProGast);
  }
}

// Every item of every category in its slot, everything else empty.
TEST(Statistik, JedesEinzelneTeil) {
  // Each item stands alone in an otherwise empty stadium, so a contribution that lands in the
  // wrong field shows up against the expected 0 or 500.
  for (unsigned slot = 0; slot < 16; ++slot) {
    const K k = SlotKategorie[slot];
    for (unsigned i = 0; i < Groesse(k); ++i) {
      SCOPED_TRACE("slot " + std::to_string(slot) + " index " + std::to_string(i));
      const TKatalogEintrag& e = Katalog(k)[i];
      const TStatistik s = BerechneStatistik(Stadion({{slot, static_cast<std::uint8_t>(i)}}));
      // Slots 0 to 7 are the curves and stands, matching the order in SlotKategorie.
      const bool tribuene = slot < 8, rasen = slot == S::Rasen, gastro = slot == S::Gastronomie;
      const bool anreise = slot == S::Parkplatz || slot == S::Nahverkehr, deko = slot >= S::Deko1;
      EXPECT_EQ(s.UnterhaltStadion, tribuene || rasen ? e.Unterhalt : 0);
      // 500 replaces a capacity of zero and is not a minimum: a lone "1 - Beton, rund" curve
      // yields 400, not 500. Travel capacity follows the same rule below.
      EXPECT_EQ(s.StadionKapazitaet, tribuene && e.Kapazitaet > 0 ? e.Kapazitaet : 500);
      EXPECT_EQ(s.UnterhaltAnreise, anreise ? e.Unterhalt : 0);
      EXPECT_EQ(s.AnreiseKapazitaet, anreise && e.Kapazitaet > 0 ? e.Kapazitaet : 500);
      EXPECT_EQ(s.UnterhaltGastronomie, gastro ? e.Unterhalt : 0);
      // Gastronomy has no such substitute, so without a building its capacity stays 0.
      EXPECT_EQ(s.GastronomieKapazitaet, gastro ? e.Kapazitaet : 0);
      EXPECT_EQ(s.GastroProGast, gastro ? e.EinnahmeProGast : 0.0f);
      // Decorations count only through their own column, so the Fußballmonument gives 4 despite
      // its Stars price. Any other item gives exactly 1 if it has a Stars price, whatever its
      // level.
      EXPECT_EQ(s.Reputation, deko ? e.ReputationDeko : (e.KostenStars > 0 ? 1 : 0));
      EXPECT_EQ(s.MaxZuschauer, std::min(s.StadionKapazitaet, s.AnreiseKapazitaet));
    }
  }
}

// A slot value outside its category's list counts exactly as index 0.
TEST(Statistik, AusserhalbWieIndexNull) {
  // The empty base shows that an invalid value adds nothing. The busy base shows that it also
  // leaves the contributions of the other slots intact.
  for (const TStadion& grund : {Stadion({}), BelebtesStadion()}) {
    for (unsigned slot = 0; slot < 16; ++slot) {
      const unsigned n = Groesse(SlotKategorie[slot]);
      TStadion null = grund;
      null[slot] = 0;
      // n is the first invalid index and 255 the largest value a slot can hold. The longest list
      // has 16 entries, so n + 1 still fits the 8-bit cast.
      for (unsigned wert : {n, n + 1, 200u, 255u}) {
        TStadion aussen = grund;
        aussen[slot] = static_cast<std::uint8_t>(wert);
        EXPECT_EQ(Felder(BerechneStatistik(aussen)), Felder(BerechneStatistik(null)))
            << "slot " << slot << " value " << wert;
      }
    }
  }
}

// Slot 16 counts as set for every value other than 0 (the window only writes 0 and 1).
TEST(Statistik, BernabeuJederWertUngleichNull) {
  // The value acts as a flag and not as a factor: 2 and 255 give the same 500 * 1.07 = 535 and the
  // same single reputation point as 1.
  for (unsigned wert : {1u, 2u, 255u}) {
    const TStatistik s = BerechneStatistik(Stadion({{S::Bernabeu, static_cast<std::uint8_t>(wert)}}));
    EXPECT_EQ(s.StadionKapazitaet, 535);
    EXPECT_EQ(s.Reputation, 1);
  }
}

// Bernabéu: capacity x 1.07, rounded; catalogue capacities are multiples of 20, so the exact
// product never ends in one half and equals (107 * c + 50) / 100 in integers.
TEST(Statistik, BernabeuRundung) {
  // The fixed seed and the generator's standardised sequence produce the same stadiums on every
  // run, so a failure can be reproduced.
  std::mt19937 zufall(20240611);
  for (int n = 0; n < 20000; ++n) {
    TStadion s;
    for (unsigned slot = 0; slot < 16; ++slot) {
      // The remainder keeps each value inside its category's list, so the out-of-range fallback
      // plays no part here.
      s[slot] = static_cast<std::uint8_t>(zufall() % Groesse(SlotKategorie[slot]));
    }
    // Only this slot differs between the two calculations, so the change in capacity comes from
    // the Bernabeu alone.
    s[S::Bernabeu] = 0;
    const std::int32_t ohne = BerechneStatistik(s).StadionKapazitaet;
    s[S::Bernabeu] = 1;
    const TStatistik mit = BerechneStatistik(s);
    // Adding 50 before the integer division rounds to nearest: 500 gives (53500 + 50) / 100 = 535.
    // The baseline already includes the 500 used for a stadium without stands.
    ASSERT_EQ(mit.StadionKapazitaet, (std::int64_t{ohne} * 107 + 50) / 100) << "capacity " << ohne;
    ASSERT_EQ(mit.MaxZuschauer, std::min(mit.StadionKapazitaet, mit.AnreiseKapazitaet));
  }
}

// Two calls with the same input must agree, which would expose state kept between calls, and the
// comparison with the copy shows that the input was left unchanged.
TEST(Statistik, ReineFunktion) {
  const TStadion s = BelebtesStadion();
  const TStadion kopie = s;
  EXPECT_EQ(Felder(BerechneStatistik(s)), Felder(BerechneStatistik(s)));
  EXPECT_EQ(s, kopie);
}

}  // namespace
