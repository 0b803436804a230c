#pragma once
// The built-in text tables. Stadium and Strings start with their German defaults and are changed
// only by the language load; the other lists are fixed. All texts are UTF-8.

#include <array>
#include <string>
#include <string_view>

#include "Meldungen.h"

// Entries of the Strings table, by the number the language file uses as key.
enum TStringNr : unsigned {
  sAnreise = 1,            // over-capacity lies with the arrival facilities
  sStadion = 2,            // over-capacity lies with the stadium
  sKostendeckungNach = 3,  // pay-back line, before the number of games
  sLigaheimspielen = 4,    // pay-back line, after the number of games
  sKeineKostendeckung = 5,
  sKostendeckung = 6,  // break-even line when the conversion costs money
  sMehreinnahmen = 7,  // break-even line when it costs none
  sAb = 8,
  sEintrittMoeglich = 9,
  sNichtMoeglich = 10,
  sWaehrung = 11,
  sStars = 12,
  sProduktname = 13,
  sVersion = 14,
};

struct TTextTabellen {
  TTextTabellen();
  // Entry 0 is the empty text (no stand); 1..9 are the stand names in stand-number order.
  std::array<std::string, 10> Stadium;
  // Entries 1..14; entry 0 is unused.
  std::array<std::string, 15> Strings;

  const std::string& String(TStringNr nr) const { return Strings[nr]; }
};

// The program's version text.
inline constexpr std::string_view Versionsnummer = "9";

// Settings-file keys of stands 1..9 (entry 0 empty), the nine German stand names; also the
// defaults of the Stadium table, but never replaced by a language file.
inline constexpr std::array<std::string_view, 10> TribuenenSchluessel = {
    "",
    "Nord-West-Kurve",  // 1
    "Nord-Tribüne",     // 2
    "Nord-Ost-Kurve",   // 3
    "Ost-Tribüne",      // 4
    "Süd-Ost-Kurve",    // 5
    "Süd-Tribüne",      // 6
    "Süd-West-Kurve",   // 7
    "West-Tribüne",     // 8
    "Rasen",            // 9
};

// Role words of the 18 statistics titles, in language-file key order.
extern const std::array<std::string_view, 18> StatistikNamen;

// The nine compared names of the recalculation: StatistikNamen entries 4 to 12 (1-based).
extern const std::array<std::string_view, 9> VergleichsNamen;

// Language-file item sections for stand lists 1..9 (index 0 unused).
extern const std::array<std::string_view, 10> StandSektion;
// Language-file sections and role words of the three single lists, in language-load order.
extern const std::array<std::string_view, 3> EinzellistenSektion;  // Parking, PubTrans, Gastro
extern const std::array<std::string_view, 3> EinzellistenRolle;    // Parkplatz, Nahverkehr, Gastronomie
inline constexpr std::string_view DekoSektion = "Deco";
// Role words of a column's group boxes: the column box itself (empty), then the four inner ones.
extern const std::array<std::string_view, 5> GruppenRolle;
// Role words of a column's captions: three labels, then the two edit captions.
extern const std::array<std::string_view, 5> BeschriftungsRolle;
// Every section the language load reads, with its keys 1 to Schluessel; besides these it reads
// only Language in [Information]. The shipped language files name exactly these keys.
struct TSprachSektion {
  std::string_view Name;
  unsigned Schluessel;
};
// clang-format off
inline constexpr std::array<TSprachSektion, 14> SprachSektionen{{
    {"Stadium", 9},  {"Strings", 14}, {"Bank", 10},   {"Stand", 11},  {"Turf", 5},        {"Parking", 10},
    {"PubTrans", 10}, {"Gastro", 7},  {"Deco", 16},   {"Groups", 8},  {"Labels", 5},      {"Statistics", 18},
    {"Settings", 6}, {"Messages", MeldungAnzahl},
}};
// clang-format on
constexpr unsigned SchluesselVon(std::string_view sektion) {
  for (const TSprachSektion& s : SprachSektionen) {
    if (s.Name == sektion) return s.Schluessel;
  }
  return 0;
}

// Column words.
inline constexpr std::string_view Aktuell = "Aktuell";
inline constexpr std::string_view Geplant = "Geplant";
inline constexpr std::string_view Aenderung = "Aenderung";
