#pragma once
// The built-in facility catalogue: eight categories, each an ordered list of items. An item is
// identified by its 0-based index, which is also the drop-down index and the stored settings value.

#include <cstdint>
#include <span>
#include <string_view>

enum class TKategorie { Kurve, TribueneNS, TribueneOW, Rasen, Parkplatz, Nahverkehr, Gastronomie, Deko };

// One row of a category table. Columns a category does not have are 0.
// KostenEuro is in units of 100 EUR for Kurve and 1,000 EUR for every other category.
struct TKatalogEintrag {
  std::string_view Text;  // UTF-8
  std::int32_t KostenEuro = 0;
  std::int32_t KostenStars = 0;
  std::int32_t Unterhalt = 0;
  std::int32_t Kapazitaet = 0;
  float EinnahmeProGast = 0.0f;
  std::int32_t ReputationDeko = 0;
};

// All rows of a category in index order.
std::span<const TKatalogEintrag> Katalog(TKategorie kategorie);

// The row at index; an index outside the category's list counts as row 0 (the empty choice,
// or the free basic pitch). Both calculations read the catalogue only through this function.
const TKatalogEintrag& Eintrag(TKategorie kategorie, unsigned index);
