#include "EinstellungsSchluessel.h"

#include "i18n/TextTabellen.h"

namespace {

using T = TSteuerTeil;
using A = TSteuerArt;

TSpaltenSchluessel Stand(int nummer) { return {TribuenenSchluessel[nummer], T::Stadion, nummer, A::Auswahl, ""}; }

}  // namespace

// Made before main and never destroyed (nothing in it needs destroying), so a save from an exit
// handler finds it whenever that runs.
// clang-format off
const std::array<TSpaltenSchluessel, 19> SpaltenSchluessel{{
    {"Parkplatz",   T::Parkplatz,   0, A::Auswahl, ""},
    {"Nahverkehr",  T::Nahverkehr,  0, A::Auswahl, ""},
    Stand(1), Stand(2), Stand(3), Stand(4), Stand(5), Stand(6), Stand(7), Stand(8), Stand(9),
    {"Bernabeu",    T::Bernabeu,    0, A::Haken,   ""},
    {"Gastronomie", T::Gastronomie, 0, A::Auswahl, ""},
    {"Eintritt",    T::Eintritt,    0, A::Text,    "15"},
    {"Zuschauer",   T::Zuschauer,   0, A::Text,    "500"},
    {"Deko1",       T::Dekoration,  1, A::Auswahl, ""},
    {"Deko2",       T::Dekoration,  2, A::Auswahl, ""},
    {"Deko3",       T::Dekoration,  3, A::Auswahl, ""},
    {"Deko4",       T::Dekoration,  4, A::Auswahl, ""},
}};
// clang-format on

std::string SteuerName(std::string_view teil, std::string_view spalte, int nummer) {
  std::string name = std::string(teil) + std::string(spalte);
  if (nummer != 0) name += std::to_string(nummer);
  return name;
}

std::string SteuerName(const TSpaltenSchluessel& schluessel, std::string_view spalte) {
  return SteuerName(schluessel.Teil, spalte, schluessel.Nummer);
}
