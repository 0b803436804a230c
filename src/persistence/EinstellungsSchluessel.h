#pragma once
// The contract between settings.ini and the window, in one place: the keys of a column section
// ([Vorher], [Nachher]) and the controls that hold their values. A control's name is its part,
// the column's word and, for a numbered control, its number ("ComboBox_Stadion" "Aktuell" "3").
// The window builds its controls under these names; the load and save find them by them.

#include <array>
#include <string>
#include <string_view>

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
  // The one control of [Einstellungen] by name: the Stars option, in no column.
  static constexpr std::string_view StarsVerwenden = "CheckBox_StarsVerwenden";
};

// What a control holds: a list's selected index, a check box's state, an edit's text.
enum class TSteuerArt { Auswahl, Haken, Text };

// One key of a column section and its control.
struct TSpaltenSchluessel {
  std::string_view Schluessel;  // in the file, UTF-8
  std::string_view Teil;        // the control's name part
  int Nummer;                   // after the column word; 0 for none
  TSteuerArt Art;
  std::string_view Vorgabe;  // a text's value when the key is missing
};

// Every key of a column section, in the order the file holds them.
extern const std::array<TSpaltenSchluessel, 19> SpaltenSchluessel;

// A control's name: the part, the column's word and the number unless it is 0.
std::string SteuerName(std::string_view teil, std::string_view spalte, int nummer = 0);
std::string SteuerName(const TSpaltenSchluessel& schluessel, std::string_view spalte);
