#pragma once
// One stadium configuration: 17 catalogue indices in a fixed slot order.

#include <array>
#include <cstdint>

struct TStadion {
  // Slot numbers. Stand n (1..9, the pitch being 9) is slot n - 1.
  // clang-format off
  enum Slot : unsigned {
    NordWestKurve = 0, NordTribuene, NordOstKurve, OstTribuene, SuedOstKurve, SuedTribuene,
    SuedWestKurve, WestTribuene, Rasen, Gastronomie, Parkplatz, Nahverkehr,
    Deko1, Deko2, Deko3, Deko4, Bernabeu, Anzahl
  };
  // clang-format on
  // Stands 1 to 9 (the pitch among them) and the decorations.
  static constexpr int Tribuenen = Rasen + 1;
  static constexpr int Dekorationen = Bernabeu - Deko1;
  std::array<std::uint8_t, Anzahl> Slots{};

  std::uint8_t& operator[](unsigned slot) { return Slots[slot]; }
  std::uint8_t operator[](unsigned slot) const { return Slots[slot]; }
  bool operator==(const TStadion&) const = default;
};
