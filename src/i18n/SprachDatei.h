#pragma once
// The reading rules of lang.txt, applied to the file's text already decoded to UTF-8.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TSprachDatei {
public:
  TSprachDatei() = default;
  // Parses the decoded text of a language file (UTF-8). Lines end at CR, LF or CR LF.
  static TSprachDatei Lesen(std::string_view utf8);

  // The value of key in section, or nothing when the section or the key is missing.
  // A line whose first non-blank is '[' opens the section named up to the first ']' (or the line's
  // end); only the first section of a name is read. Names compare without regard to ASCII case;
  // of a repeated key the first occurrence counts; blanks (space, tab, vertical tab) around names
  // and the value are dropped, then one matching pair of enclosing double or single quotes; at
  // most 2047 characters are kept.
  std::optional<std::string> Wert(std::string_view sektion, std::string_view schluessel) const;

  // Wert, or vorgabe when it is missing.
  std::string Lies(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) const;

private:
  // Every section name and the first occurrence of each (section, key) pair are kept, already
  // trimmed, unquoted and truncated, in flat hash tables (defined in SprachDatei.cpp). Shared and
  // immutable, so copies are cheap; empty for a default-constructed object.
  struct TDaten;
  std::shared_ptr<const TDaten> Daten;
};
