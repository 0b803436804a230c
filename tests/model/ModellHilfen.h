/*
 * Supplies the lists that the model tests loop over, builders for stadium configurations and a way
 * to compare whole statistics. A test walks the categories or slots, takes the valid index range
 * from Groesse and builds a stadium from slot and value pairs. It can then compare two results
 * through Felder. Everything is inline, so several test files can include the header without
 * duplicate definitions.
 */
#pragma once
// Helpers shared by the model tests.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "model/Katalog.h"
#include "model/Stadion.h"
#include "model/Statistik.h"

// Loops over categories see only what is listed here, so a category left out would go untested
// without any failure.
inline constexpr std::array<TKategorie, 8> AlleKategorien = {
    TKategorie::Kurve,     TKategorie::TribueneNS, TKategorie::TribueneOW,  TKategorie::Rasen,
    TKategorie::Parkplatz, TKategorie::Nahverkehr, TKategorie::Gastronomie, TKategorie::Deko};

// The category of each of the 16 catalogue slots (slot 16 is the Bernabéu flag).
inline constexpr std::array<TKategorie, 16> SlotKategorie = {
    TKategorie::Kurve, TKategorie::TribueneNS,  TKategorie::Kurve,     TKategorie::TribueneOW,
    TKategorie::Kurve, TKategorie::TribueneNS,  TKategorie::Kurve,     TKategorie::TribueneOW,
    TKategorie::Rasen, TKategorie::Gastronomie, TKategorie::Parkplatz, TKategorie::Nahverkehr,
    TKategorie::Deko,  TKategorie::Deko,        TKategorie::Deko,      TKategorie::Deko};

inline std::string KategorieName(TKategorie k) {
  switch (k) {
    case TKategorie::Kurve: return "Kurve";
    case TKategorie::TribueneNS: return "TribueneNS";
    case TKategorie::TribueneOW: return "TribueneOW";
    case TKategorie::Rasen: return "Rasen";
    case TKategorie::Parkplatz: return "Parkplatz";
    case TKategorie::Nahverkehr: return "Nahverkehr";
    case TKategorie::Gastronomie: return "Gastronomie";
    case TKategorie::Deko: return "Deko";
  }
  return "?";
}

// Narrows the size to unsigned, the type the tests use for slots and indices.
inline unsigned Groesse(TKategorie k) { return static_cast<unsigned>(Katalog(k).size()); }

// A configuration with the given (slot, value) pairs set and every other slot 0.
inline TStadion Stadion(std::initializer_list<std::pair<unsigned, std::uint8_t>> belegung) {
  TStadion s;
  // Pairs are applied in order, so if a slot is named twice the last value wins.
  for (const auto& [slot, wert] : belegung) s[slot] = wert;
  return s;
}

// A busy configuration: something built in every place.
inline TStadion BelebtesStadion() {
  using S = TStadion;
  // clang-format off
  return Stadion({{S::NordWestKurve, 9}, {S::NordTribuene, 7}, {S::NordOstKurve, 4}, {S::OstTribuene, 10},
                  {S::SuedOstKurve, 1}, {S::SuedTribuene, 2}, {S::SuedWestKurve, 6}, {S::WestTribuene, 5},
                  {S::Rasen, 3}, {S::Gastronomie, 5}, {S::Parkplatz, 7}, {S::Nahverkehr, 3},
                  {S::Deko1, 4}, {S::Deko2, 15}, {S::Deko3, 6}, {S::Deko4, 0}, {S::Bernabeu, 1}});
  // clang-format on
}

// Lets one EXPECT_EQ compare two statistics. A field not listed here is ignored by those
// comparisons. The values are copied, so passing a temporary result is fine.
inline auto Felder(const TStatistik& s) {
  return std::make_tuple(s.UnterhaltStadion, s.StadionKapazitaet, s.UnterhaltAnreise, s.AnreiseKapazitaet,
                         s.UnterhaltGastronomie, s.GastronomieKapazitaet, s.Reputation, s.MaxZuschauer,
                         s.GastroProGast);
}
