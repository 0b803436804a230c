// The built-in text tables. Every default lives in exactly one place:
// the stand names in TribuenenSchluessel (also the defaults of the Stadium table), the Strings
// defaults in StringVorgaben, the statistics role words in StatistikNamen (VergleichsNamen is
// derived from it).
#include "TextTabellen.h"

#include <cstddef>

namespace {

// Defaults of the Strings table, entries 1..14; entry 0 is unused and stays empty.
constexpr std::array<std::string_view, 15> StringVorgaben = {
    "",
    "Anreise",              // 1
    "Stadion",              // 2
    "Kostendeckung nach",   // 3
    "Ligaheimspielen",      // 4
    "Keine Kostendeckung",  // 5
    "Kostendeckung",        // 6
    "Mehreinnahmen",        // 7
    "ab",                   // 8
    "Eintritt möglich",     // 9
    "nicht möglich",        // 10
    "€",                    // 11
    "Stars",                // 12
    "Kavento",              // 13
    "Version",              // 14
};

}  // namespace

// The header declares this array extern const, and that earlier declaration gives the constexpr
// definition external linkage; without it the array would be local to this file and other users
// would not link. The same holds for the arrays below.
constexpr std::array<std::string_view, 18> StatistikNamen = {
    "Aktuell",                // 1
    "Geplant",                // 2
    "Aenderung",              // 3
    "StadionKapazitaet",      // 4
    "AnreiseKapazitaet",      // 5
    "GastronomieKapazitaet",  // 6
    "UnterhaltStadion",       // 7
    "UnterhaltAnreise",       // 8
    "UnterhaltGastronomie",   // 9
    "Reputation",             // 10
    "TicketEinnahmen",        // 11
    "GastronomieEinnahmen",   // 12
    "UeberkapazitaetVon",     // 13
    "UeberkapazitaetBei",     // 14
    "UmbauKosten",            // 15
    "Ausgaben",               // 16
    "Einnahmen",              // 17
    "Gesamt",                 // 18
};

// Entries 4..12 (1-based) of StatistikNamen, i.e. indices 3..11.
constexpr std::array<std::string_view, 9> VergleichsNamen = [] {
  std::array<std::string_view, 9> namen{};
  // Runs at compile time, so StatistikNamen must be defined above. i = 0 takes index 3,
  // StadionKapazitaet; i = 8 takes index 11, GastronomieEinnahmen.
  for (std::size_t i = 0; i < namen.size(); ++i) namen[i] = StatistikNamen[3 + i];
  return namen;
}();
// Pins both ends of the copied range: an entry inserted or removed ahead of it shifts the names
// and stops the build. A swap strictly inside the range is not noticed.
static_assert(VergleichsNamen.front() == "StadionKapazitaet");
static_assert(VergleichsNamen.back() == "GastronomieEinnahmen");

// Indexed directly by stand number, hence the empty entry 0. Stand 2 gives Stand, stand 9 gives
// Turf.
constexpr std::array<std::string_view, 10> StandSektion = {
    "", "Bank", "Stand", "Bank", "Stand", "Bank", "Stand", "Bank", "Stand", "Turf",
};
static_assert(
    [] {
      for (std::size_t n = 1; n <= 9; ++n) {
        // 9 is odd, so it has to be tested before the parity or it would be expected to be Bank.
        const std::string_view erwartet = n == 9 ? "Turf" : (n % 2 == 1 ? "Bank" : "Stand");
        if (StandSektion[n] != erwartet) return false;
      }
      return StandSektion[0].empty();
    }(),
    "StandSektion: Bank for odd n, Stand for even n, Turf for 9");

// Shares its index with EinzellistenRolle: 1 pairs PubTrans with Nahverkehr, so reorder both
// together. The spelling must match SprachSektionen exactly, since SchluesselVon returns 0 for an
// unknown name.
constexpr std::array<std::string_view, 3> EinzellistenSektion = {"Parking", "PubTrans", "Gastro"};
constexpr std::array<std::string_view, 3> EinzellistenRolle = {"Parkplatz", "Nahverkehr", "Gastronomie"};
constexpr std::array<std::string_view, 5> GruppenRolle = {"", "Anreise", "Stadion", "Dekoration", "Sonstiges"};
constexpr std::array<std::string_view, 5> BeschriftungsRolle = {"Parkplatz", "Nahverkehr", "Gastronomie", "Eintritt",
                                                                "Zuschauer"};

TTextTabellen::TTextTabellen() {
  // The loops below take their bound from the member but also index the defaults, so unequal sizes
  // would read past the end or drop entries.
  static_assert(std::tuple_size_v<decltype(Stadium)> == TribuenenSchluessel.size());
  static_assert(std::tuple_size_v<decltype(Strings)> == StringVorgaben.size());
  for (std::size_t i = 0; i < Stadium.size(); ++i) Stadium[i] = std::string(TribuenenSchluessel[i]);
  for (std::size_t i = 0; i < Strings.size(); ++i) Strings[i] = std::string(StringVorgaben[i]);
}
