// The facility catalogue.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

#include "ModellHilfen.h"
#include "model/Katalog.h"

namespace {

using K = TKategorie;

// One expected catalogue row. The tables below fill it by position, and four neighbouring columns
// share one integer type, so swapping fields here would still compile and shift numbers into the
// wrong column.
struct TZeile {
  std::string_view Text;
  // KostenEuro holds the raw stored number, whose unit depends on the table: 1400 in Kurve counts
  // hundreds (140,000 EUR), while 280 in TribueneNS counts thousands (280,000 EUR). The tests
  // compare raw numbers and convert nothing.
  std::int32_t KostenEuro, KostenStars, Unterhalt, Kapazitaet;
  // The revenues in the table (3.5, 4, 6, 8, 8.5) are multiples of one half and exact in binary,
  // so the tests can compare them with plain equality.
  float EinnahmeProGast;
  std::int32_t ReputationDeko;
};

// The catalogue tables, transcribed independently of the source
// (columns a category does not have are 0).
// Kurve: Index | Item text | KostenEuro (x100 EUR) | KostenStars | Unterhalt | Kapazitaet
const TZeile KurveErwartet[] = {
    {"0 - Keine", 0, 0, 0, 0, 0.0f, 0},
    {"1 - Beton, rund", 100, 100, 150, 400, 0.0f, 0},
    {"2 - Beton, standard", 1400, 0, 1250, 1000, 0.0f, 0},
    {"2 - Beton, rund", 700, 280, 1250, 1100, 0.0f, 0},
    {"3 - Beton, standard", 4500, 0, 5000, 2000, 0.0f, 0},
    {"3 - Beton, rund", 2250, 640, 5000, 2200, 0.0f, 0},
    {"4 - Beton, standard", 17500, 0, 12250, 4000, 0.0f, 0},
    {"4 - Beton, rund", 8750, 1250, 12250, 4400, 0.0f, 0},
    {"5 - Beton, standard", 47350, 0, 30600, 6800, 0.0f, 0},
    {"5 - Beton, rund", 23675, 2200, 30600, 7500, 0.0f, 0},
};
// TribueneNS: Index | Item text | KostenEuro (x1000 EUR) | KostenStars | Unterhalt | Kapazitaet
const TZeile TribueneNSErwartet[] = {
    {"0 - Keine", 0, 0, 0, 0, 0.0f, 0},
    {"1 - Holz, standard", 40, 0, 400, 800, 0.0f, 0},
    {"1 - Beton, rund", 20, 200, 400, 1080, 0.0f, 0},
    {"2 - Beton, standard", 280, 0, 2500, 2000, 0.0f, 0},
    {"2 - Beton, rund", 140, 450, 2500, 2200, 0.0f, 0},
    {"3 - Beton, standard", 970, 0, 10000, 4000, 0.0f, 0},
    {"3 - Beton, rund", 485, 1100, 10000, 4400, 0.0f, 0},
    {"4 - Beton, standard", 4200, 0, 28800, 8000, 0.0f, 0},
    {"4 - Beton, rund", 2100, 2400, 28800, 8500, 0.0f, 0},
    {"5 - Beton, standard", 9800, 0, 63000, 14000, 0.0f, 0},
    {"5 - Beton, rund", 4900, 3600, 63000, 15000, 0.0f, 0},
};
// TribueneOW: Index | Item text | KostenEuro (x1000 EUR) | KostenStars | Unterhalt | Kapazitaet
const TZeile TribueneOWErwartet[] = {
    {"0 - Keine", 0, 0, 0, 0, 0.0f, 0},
    {"1 - Holz, standard", 60, 0, 800, 1600, 0.0f, 0},
    {"1 - Beton, rund", 30, 300, 800, 2100, 0.0f, 0},
    {"2 - Beton, standard", 570, 0, 5250, 4200, 0.0f, 0},
    {"2 - Beton, rund", 285, 800, 5250, 4400, 0.0f, 0},
    {"3 - Beton, standard", 2200, 0, 21250, 8500, 0.0f, 0},
    {"3 - Beton, rund", 1100, 1800, 21250, 9300, 0.0f, 0},
    {"4 - Beton, standard", 9300, 0, 58450, 16700, 0.0f, 0},
    {"4 - Beton, rund", 4650, 3300, 58450, 17400, 0.0f, 0},
    {"5 - Beton, standard", 19730, 0, 109800, 24400, 0.0f, 0},
    {"5 - Beton, rund", 9854, 5400, 109800, 26000, 0.0f, 0},
};
// Rasen: Index | Item text | KostenEuro (x1000 EUR) | KostenStars | Unterhalt
const TZeile RasenErwartet[] = {
    {"1 - Bolzplatz", 0, 0, 0, 0, 0.0f, 0},
    {"2 - Einfacher Rasen", 50, 0, 10000, 0, 0.0f, 0},
    {"3 - Guter Naturrasen", 450, 0, 33750, 0, 0.0f, 0},
    {"4 - Kunstrasen", 1600, 1100, 76500, 0, 0.0f, 0},
    {"5 - Beheizter Spezialrasen", 2450, 1560, 79500, 0, 0.0f, 0},
};
// Parkplatz: Index | Item text | KostenEuro (x1000 EUR) | KostenStars | Unterhalt | Kapazitaet
const TZeile ParkplatzErwartet[] = {
    {"0 - Keiner", 0, 0, 0, 0, 0.0f, 0},
    {"1 - Kleiner Parkplatz", 30, 0, 1150, 3000, 0.0f, 0},
    {"2 - Mittlerer Parkplatz", 420, 0, 2100, 5200, 0.0f, 0},
    {"2 - Mittlerer Parkplatz (Luxus)", 210, 300, 2100, 5200, 0.0f, 0},
    {"3 - Großer Parkplatz", 980, 0, 4900, 15800, 0.0f, 0},
    {"3 - Großer Parkplatz (Luxus)", 490, 680, 4900, 15800, 0.0f, 0},
    {"4 - Parkhaus", 2500, 0, 12500, 34000, 0.0f, 0},
    {"4 - Parkhaus (Luxus)", 1250, 1850, 12500, 34000, 0.0f, 0},
    {"5 - Großes Parkhaus", 6200, 0, 28128, 60800, 0.0f, 0},
    {"5 - Großes Parkhaus (Luxus)", 3100, 3500, 28128, 60800, 0.0f, 0},
};
// Nahverkehr: Index | Item text | KostenEuro (x1000 EUR) | KostenStars | Unterhalt | Kapazitaet
const TZeile NahverkehrErwartet[] = {
    {"0 - Keiner", 0, 0, 0, 0, 0.0f, 0},
    {"1 - Bushaltestelle", 50, 0, 650, 3000, 0.0f, 0},
    {"2 - Kleiner ZOB", 610, 0, 3050, 8000, 0.0f, 0},
    {"2 - Kleiner ZOB (Luxus)", 305, 400, 2850, 8000, 0.0f, 0},
    {"3 - Großer ZOB", 1320, 0, 6600, 17000, 0.0f, 0},
    {"3 - Großer ZOB (Luxus)", 660, 800, 6600, 17000, 0.0f, 0},
    {"4 - U-Bahn-Station", 2870, 0, 14350, 36000, 0.0f, 0},
    {"4 - U-Bahn-Station (Luxus)", 1435, 1830, 14350, 36000, 0.0f, 0},
    {"5 - Bahnhof", 5900, 0, 26818, 60800, 0.0f, 0},
    {"5 - Bahnhof (Luxus)", 2950, 3680, 26818, 60800, 0.0f, 0},
};
// Gastronomie: Index | Item text | KostenEuro (x1000 EUR) | KostenStars | Unterhalt | Kapazitaet | EinnahmeProGast
const TZeile GastronomieErwartet[] = {
    {"0 - Keine", 0, 0, 0, 0, 0.0f, 0},
    {"1 - Imbissbude", 74, 0, 370, 3000, 3.5f, 0},
    {"2 - Kiosk", 370, 0, 1850, 6000, 4.0f, 0},
    {"3 - Diner Restaurant", 780, 0, 3900, 9000, 6.0f, 0},
    {"4 - Gasthaus", 2800, 0, 9000, 14000, 8.0f, 0},
    {"4 - Fastfood Restaurant", 1400, 2250, 9000, 14800, 8.0f, 0},
    {"5 - Drive In Restaurant", 2500, 4700, 44500, 22000, 8.5f, 0},
};
// Deko: Index | Item text | KostenEuro (x1000 EUR) | KostenStars | ReputationDeko
const TZeile DekoErwartet[] = {
    {"0 - Keine", 0, 0, 0, 0, 0.0f, 0},
    {"1 - Mittlerer Park", 0, 380, 0, 0, 0.0f, 1},
    {"1 - Kleiner See", 0, 430, 0, 0, 0.0f, 1},
    {"1 - Wohnhaus", 0, 480, 0, 0, 0.0f, 1},
    {"1 - Großer Park", 550, 0, 0, 0, 0.0f, 1},
    {"1 - Minigolfplatz", 0, 490, 0, 0, 0.0f, 1},
    {"1 - \"EM für Alle\" Flaggenkreis", 0, 380, 0, 0, 0.0f, 1},
    {"2 - Villa", 0, 1600, 0, 0, 0.0f, 3},
    {"2 - Springbrunnen", 0, 790, 0, 0, 0.0f, 1},
    {"2 - Wasserpark", 0, 1250, 0, 0, 0.0f, 2},
    {"3 - Kletterpark", 0, 840, 0, 0, 0.0f, 2},
    {"3 - Fußballmonument", 0, 3200, 0, 0, 0.0f, 4},
    {"4 - Fanmeile", 0, 7600, 0, 0, 0.0f, 6},
    {"4 - Schloss", 0, 7600, 0, 0, 0.0f, 6},
    {"5 - Gläserne Pyramide", 0, 44444, 0, 0, 0.0f, 7},
    {"5 - Schwarze Pyramide", 0, 55555, 0, 0, 0.0f, 8},
};

// Each array converts to a span that takes its length from the number of rows, so adding a row to
// a table also raises the size the tests demand. The spans stay valid because the tables live for
// the whole program.
std::span<const TZeile> Erwartet(K k) {
  switch (k) {
    case K::Kurve: return KurveErwartet;
    case K::TribueneNS: return TribueneNSErwartet;
    case K::TribueneOW: return TribueneOWErwartet;
    case K::Rasen: return RasenErwartet;
    case K::Parkplatz: return ParkplatzErwartet;
    case K::Nahverkehr: return NahverkehrErwartet;
    case K::Gastronomie: return GastronomieErwartet;
    case K::Deko: return DekoErwartet;
  }
  // Reached for a category without a case above. The empty span then fails the size check in
  // JedeZeileWieSpezifiziert, unless that category's catalogue is empty too.
  return {};
}

// Compares the catalogue with the transcribed tables cell by cell. A deliberate change to a price,
// capacity or text therefore has to be made in both places.
TEST(Katalog, JedeZeileWieSpezifiziert) {
  for (K k : AlleKategorien) {
    const auto ist = Katalog(k);
    const auto soll = Erwartet(k);
    // This must be an ASSERT: the loop below indexes the catalogue up to the expected size, so a
    // shorter list would be read past its end. A mismatch leaves the whole test, and later
    // categories go unchecked in that run.
    ASSERT_EQ(ist.size(), soll.size()) << KategorieName(k);
    for (std::size_t i = 0; i < soll.size(); ++i) {
      SCOPED_TRACE(KategorieName(k) + " index " + std::to_string(i));
      EXPECT_EQ(ist[i].Text, soll[i].Text);
      EXPECT_EQ(ist[i].KostenEuro, soll[i].KostenEuro);
      EXPECT_EQ(ist[i].KostenStars, soll[i].KostenStars);
      EXPECT_EQ(ist[i].Unterhalt, soll[i].Unterhalt);
      EXPECT_EQ(ist[i].Kapazitaet, soll[i].Kapazitaet);
      EXPECT_EQ(ist[i].EinnahmeProGast, soll[i].EinnahmeProGast);
      EXPECT_EQ(ist[i].ReputationDeko, soll[i].ReputationDeko);
    }
  }
}

// Pins the list lengths as literals, 80 rows in total. Deleting the same row from both the
// catalogue and the expected table would satisfy the row comparison but still fails here.
TEST(Katalog, Groessen) {
  const struct {
    K Kategorie;
    std::size_t Groesse;
  } faelle[] = {{K::Kurve, 10},     {K::TribueneNS, 11}, {K::TribueneOW, 11}, {K::Rasen, 5},
                {K::Parkplatz, 10}, {K::Nahverkehr, 10}, {K::Gastronomie, 7}, {K::Deko, 16}};
  for (const auto& f : faelle) EXPECT_EQ(Katalog(f.Kategorie).size(), f.Groesse) << KategorieName(f.Kategorie);
}

// Row 0 is what a slot value of 0 selects and what Eintrag returns for an index outside the list,
// so it must add no cost, upkeep, capacity, revenue or reputation.
TEST(Katalog, ZeileNullIstLeer) {
  for (K k : AlleKategorien) {
    const TKatalogEintrag& e = Katalog(k)[0];
    SCOPED_TRACE(KategorieName(k));
    // The pitch list has no empty choice and starts at level 1. Its first row still has to satisfy
    // the zero checks below, like the other categories.
    if (k == K::Rasen) {
      EXPECT_EQ(e.Text, "1 - Bolzplatz");  // the free basic pitch
    } else {
      // Only the prefix is compared because the ending varies between "Keine" and "Keiner".
      EXPECT_EQ(e.Text.substr(0, 4), "0 - ");  // the empty choice
    }
    EXPECT_EQ(e.KostenEuro, 0);
    EXPECT_EQ(e.KostenStars, 0);
    EXPECT_EQ(e.Unterhalt, 0);
    EXPECT_EQ(e.Kapazitaet, 0);
    EXPECT_EQ(e.EinnahmeProGast, 0.0f);
    EXPECT_EQ(e.ReputationDeko, 0);
  }
}

// Pins values that break the pattern of their neighbours, so that nobody smooths them out. The
// last round stand in TribueneOW costs 9854, although half of the standard price 19730 would be
// 9865; the other round stands there cost exactly half.
TEST(Katalog, BesondereWerte) {
  // Values stored exactly so.
  EXPECT_EQ(Katalog(K::TribueneOW)[10].KostenEuro, 9854);
  // The luxury variant at index 3 has lower upkeep than its money variant at index 2 (2850 against
  // 3050). The other pairs in this category have equal upkeep.
  EXPECT_EQ(Katalog(K::Nahverkehr)[3].Unterhalt, 2850);
  EXPECT_EQ(Katalog(K::Nahverkehr)[2].Unterhalt, 3050);
  EXPECT_EQ(Katalog(K::Deko)[14].Text, "5 - Gläserne Pyramide");
  EXPECT_EQ(Katalog(K::Deko)[14].KostenStars, 44444);
  EXPECT_EQ(Katalog(K::Deko)[15].Text, "5 - Schwarze Pyramide");
  EXPECT_EQ(Katalog(K::Deko)[15].KostenStars, 55555);
  // The hex escapes spell the umlaut as its two UTF-8 bytes, which pins the stored encoding
  // whatever charset the compiler assumes for the source. An escape swallows every hex digit after
  // it: "r" ends this one, but the "e" in the park text below would not, hence the split literal
  // there.
  EXPECT_EQ(Katalog(K::Deko)[6].Text, "1 - \"EM f\xC3\xBCr Alle\" Flaggenkreis");
  // "1 - Großer Park": the only decoration with a money price and no Stars price.
  const TKatalogEintrag& park = Katalog(K::Deko)[4];
  // clang-format off
  EXPECT_EQ(park.Text, "1 - Gro\xC3\x9F" "er Park");
  // clang-format on
  EXPECT_EQ(park.KostenEuro, 550);
  EXPECT_EQ(park.KostenStars, 0);
  EXPECT_EQ(park.ReputationDeko, 1);
  // Counts the decorations with a money price over the whole list, so a second one at any index
  // would raise the count to 2 and fail.
  int mitGeld = 0;
  for (const TKatalogEintrag& e : Katalog(K::Deko)) mitGeld += e.KostenEuro > 0 ? 1 : 0;
  EXPECT_EQ(mitGeld, 1);
}

// Checks the label layout: one level digit from 0 to 5, then " - ", then a name. Other tests rely
// on it when they read Text[0] as the level.
TEST(Katalog, TexteHabenStufeUndNamen) {
  for (K k : AlleKategorien) {
    // Restarts for each category at the lowest digit, so the first row passes whether its list
    // begins at level 0 or, like Rasen, at level 1.
    char vorher = '0';
    for (const TKatalogEintrag& e : Katalog(k)) {
      SCOPED_TRACE(KategorieName(k) + ": " + std::string(e.Text));
      // Stops the test before the fixed positions below are read from a text that is too short.
      // Requiring more than four characters also rules out a label with a level but no name.
      ASSERT_GT(e.Text.size(), 4u);
      EXPECT_GE(e.Text[0], '0');
      EXPECT_LE(e.Text[0], '5');
      // Equal levels are allowed because variants share one, such as "2 - Beton, standard"
      // followed by "2 - Beton, rund". Comparing characters works since the digits have
      // consecutive codes.
      EXPECT_GE(e.Text[0], vorher) << "levels never go down within a list";
      EXPECT_EQ(e.Text.substr(1, 3), " - ");
      vorher = e.Text[0];
    }
  }
}

// A column that a category lacks must hold 0 in the catalogue too, not merely go unused. The
// conditions are independent, so a Deko row runs through several of them.
TEST(Katalog, SpaltenDieEineKategorieNichtHat) {
  for (K k : AlleKategorien) {
    for (const TKatalogEintrag& e : Katalog(k)) {
      SCOPED_TRACE(KategorieName(k) + ": " + std::string(e.Text));
      if (k != K::Gastronomie) {
        EXPECT_EQ(e.EinnahmeProGast, 0.0f);
      }
      if (k != K::Deko) {
        EXPECT_EQ(e.ReputationDeko, 0);
      }
      if (k == K::Deko) {
        EXPECT_EQ(e.Unterhalt, 0);
      }
      if (k == K::Deko || k == K::Rasen) {
        EXPECT_EQ(e.Kapazitaet, 0);
      }
      // BernabeuRundung in the statistics tests depends on this. For c = 20k the product 1.07 * c
      // is 21.4k, whose fraction is .0, .2, .4, .6 or .8 and never one half, so the rounding has
      // no ties.
      EXPECT_EQ(e.Kapazitaet % 20, 0) << "capacities are multiples of 20";
    }
  }
}

// Both stand categories must give the same text at the same index, so an index names the same
// construction in either list even though prices and capacities differ.
TEST(Katalog, HauptTribuenenTeilenIhreTexte) {
  // The loop takes its bound from TribueneNS but also indexes TribueneOW, so unequal lengths have
  // to end the test first.
  ASSERT_EQ(Katalog(K::TribueneNS).size(), Katalog(K::TribueneOW).size());
  for (std::size_t i = 0; i < Katalog(K::TribueneNS).size(); ++i) {
    EXPECT_EQ(Katalog(K::TribueneNS)[i].Text, Katalog(K::TribueneOW)[i].Text);
  }
}

TEST(Katalog, VariantenPositionen) {
  // Parking and public transport: the money variant of level L = 2..5 at an even index, its
  // luxury (Stars) variant right after it.
  for (K k : {K::Parkplatz, K::Nahverkehr}) {
    const auto z = Katalog(k);
    // Starts at 2 because the entries for levels 0 and 1 have no luxury partner. Reading i + 1
    // stays in range only while the list length is even: with 10 rows the last pair is 8 and 9.
    for (unsigned i = 2; i < z.size(); i += 2) {
      SCOPED_TRACE(KategorieName(k) + " index " + std::to_string(i));
      EXPECT_EQ(z[i].KostenStars, 0);
      EXPECT_GT(z[i + 1].KostenStars, 0);
      EXPECT_EQ(z[i].Text[0], z[i + 1].Text[0]);
      EXPECT_EQ(z[i].Kapazitaet, z[i + 1].Kapazitaet);
      // The two texts may differ only by the suffix, so "4 - Parkhaus" must be followed by "4 -
      // Parkhaus (Luxus)".
      EXPECT_EQ(std::string(z[i + 1].Text), std::string(z[i].Text) + " (Luxus)");
    }
  }
  // Gastronomy does not follow the suffix rule. Its two level 4 entries have different names, and
  // the Stars variant at index 5 also has more capacity (14800 against 14000).
  const auto g = Katalog(K::Gastronomie);
  EXPECT_EQ(g[4].Text, "4 - Gasthaus");
  EXPECT_EQ(g[4].KostenStars, 0);
  EXPECT_EQ(g[5].Text, "4 - Fastfood Restaurant");
  EXPECT_GT(g[5].KostenStars, 0);
}

TEST(Katalog, EintragImBereich) {
  for (K k : AlleKategorien) {
    // Comparing addresses is stricter than comparing values: Eintrag must return a reference into
    // the catalogue's own storage, and repeated calls of Katalog must refer to that same storage.
    for (unsigned i = 0; i < Groesse(k); ++i) EXPECT_EQ(&Eintrag(k, i), &Katalog(k)[i]);
  }
}

TEST(Katalog, EintragAusserhalbIstZeileNull) {
  for (K k : AlleKategorien) {
    // Covers the first index past the end, the one after it and values up to the largest unsigned.
    // The braced list needs a single element type, which works because Groesse returns unsigned
    // like the literals and UINT_MAX.
    for (unsigned i : {Groesse(k), Groesse(k) + 1, 16u, 255u, 256u, UINT_MAX}) {
      // The fallback is row 0 of the same category, so an invalid pitch index gives "1 -
      // Bolzplatz" and not an empty entry.
      EXPECT_EQ(&Eintrag(k, i), &Katalog(k)[0]) << KategorieName(k) << " index " << i;
    }
  }
}

}  // namespace
