// The facility catalogue: one constant table per category, one row per item, in
// catalogue-index order. Texts are UTF-8. Columns a category does not have are 0.

#include "Katalog.h"

#include <array>

namespace {

using E = TKatalogEintrag;

// clang-format off
// Corner stands; KostenEuro in units of 100 EUR.
// Columns: Text, KostenEuro, KostenStars, Unterhalt, Kapazitaet.
constexpr std::array<E, 10> Kurve{{
    {"0 - Keine",                                  0,          0,         0,          0},
    {"1 - Beton, rund",                          100,        100,       150,        400},
    {"2 - Beton, standard",                     1400,          0,      1250,       1000},
    {"2 - Beton, rund",                          700,        280,      1250,       1100},
    {"3 - Beton, standard",                     4500,          0,      5000,       2000},
    {"3 - Beton, rund",                         2250,        640,      5000,       2200},
    {"4 - Beton, standard",                    17500,          0,     12250,       4000},
    {"4 - Beton, rund",                         8750,       1250,     12250,       4400},
    {"5 - Beton, standard",                    47350,          0,     30600,       6800},
    {"5 - Beton, rund",                        23675,       2200,     30600,       7500},
}};

// North and south stands; KostenEuro in units of 1,000 EUR.
// Columns: Text, KostenEuro, KostenStars, Unterhalt, Kapazitaet.
constexpr std::array<E, 11> TribueneNS{{
    {"0 - Keine",                                  0,          0,         0,          0},
    {"1 - Holz, standard",                        40,          0,       400,        800},
    {"1 - Beton, rund",                           20,        200,       400,       1080},
    {"2 - Beton, standard",                      280,          0,      2500,       2000},
    {"2 - Beton, rund",                          140,        450,      2500,       2200},
    {"3 - Beton, standard",                      970,          0,     10000,       4000},
    {"3 - Beton, rund",                          485,       1100,     10000,       4400},
    {"4 - Beton, standard",                     4200,          0,     28800,       8000},
    {"4 - Beton, rund",                         2100,       2400,     28800,       8500},
    {"5 - Beton, standard",                     9800,          0,     63000,      14000},
    {"5 - Beton, rund",                         4900,       3600,     63000,      15000},
}};

// East and west stands; KostenEuro in units of 1,000 EUR. Index 10 costs 9854, not 9865.
// Columns: Text, KostenEuro, KostenStars, Unterhalt, Kapazitaet.
constexpr std::array<E, 11> TribueneOW{{
    {"0 - Keine",                                  0,          0,         0,          0},
    {"1 - Holz, standard",                        60,          0,       800,       1600},
    {"1 - Beton, rund",                           30,        300,       800,       2100},
    {"2 - Beton, standard",                      570,          0,      5250,       4200},
    {"2 - Beton, rund",                          285,        800,      5250,       4400},
    {"3 - Beton, standard",                     2200,          0,     21250,       8500},
    {"3 - Beton, rund",                         1100,       1800,     21250,       9300},
    {"4 - Beton, standard",                     9300,          0,     58450,      16700},
    {"4 - Beton, rund",                         4650,       3300,     58450,      17400},
    {"5 - Beton, standard",                    19730,          0,    109800,      24400},
    {"5 - Beton, rund",                         9854,       5400,    109800,      26000},
}};

// The pitch; row 0 is the free basic pitch. KostenEuro in units of 1,000 EUR; no capacity.
// Columns: Text, KostenEuro, KostenStars, Unterhalt.
constexpr std::array<E, 5> Rasen{{
    {"1 - Bolzplatz",                              0,          0,         0},
    {"2 - Einfacher Rasen",                       50,          0,     10000},
    {"3 - Guter Naturrasen",                     450,          0,     33750},
    {"4 - Kunstrasen",                          1600,       1100,     76500},
    {"5 - Beheizter Spezialrasen",              2450,       1560,     79500},
}};

// Parking; KostenEuro in units of 1,000 EUR. Money variant of a level at an even index,
// its luxury variant right after it (the intermediate stages of the conversion cost rely on this).
// Columns: Text, KostenEuro, KostenStars, Unterhalt, Kapazitaet.
constexpr std::array<E, 10> Parkplatz{{
    {"0 - Keiner",                                 0,          0,         0,          0},
    {"1 - Kleiner Parkplatz",                     30,          0,      1150,       3000},
    {"2 - Mittlerer Parkplatz",                  420,          0,      2100,       5200},
    {"2 - Mittlerer Parkplatz (Luxus)",          210,        300,      2100,       5200},
    {"3 - Großer Parkplatz",                     980,          0,      4900,      15800},
    {"3 - Großer Parkplatz (Luxus)",             490,        680,      4900,      15800},
    {"4 - Parkhaus",                            2500,          0,     12500,      34000},
    {"4 - Parkhaus (Luxus)",                    1250,       1850,     12500,      34000},
    {"5 - Großes Parkhaus",                     6200,          0,     28128,      60800},
    {"5 - Großes Parkhaus (Luxus)",             3100,       3500,     28128,      60800},
}};

// Public transport; KostenEuro in units of 1,000 EUR. The luxury small bus station has the
// lower upkeep 2850.
// Columns: Text, KostenEuro, KostenStars, Unterhalt, Kapazitaet.
constexpr std::array<E, 10> Nahverkehr{{
    {"0 - Keiner",                                 0,          0,         0,          0},
    {"1 - Bushaltestelle",                        50,          0,       650,       3000},
    {"2 - Kleiner ZOB",                          610,          0,      3050,       8000},
    {"2 - Kleiner ZOB (Luxus)",                  305,        400,      2850,       8000},
    {"3 - Großer ZOB",                          1320,          0,      6600,      17000},
    {"3 - Großer ZOB (Luxus)",                   660,        800,      6600,      17000},
    {"4 - U-Bahn-Station",                      2870,          0,     14350,      36000},
    {"4 - U-Bahn-Station (Luxus)",              1435,       1830,     14350,      36000},
    {"5 - Bahnhof",                             5900,          0,     26818,      60800},
    {"5 - Bahnhof (Luxus)",                     2950,       3680,     26818,      60800},
}};

// Gastronomy; KostenEuro in units of 1,000 EUR; revenue per guest in EUR (single precision).
// Columns: Text, KostenEuro, KostenStars, Unterhalt, Kapazitaet, EinnahmeProGast.
constexpr std::array<E, 7> Gastronomie{{
    {"0 - Keine",                                  0,          0,         0,          0,  0.0f},
    {"1 - Imbissbude",                            74,          0,       370,       3000,  3.5f},
    {"2 - Kiosk",                                370,          0,      1850,       6000,  4.0f},
    {"3 - Diner Restaurant",                     780,          0,      3900,       9000,  6.0f},
    {"4 - Gasthaus",                            2800,          0,      9000,      14000,  8.0f},
    {"4 - Fastfood Restaurant",                 1400,       2250,      9000,      14800,  8.0f},
    {"5 - Drive In Restaurant",                 2500,       4700,     44500,      22000,  8.5f},
}};

// Decorations; KostenEuro in units of 1,000 EUR; no upkeep, no capacity, no revenue.
// Columns: Text, KostenEuro, KostenStars, Unterhalt, Kapazitaet, EinnahmeProGast, ReputationDeko.
constexpr std::array<E, 16> Deko{{
    {"0 - Keine",                                  0,          0,         0,          0,  0.0f,  0},
    {"1 - Mittlerer Park",                         0,        380,         0,          0,  0.0f,  1},
    {"1 - Kleiner See",                            0,        430,         0,          0,  0.0f,  1},
    {"1 - Wohnhaus",                               0,        480,         0,          0,  0.0f,  1},
    {"1 - Großer Park",                          550,          0,         0,          0,  0.0f,  1},
    {"1 - Minigolfplatz",                          0,        490,         0,          0,  0.0f,  1},
    {"1 - \"EM für Alle\" Flaggenkreis",           0,        380,         0,          0,  0.0f,  1},
    {"2 - Villa",                                  0,       1600,         0,          0,  0.0f,  3},
    {"2 - Springbrunnen",                          0,        790,         0,          0,  0.0f,  1},
    {"2 - Wasserpark",                             0,       1250,         0,          0,  0.0f,  2},
    {"3 - Kletterpark",                            0,        840,         0,          0,  0.0f,  2},
    {"3 - Fußballmonument",                        0,       3200,         0,          0,  0.0f,  4},
    {"4 - Fanmeile",                               0,       7600,         0,          0,  0.0f,  6},
    {"4 - Schloss",                                0,       7600,         0,          0,  0.0f,  6},
    {"5 - Gläserne Pyramide",                      0,      44444,         0,          0,  0.0f,  7},
    {"5 - Schwarze Pyramide",                      0,      55555,         0,          0,  0.0f,  8},
}};
// clang-format on

// Stands in for a value outside the enumeration, so that no lookup ever reads outside a table.
constexpr std::array<E, 1> Leer{{{"", 0, 0, 0, 0}}};

}  // namespace

std::span<const TKatalogEintrag> Katalog(TKategorie kategorie) {
  switch (kategorie) {
    case TKategorie::Kurve: return Kurve;
    case TKategorie::TribueneNS: return TribueneNS;
    case TKategorie::TribueneOW: return TribueneOW;
    case TKategorie::Rasen: return Rasen;
    case TKategorie::Parkplatz: return Parkplatz;
    case TKategorie::Nahverkehr: return Nahverkehr;
    case TKategorie::Gastronomie: return Gastronomie;
    case TKategorie::Deko: return Deko;
  }
  return Leer;  // only for a value outside the enumeration
}

const TKatalogEintrag& Eintrag(TKategorie kategorie, unsigned index) {
  // The one place where an index outside the category's list is decided: it counts as row 0
  // (the empty choice, or the free basic pitch).
  const std::span<const TKatalogEintrag> zeilen = Katalog(kategorie);
  return index < zeilen.size() ? zeilen[index] : zeilen[0];
}
