#pragma once
// The rows of the statistics panel, top to bottom, in one table: the layout builds them from it,
// the screen-reader names and the language load follow it, and TStatistikTafel keeps its labels by it.
// A row's name is its objectName part (Label_<Name> is its title, Label_<Name><column word> its
// value in a column) and its entry in StatistikNamen, whose place gives its [Statistics] key.
// The first rows are the comparison's, in the order of TVergleich::Zeile.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/TextTabellen.h"
#include "model/Vergleich.h"

struct TStatistikZeile {
  // Where a row stands: in the grid under the column heads, or among the totals below it, which
  // have no heads.
  enum class TTeil { Raster, Summen };
  // What its values are: counts, money (written with the currency), or words.
  enum class TArt { Zahl, Geld, Text };
  // Its columns: all three, the two input columns, or the change alone.
  enum class TSpalten { Alle, Eingaben, NurAenderung };
  enum class TZusatz {
    Kein,
    Fett,            // caption and value in bold
    TitelVerborgen,  // the title shows only while TStatistikTafel has something to say in the row
  };

  std::string_view Name;
  std::string_view Titel;  // the German caption
  TTeil Teil;
  TArt Art;
  TSpalten Spalten;
  std::string_view Anfang;  // the input columns' text until the first recalculation; a change starts at "0"
  int Hoehe;                // from this row's top to the next one's, in pixels at 96 dots per inch
  TZusatz Zusatz;

  constexpr bool Hat(TVergleich::Spalte spalte) const {
    switch (Spalten) {
      case TSpalten::Alle: return true;
      case TSpalten::Eingaben: return spalte != TVergleich::Aenderung;
      case TSpalten::NurAenderung: return spalte == TVergleich::Aenderung;
    }
    return false;
  }
};

// The column heads of the grid, by TVergleich::Spalte: the column word as name part, and the caption.
struct TStatistikKopf {
  std::string_view Name;
  std::string_view Titel;
};
inline constexpr auto StatistikKoepfe = std::to_array<TStatistikKopf>({
    {Aktuell, "Vorher"},
    {Geplant, "Nachher"},
    {Aenderung, "Änderung"},
});
inline constexpr int StatistikKopfHoehe = 18;

inline constexpr auto StatistikZeilen = [] {
  using enum TStatistikZeile::TTeil;
  using enum TStatistikZeile::TArt;
  using enum TStatistikZeile::TSpalten;
  using enum TStatistikZeile::TZusatz;
  // clang-format off
  return std::to_array<TStatistikZeile>({
      // name                   caption                  part    kind  columns       start    height  extra
      {"StadionKapazitaet",     "Stadionkapazität",      Raster, Zahl, Alle,         "500",   18, Kein},
      {"AnreiseKapazitaet",     "Anreisekapazität",      Raster, Zahl, Alle,         "500",   18, Kein},
      {"GastronomieKapazitaet", "Gastronomiekapazität",  Raster, Zahl, Alle,         "0",     23, Kein},
      {"UnterhaltStadion",      "Unterhalt Stadion",     Raster, Geld, Alle,         "0",     18, Kein},
      {"UnterhaltAnreise",      "Unterhalt Anreise",     Raster, Geld, Alle,         "0",     18, Kein},
      {"UnterhaltGastronomie",  "Unterhalt Gastronomie", Raster, Geld, Alle,         "0",     23, Kein},
      {"Reputation",            "Reputation",            Raster, Zahl, Alle,         "0",     23, Kein},
      {"TicketEinnahmen",       "Ticket Einnahmen",      Raster, Geld, Alle,         "7.500", 18, Kein},
      {"GastronomieEinnahmen",  "Gastronomie Einnahmen", Raster, Geld, Alle,         "0",     23, Kein},
      {"UeberkapazitaetVon",    "Überkapazität von",     Raster, Zahl, Eingaben,     "0",     18, Kein},
      {"UeberkapazitaetBei",    "Überkapazität bei",     Raster, Text, Eingaben,     "",      18, TitelVerborgen},
      {"UmbauKosten",           "Umbaukosten gesamt",    Summen, Geld, NurAenderung, "",      20, Kein},
      {"Ausgaben",              "Veränderung Ausgaben",  Summen, Geld, NurAenderung, "",      20, Kein},
      {"Einnahmen",             "Veränderung Einnahmen", Summen, Geld, NurAenderung, "",      20, Kein},
      {"Gesamt",                "Veränderung gesamt",    Summen, Geld, NurAenderung, "",      20, Fett},
  });
  // clang-format on
}();

// The place of a row in StatistikZeilen, for the rows the panel writes by name; an unknown name
// does not compile.
consteval std::size_t StatistikZeile(std::string_view name) {
  for (std::size_t i = 0; i < StatistikZeilen.size(); ++i) {
    if (StatistikZeilen[i].Name == name) return i;
  }
  throw "no such row of the statistics panel";
}

// The grid's height: the heads and every row of it.
constexpr int StatistikRasterHoehe() {
  int hoehe = StatistikKopfHoehe;
  for (const TStatistikZeile& zeile : StatistikZeilen) {
    if (zeile.Teil == TStatistikZeile::TTeil::Raster) hoehe += zeile.Hoehe;
  }
  return hoehe;
}

// The [Statistics] key of a head's or a row's caption: its place in StatistikNamen, from 1; 0 for
// a name that has none.
int StatistikSchluessel(std::string_view name);

// The language load gives every head and row the caption of its key, and reads every key of the section.
static_assert(SchluesselVon("Statistics") == StatistikKoepfe.size() + StatistikZeilen.size());

// The totals have one value column, the change.
static_assert(std::ranges::all_of(StatistikZeilen, [](const TStatistikZeile& zeile) {
  return zeile.Teil == TStatistikZeile::TTeil::Raster || zeile.Spalten == TStatistikZeile::TSpalten::NurAenderung;
}));

// TStatistikTafel writes row z of the comparison into row z of the panel, as a count or as money.
static_assert(
    [] {
      for (unsigned z = 0; z < TVergleich::Zeilen; ++z) {
        const auto art = TVergleich::IstGeld(static_cast<TVergleich::Zeile>(z)) ? TStatistikZeile::TArt::Geld
                                                                                : TStatistikZeile::TArt::Zahl;
        if (StatistikZeilen[z].Art != art || StatistikZeilen[z].Spalten != TStatistikZeile::TSpalten::Alle)
          return false;
      }
      return true;
    }(),
    "the comparison's rows come first, in TVergleich's order");
