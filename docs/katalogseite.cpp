// Writes the catalogue page (docs/KATALOG.md) from the model's tables to standard output. The test
// "katalogseite" fails when the page in the repository differs from what this writes, so the
// page is regenerated rather than edited:
//   cmake --build build --target kavento_katalogseite && build/tests/kavento_katalogseite > docs/KATALOG.md

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/Katalog.h"

namespace {

// Digits grouped in threes by '.', as the window shows them.
std::string Zahl(std::int64_t wert) {
  std::string ziffern = std::to_string(wert < 0 ? -wert : wert);
  for (int i = static_cast<int>(ziffern.size()) - 3; i > 0; i -= 3) ziffern.insert(static_cast<std::size_t>(i), ".");
  return (wert < 0 ? "-" : "") + ziffern;
}

std::string Geld(std::int64_t euro) { return euro == 0 ? "–" : Zahl(euro) + " €"; }
std::string Oder(std::int64_t wert) { return wert == 0 ? "–" : Zahl(wert); }

// A table cell holds no '|'.
std::string Zelle(std::string_view text) {
  std::string zelle;
  for (const char c : text) {
    if (c == '|') zelle += '\\';
    zelle += c;
  }
  return zelle;
}

struct TTabelle {
  const char* Titel;
  TKategorie Kategorie;
  std::int64_t Einheit;  // euros per unit of KostenEuro
  const char* Hinweis;
};

void Schreibe(const TTabelle& t) {
  const bool gastro = t.Kategorie == TKategorie::Gastronomie;
  const bool deko = t.Kategorie == TKategorie::Deko;
  const bool rasen = t.Kategorie == TKategorie::Rasen;
  std::printf("## %s\n\n%s\n\n", t.Titel, t.Hinweis);
  std::printf("| # | Item | Price | Stars | Upkeep | %s |%s\n",
              deko    ? "Reputation"
              : rasen ? "Seats"
                      : "Capacity",
              gastro ? " Revenue per guest |" : "");
  std::printf("|---:|---|---:|---:|---:|---:|%s\n", gastro ? "---:|" : "");
  unsigned nummer = 1;
  for (const TKatalogEintrag& e : Katalog(t.Kategorie)) {
    const std::string letzte = deko ? "+" + std::to_string(e.ReputationDeko) : rasen ? "–" : Oder(e.Kapazitaet);
    std::printf("| %u | %s | %s | %s | %s | %s |", nummer++, Zelle(e.Text).c_str(),
                Geld(e.KostenEuro * t.Einheit).c_str(), Oder(e.KostenStars).c_str(), Geld(e.Unterhalt).c_str(),
                letzte.c_str());
    if (gastro) std::printf(" %.2f € |", static_cast<double>(e.EinnahmeProGast));
    std::printf("\n");
  }
  std::printf("\n");
}

}  // namespace

int main() {
  std::printf(
      "# Catalogue\n\n"
      "<!-- Written by docs/katalogseite.cpp from the model's tables; do not edit by hand. -->\n\n"
      "Every item of Kavento's drop-down lists, in list order, with what it costs and what it gives.\n"
      "Back to the [README](../README.md#using-kavento).\n\n"
      "- **#** is the item's place in its list, which is also its key in the language file's section\n"
      "  (see [Language file](../README.md#language-file-langtxt)); the names are the German ones\n"
      "  the window shows, and `sprachen/lang.en.txt` gives their English names in the same order.\n"
      "- **Price** and **Stars** are what building the item costs; an item with a Stars price adds\n"
      "  one point of reputation (the decorations their own points instead).\n"
      "- **Upkeep** is paid per league home game.\n"
      "- **Capacity** is seats for a stand, arriving spectators for parking and public transport\n"
      "  (both add up, and the crowd is capped by the smaller of seats and arrival), and guests for\n"
      "  gastronomy.\n\n");
  const TTabelle tabellen[] = {
      {"Corner stands (section Bank)", TKategorie::Kurve, 100, "North-west, north-east, south-east and south-west."},
      {"North and south stands (section Stand)", TKategorie::TribueneNS, 1000,
       "The same names as the east and west stands, other figures."},
      {"East and west stands (section Stand)", TKategorie::TribueneOW, 1000,
       "The same names as the north and south stands, other figures."},
      {"Pitch (section Turf)", TKategorie::Rasen, 1000,
       "Holds no seats. Its Stars price is shown for the record but not charged in the conversion cost."},
      {"Parking (section Parking)", TKategorie::Parkplatz, 1000,
       "An upgrade over several levels also pays the levels in between; with the Stars option their "
       "(Luxus) variants."},
      {"Public transport (section PubTrans)", TKategorie::Nahverkehr, 1000,
       "An upgrade over several levels also pays the levels in between; with the Stars option their "
       "(Luxus) variants."},
      {"Gastronomy (section Gastro)", TKategorie::Gastronomie, 1000,
       "The last column is the revenue per guest. An upgrade over several levels also pays the levels in "
       "between."},
      {"Decorations (section Deco)", TKategorie::Deko, 1000, "Four places; each adds its own reputation."},
  };
  for (const TTabelle& t : tabellen) Schreibe(t);
  return 0;
}
