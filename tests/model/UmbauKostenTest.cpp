// BerechneUmbauKosten, Zielstufe, Zwischenstufe.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ModellHilfen.h"
#include "model/Katalog.h"
#include "model/UmbauKosten.h"

namespace {

using K = TKategorie;
using S = TStadion;

struct TStufe {
  unsigned Geld, Stars;
};

std::vector<TStufe> Stufen(K k) {
  switch (k) {
    case K::Gastronomie: return {{1, 1}, {2, 2}, {3, 3}, {4, 5}};
    case K::Parkplatz:
    case K::Nahverkehr: return {{1, 1}, {2, 3}, {4, 5}, {6, 7}};
    default: return {};
  }
}

// Money of one item in whole EUR: corners in units of 100 EUR, everything else of 1,000 EUR.
std::int32_t Euro(K k, unsigned i) { return Katalog(k)[i].KostenEuro * (k == K::Kurve ? 100 : 1000); }
// Stars of one item as charged: the pitch's Stars price is not charged.
std::int32_t Stars(K k, unsigned i) { return k == K::Rasen ? 0 : Katalog(k)[i].KostenStars; }

bool StufeFaellig(unsigned a, unsigned g, TStufe s) { return a < s.Geld && s.Stars < g; }

// The expected cost of changing one place from a to g (both in range), by the pricing rules.
TUmbauKosten EinPlatz(K k, unsigned a, unsigned g, bool stars) {
  TUmbauKosten r;
  if (a != g) r = {Euro(k, g), Stars(k, g)};
  for (TStufe s : Stufen(k)) {
    if (!StufeFaellig(a, g, s)) continue;
    const unsigned i = stars ? s.Stars : s.Geld;
    r.Euro += Euro(k, i);
    r.Stars += Stars(k, i);
  }
  return r;
}

std::string Text(TUmbauKosten k) { return std::to_string(k.Euro) + " EUR, " + std::to_string(k.Stars) + " Stars"; }

TEST(UmbauKosten, Zielstufe) {
  const struct {
    unsigned Aktuell, Geplant, Erwartet;
  } faelle[] = {{0, 0, 0}, {3, 3, 0}, {0, 5, 5}, {5, 0, 0}, {5, 1, 1}, {1, 5, 5}, {9, 9, 0}, {2, 3, 3}};
  for (const auto& f : faelle) EXPECT_EQ(Zielstufe(f.Aktuell, f.Geplant), f.Erwartet) << f.Aktuell << "->" << f.Geplant;
}

TEST(UmbauKosten, Zwischenstufe) {
  const struct {
    unsigned Aktuell, Geplant, Geld;
    bool StarsVerwenden;
    unsigned StarsIndex, Erwartet;
  } faelle[] = {
      {0, 8, 2, false, 3, 2},  // due: money variant
      {0, 8, 2, true, 3, 3},   // due: Stars variant
      {2, 8, 2, false, 3, 0},  // level already reached (money variant)
      {3, 8, 2, true, 3, 0},   // level already reached (Stars variant counts as reached)
      {3, 6, 4, false, 5, 4},  // parking 3 -> 6: the level-3 stage is due
      {0, 3, 2, false, 3, 0},  // planned is the stage's Stars item itself: not due
      {0, 2, 2, false, 3, 0},  // planned is the stage's money item: not due
      {0, 5, 4, false, 5, 0},  // gastronomy 0 -> 5: the (4, 5) stage is not due
      {3, 6, 4, true, 5, 5},   // gastronomy 3 -> 6 with Stars: Fastfood Restaurant
      {8, 0, 2, false, 3, 0},  // way down: never due
      {1, 1, 1, false, 1, 0},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Zwischenstufe(f.Aktuell, f.Geplant, f.Geld, f.StarsVerwenden, f.StarsIndex), f.Erwartet)
        << f.Aktuell << "->" << f.Geplant << " stage (" << f.Geld << "," << f.StarsIndex << ") stars "
        << f.StarsVerwenden;
  }
}

struct TFall {
  const char* Name;
  TStadion Aktuell, Geplant;
  bool StarsVerwenden;
  TUmbauKosten Erwartet;
};

TStadion Maximal() {
  // clang-format off
  return Stadion({{S::NordWestKurve, 8}, {S::NordOstKurve, 8}, {S::SuedOstKurve, 8}, {S::SuedWestKurve, 8},
                  {S::NordTribuene, 9}, {S::SuedTribuene, 9}, {S::OstTribuene, 9}, {S::WestTribuene, 9},
                  {S::Rasen, 4}, {S::Gastronomie, 6}, {S::Parkplatz, 8}, {S::Nahverkehr, 8},
                  {S::Deko1, 4}, {S::Deko2, 4}, {S::Deko3, 4}, {S::Deko4, 4}, {S::Bernabeu, 1}});
  // clang-format on
}

// clang-format off
const TFall Faelle[] = {
    {"gleich, leer", Stadion({}), Stadion({}), false, {0, 0}},
    {"gleich, leer, Stars", Stadion({}), Stadion({}), true, {0, 0}},
    {"gleich, belebt", BelebtesStadion(), BelebtesStadion(), false, {0, 0}},
    {"gleich, belebt, Stars", BelebtesStadion(), BelebtesStadion(), true, {0, 0}},
    {"Parkplatz 0 -> 8", Stadion({}), Stadion({{S::Parkplatz, 8}}), false, {10130000, 0}},
    {"Parkplatz 0 -> 8, Stars", Stadion({}), Stadion({{S::Parkplatz, 8}}), true, {8180000, 2830}},
    {"Parkplatz 3 -> 6", Stadion({{S::Parkplatz, 3}}), Stadion({{S::Parkplatz, 6}}), false, {3480000, 0}},
    {"Parkplatz 3 -> 6, Stars", Stadion({{S::Parkplatz, 3}}), Stadion({{S::Parkplatz, 6}}), true, {2990000, 680}},
    {"Parkplatz 8 -> 2 (abwaerts)", Stadion({{S::Parkplatz, 8}}), Stadion({{S::Parkplatz, 2}}), true, {420000, 0}},
    {"Gastronomie 0 -> 5", Stadion({}), Stadion({{S::Gastronomie, 5}}), false, {2624000, 2250}},
    {"Gastronomie 0 -> 5, Stars", Stadion({}), Stadion({{S::Gastronomie, 5}}), true, {2624000, 2250}},
    {"Gastronomie 3 -> 6", Stadion({{S::Gastronomie, 3}}), Stadion({{S::Gastronomie, 6}}), false, {5300000, 4700}},
    {"Gastronomie 3 -> 6, Stars", Stadion({{S::Gastronomie, 3}}), Stadion({{S::Gastronomie, 6}}), true,
     {3900000, 6950}},
    {"Nahverkehr 0 -> 9", Stadion({}), Stadion({{S::Nahverkehr, 9}}), false, {7800000, 3680}},
    {"Nahverkehr 0 -> 9, Stars", Stadion({}), Stadion({{S::Nahverkehr, 9}}), true, {5400000, 6710}},
    {"Kurve 0 -> 5 - Beton, standard", Stadion({}), Stadion({{S::SuedWestKurve, 8}}), false, {4735000, 0}},
    {"Nord-Tribuene 0 -> 5 - Beton, standard", Stadion({}), Stadion({{S::NordTribuene, 9}}), false, {9800000, 0}},
    {"Ost-Tribuene 5 - Beton, standard -> 1 - Holz", Stadion({{S::OstTribuene, 9}}), Stadion({{S::OstTribuene, 1}}),
     false, {60000, 0}},
    {"Ost-Tribuene 0 -> 5 - Beton, rund", Stadion({}), Stadion({{S::OstTribuene, 10}}), false, {9854000, 5400}},
    {"Kurve 0 -> 1 - Beton, rund", Stadion({}), Stadion({{S::NordOstKurve, 1}}), false, {10000, 100}},
    {"nur Kunstrasen", Stadion({}), Stadion({{S::Rasen, 3}}), false, {1600000, 0}},
    {"nur Kunstrasen, Stars", Stadion({}), Stadion({{S::Rasen, 3}}), true, {1600000, 0}},
    {"Deko 0 -> Mittlerer Park", Stadion({}), Stadion({{S::Deko3, 1}}), false, {0, 380}},
    {"Deko 0 -> Grosser Park", Stadion({}), Stadion({{S::Deko2, 4}}), false, {550000, 0}},
    {"nur Bernabeu", Stadion({}), Stadion({{S::Bernabeu, 1}}), false, {0, 0}},
    {"Bernabeu entfernt", Stadion({{S::Bernabeu, 1}}), Stadion({}), true, {0, 0}},
    // (E * 10 + K) * 100 with E = 39460 + 19600 + 2450 + 6524 + 10130 + 10750 + 2200 = 91114 and
    // K = 4 * 47350 = 189400: the largest money figure, about 1.1e8.
    {"leer -> teuerstes Stadion", Stadion({}), Maximal(), false, {110054000, 4700}},
    {"teuerstes Stadion -> leer", Maximal(), Stadion({}), false, {0, 0}},
};
// clang-format on

TEST(UmbauKosten, Faelle) {
  for (const TFall& f : Faelle) {
    EXPECT_EQ(Text(BerechneUmbauKosten(f.Aktuell, f.Geplant, f.StarsVerwenden)), Text(f.Erwartet)) << f.Name;
  }
}

// Every pair of in-range items in every place, with both options, on two backgrounds.
TEST(UmbauKosten, JedesPaarInJedemPlatz) {
  for (const TStadion& grund : {Stadion({}), BelebtesStadion()}) {
    for (unsigned slot = 0; slot < 16; ++slot) {
      const K k = SlotKategorie[slot];
      for (unsigned a = 0; a < Groesse(k); ++a) {
        for (unsigned g = 0; g < Groesse(k); ++g) {
          TStadion sa = grund, sg = grund;
          sa[slot] = static_cast<std::uint8_t>(a);
          sg[slot] = static_cast<std::uint8_t>(g);
          for (bool stars : {false, true}) {
            ASSERT_EQ(Text(BerechneUmbauKosten(sa, sg, stars)), Text(EinPlatz(k, a, g, stars)))
                << "slot " << slot << " " << a << "->" << g << " stars " << stars;
          }
        }
      }
    }
  }
}

TEST(UmbauKosten, UnveraenderterPlatzKostetNichts) {
  for (const TStadion& grund : {Stadion({}), BelebtesStadion()}) {
    for (unsigned slot = 0; slot < 16; ++slot) {
      for (unsigned i = 0; i < Groesse(SlotKategorie[slot]); ++i) {
        TStadion s = grund;
        s[slot] = static_cast<std::uint8_t>(i);
        for (bool stars : {false, true}) {
          EXPECT_EQ(BerechneUmbauKosten(s, s, stars), (TUmbauKosten{0, 0})) << "slot " << slot << " index " << i;
        }
      }
    }
  }
}

// Planned <= current: only the planned item is paid, never a stage, whatever the option.
TEST(UmbauKosten, StufenNurAufwaerts) {
  for (unsigned slot = 0; slot < 16; ++slot) {
    const K k = SlotKategorie[slot];
    for (unsigned a = 0; a < Groesse(k); ++a) {
      for (unsigned g = 0; g <= a; ++g) {
        const TUmbauKosten nurZiel = a == g ? TUmbauKosten{0, 0} : TUmbauKosten{Euro(k, g), Stars(k, g)};
        for (bool stars : {false, true}) {
          EXPECT_EQ(BerechneUmbauKosten(Stadion({{slot, static_cast<std::uint8_t>(a)}}),
                                        Stadion({{slot, static_cast<std::uint8_t>(g)}}), stars),
                    nurZiel)
              << "slot " << slot << " " << a << "->" << g << " stars " << stars;
          for (TStufe s : Stufen(k)) EXPECT_EQ(Zwischenstufe(a, g, s.Geld, stars, s.Stars), 0u);
        }
      }
    }
  }
}

// The Stars option changes only stage costs: a conversion with no stage due costs the same
// with and without it; with stages due the difference is exactly that of the stage variants.
TEST(UmbauKosten, StarsOptionNurBeiStufen) {
  for (unsigned slot = 0; slot < 16; ++slot) {
    const K k = SlotKategorie[slot];
    for (unsigned a = 0; a < Groesse(k); ++a) {
      for (unsigned g = 0; g < Groesse(k); ++g) {
        const TStadion sa = Stadion({{slot, static_cast<std::uint8_t>(a)}});
        const TStadion sg = Stadion({{slot, static_cast<std::uint8_t>(g)}});
        const TUmbauKosten ohne = BerechneUmbauKosten(sa, sg, false), mit = BerechneUmbauKosten(sa, sg, true);
        TUmbauKosten differenz;
        for (TStufe s : Stufen(k)) {
          if (!StufeFaellig(a, g, s)) continue;
          differenz.Euro += Euro(k, s.Stars) - Euro(k, s.Geld);
          differenz.Stars += Stars(k, s.Stars) - Stars(k, s.Geld);
        }
        EXPECT_EQ(mit.Euro - ohne.Euro, differenz.Euro) << "slot " << slot << " " << a << "->" << g;
        EXPECT_EQ(mit.Stars - ohne.Stars, differenz.Stars) << "slot " << slot << " " << a << "->" << g;
      }
    }
  }
  // Places without stages: every conversion costs the same with and without the option.
  for (unsigned slot : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 12u, 13u, 14u, 15u}) {
    ASSERT_TRUE(Stufen(SlotKategorie[slot]).empty());
    for (unsigned a = 0; a < Groesse(SlotKategorie[slot]); ++a) {
      for (unsigned g = 0; g < Groesse(SlotKategorie[slot]); ++g) {
        const TStadion sa = Stadion({{slot, static_cast<std::uint8_t>(a)}});
        const TStadion sg = Stadion({{slot, static_cast<std::uint8_t>(g)}});
        EXPECT_EQ(BerechneUmbauKosten(sa, sg, false), BerechneUmbauKosten(sa, sg, true));
      }
    }
  }
}

// A slot value outside its category's list counts exactly as index 0, on either side, in the
// target and in the stage rules.
TEST(UmbauKosten, AusserhalbWieIndexNull) {
  for (const TStadion& grund : {Stadion({}), BelebtesStadion()}) {
    for (unsigned slot = 0; slot < 16; ++slot) {
      const unsigned n = Groesse(SlotKategorie[slot]);
      for (unsigned wert : {n, n + 1, 255u}) {
        for (unsigned partner = 0; partner <= n; ++partner) {  // n: out of range on both sides
          TStadion aussen = grund, null = grund, anderer = grund;
          aussen[slot] = static_cast<std::uint8_t>(wert);
          null[slot] = 0;
          anderer[slot] = static_cast<std::uint8_t>(partner == n ? 0 : partner);
          TStadion andererRoh = grund;
          andererRoh[slot] = static_cast<std::uint8_t>(partner);
          for (bool stars : {false, true}) {
            EXPECT_EQ(BerechneUmbauKosten(aussen, andererRoh, stars), BerechneUmbauKosten(null, anderer, stars))
                << "slot " << slot << " current " << wert << " planned " << partner;
            EXPECT_EQ(BerechneUmbauKosten(andererRoh, aussen, stars), BerechneUmbauKosten(anderer, null, stars))
                << "slot " << slot << " current " << partner << " planned " << wert;
          }
        }
      }
    }
  }
}

TEST(UmbauKosten, BernabeuNieBepreist) {
  for (const TStadion& grund : {Stadion({}), BelebtesStadion(), Maximal()}) {
    for (unsigned a : {0u, 1u, 255u}) {
      for (unsigned g : {0u, 1u, 7u}) {
        TStadion sa = grund, sg = grund;
        sa[S::Bernabeu] = static_cast<std::uint8_t>(a);
        sg[S::Bernabeu] = static_cast<std::uint8_t>(g);
        EXPECT_EQ(BerechneUmbauKosten(sa, sg, false), (TUmbauKosten{0, 0}));
        EXPECT_EQ(BerechneUmbauKosten(sa, sg, true), (TUmbauKosten{0, 0}));
      }
    }
  }
}

// Places add up independently: changing everything costs the sum of the single places.
TEST(UmbauKosten, PlaetzeAddierenSich) {
  const TStadion a = BelebtesStadion(), g = Maximal();
  for (bool stars : {false, true}) {
    TUmbauKosten summe;
    for (unsigned slot = 0; slot < 16; ++slot) {
      const TUmbauKosten einzeln = EinPlatz(SlotKategorie[slot], a[slot], g[slot], stars);
      summe.Euro += einzeln.Euro;
      summe.Stars += einzeln.Stars;
    }
    EXPECT_EQ(BerechneUmbauKosten(a, g, stars), summe);
  }
}

}  // namespace
