#pragma once
// Every key of settings.ini in one table: its section, the key, the kind of value, its default and
// the control that holds it. A control's name is its part, the column's word and, for a numbered
// control, its number ("ComboBox_Stadion" "Aktuell" "3"); a control of [Einstellungen] belongs to
// no column ("CheckBox_StarsVerwenden"). The window builds its controls under these names; the
// load and save find them by them, in the table's order, which is the file's.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "i18n/TextTabellen.h"

// The controls' name parts, each spelled here only.
struct TSteuerTeil {
  static constexpr std::string_view Parkplatz = "ComboBox_Parkplatz";
  static constexpr std::string_view Nahverkehr = "ComboBox_Nahverkehr";
  static constexpr std::string_view Stadion = "ComboBox_Stadion";  // numbered by stand, 1 to 9
  static constexpr std::string_view Bernabeu = "CheckBox_Bernabeu";
  static constexpr std::string_view Gastronomie = "ComboBox_Gastronomie";
  static constexpr std::string_view Eintritt = "LabeledEdit_Eintritt";
  static constexpr std::string_view Zuschauer = "LabeledEdit_Zuschauer";
  static constexpr std::string_view Dekoration = "ComboBox_Dekoration";  // numbered 1 to 4
  static constexpr std::string_view StarsVerwenden = "CheckBox_StarsVerwenden";
};

// What a key holds: a list's selected index, a check box's state, an edit's text (each a control
// by name), the slider's position, the window's top or left edge, or the file's version (written
// as the program's, read only by the upgrade).
enum class TSteuerArt { Auswahl, Haken, Text, Regler, FensterOben, FensterLinks, Version };

// Which sections hold a key: a column's keys are in both column sections.
enum class TSektion { Information, Spalte, Einstellungen };

// A section of the file, with the column word of its controls (empty outside the columns).
struct TEinstellungsSektion {
  std::string_view Name;
  TSektion Art;
  std::string_view Spalte;
};

// The sections in the order the file holds them.
inline constexpr auto EinstellungsSektionen = std::to_array<TEinstellungsSektion>({
    {"Information", TSektion::Information, ""},
    {"Vorher", TSektion::Spalte, Aktuell},
    {"Nachher", TSektion::Spalte, Geplant},
    {"Einstellungen", TSektion::Einstellungen, ""},
});

// One key and its control.
struct TEinstellungsSchluessel {
  TSektion Sektion;
  std::string_view Schluessel;  // in the file, UTF-8
  TSteuerArt Art;
  std::string_view Vorgabe;  // the value when the key is missing; empty: the window's edge as it is
  std::string_view Teil{};   // the control's name part; empty for the slider, the window and the version
  int Nummer = 0;            // after the column word; 0 for none
};

namespace einstellungs_schluessel {

using T = TSteuerTeil;
using A = TSteuerArt;
using S = TSektion;

constexpr TEinstellungsSchluessel Stand(int nummer) {
  return {S::Spalte, TribuenenSchluessel[static_cast<std::size_t>(nummer)], A::Auswahl, "0", T::Stadion, nummer};
}

}  // namespace einstellungs_schluessel

// Every key, grouped by section in the file's order and in each section in the order the file
// holds them. Constant: made before main and never destroyed, so a save from an exit handler finds
// it whenever that runs.
// clang-format off
inline constexpr auto EinstellungsSchluessel = [] {
  using namespace einstellungs_schluessel;
  return std::to_array<TEinstellungsSchluessel>({
      {S::Information,   "Version",       A::Version,      Versionsnummer},
      {S::Spalte,        "Parkplatz",     A::Auswahl,      "0",   T::Parkplatz},
      {S::Spalte,        "Nahverkehr",    A::Auswahl,      "0",   T::Nahverkehr},
      Stand(1), Stand(2), Stand(3), Stand(4), Stand(5), Stand(6), Stand(7), Stand(8), Stand(9),
      {S::Spalte,        "Bernabeu",      A::Haken,        "0",   T::Bernabeu},
      {S::Spalte,        "Gastronomie",   A::Auswahl,      "0",   T::Gastronomie},
      {S::Spalte,        "Eintritt",      A::Text,         "15",  T::Eintritt},
      {S::Spalte,        "Zuschauer",     A::Text,         "500", T::Zuschauer},
      {S::Spalte,        "Deko1",         A::Auswahl,      "0",   T::Dekoration, 1},
      {S::Spalte,        "Deko2",         A::Auswahl,      "0",   T::Dekoration, 2},
      {S::Spalte,        "Deko3",         A::Auswahl,      "0",   T::Dekoration, 3},
      {S::Spalte,        "Deko4",         A::Auswahl,      "0",   T::Dekoration, 4},
      {S::Einstellungen, "Stars",         A::Haken,        "0",   T::StarsVerwenden},
      {S::Einstellungen, "Zuschauerzahl", A::Regler,       "0"},
      {S::Einstellungen, "Oben",          A::FensterOben,  ""},
      {S::Einstellungen, "Links",         A::FensterLinks, ""},
  });
}();
// clang-format on

// The keys of one kind of section, in the table's order.
template <TSektion Art>
inline constexpr auto SchluesselIn = [] {
  constexpr std::size_t anzahl =
      static_cast<std::size_t>(std::count_if(EinstellungsSchluessel.begin(), EinstellungsSchluessel.end(),
                                             [](const TEinstellungsSchluessel& k) { return k.Sektion == Art; }));
  std::array<TEinstellungsSchluessel, anzahl> schluessel{};
  std::copy_if(EinstellungsSchluessel.begin(), EinstellungsSchluessel.end(), schluessel.begin(),
               [](const TEinstellungsSchluessel& k) { return k.Sektion == Art; });
  return schluessel;
}();

// Every key of a column section, as each of the two holds them.
inline constexpr const auto& SpaltenSchluessel = SchluesselIn<TSektion::Spalte>;

// The name of the one section of a kind outside the columns.
constexpr std::string_view SektionsName(TSektion art) {
  for (const TEinstellungsSektion& s : EinstellungsSektionen) {
    if (s.Art == art) return s.Name;
  }
  return {};
}

// The one key of a kind (the version, the slider): its row.
constexpr const TEinstellungsSchluessel& SchluesselVonArt(TSteuerArt art) {
  return *std::find_if(EinstellungsSchluessel.begin(), EinstellungsSchluessel.end(),
                       [art](const TEinstellungsSchluessel& k) { return k.Art == art; });
}

// Calls f(section, key) for every key of every section, in the file's order.
template <class F>
void FuerJedenSchluessel(F&& f) {
  for (const TEinstellungsSektion& s : EinstellungsSektionen) {
    for (const TEinstellungsSchluessel& k : EinstellungsSchluessel) {
      if (k.Sektion == s.Art) f(s, k);
    }
  }
}

// A control's name: the part, the column's word and the number unless it is 0.
std::string SteuerName(const TEinstellungsSchluessel& schluessel, std::string_view spalte);
