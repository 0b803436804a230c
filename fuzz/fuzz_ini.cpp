// TIniKopie on arbitrary bytes: Wert gives what a plain line-by-line reading gives (the key's last
// line in the section's last occurrence), Lesen and Schreiben reach a fixed point after one round,
// the values survive the round, and Setzen is read back by Wert, before and after writing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Pruefen.h"
#include "i18n/Windows1252.h"
#include "persistence/IniKopie.h"

namespace {

using TName = std::pair<std::string, std::string>;

// Every line of the write-back format ends with CR LF, and no other CR or LF.
bool NurCrLf(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

std::string_view Gestutzt(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  return text;
}

// A name or value that the file can hold as it is: one line, no blanks or control bytes at the
// ends; a key also without '=' and not taken for a comment or a section header.
std::string Haltbar(std::string_view roh, bool schluessel) {
  std::string text(roh);
  for (char& c : text) {
    if (c == '\r' || c == '\n' || (schluessel && c == '=')) c = '_';
  }
  text = std::string(Gestutzt(text));
  if (schluessel && (text.empty() || text.front() == ';' || text.front() == '[')) text.insert(0, "k");
  return text;
}

std::string Gross(std::string_view text) {
  std::string ergebnis;
  for (const char c : text) ergebnis.push_back(static_cast<char>(Win1252Gross(static_cast<unsigned char>(c))));
  return ergebnis;
}

// The value by the file's rules, read line by line from the raw bytes.
std::optional<std::string> Erwartet(std::string_view bytes, std::string_view sektion, std::string_view schluessel) {
  std::optional<std::string> wert;
  bool inSektion = false;
  while (!bytes.empty()) {
    const std::size_t ende = std::min(bytes.find_first_of("\r\n"), bytes.size());
    const std::string_view zeile = Gestutzt(bytes.substr(0, ende));
    bytes.remove_prefix(std::min(ende + 1, bytes.size()));
    if (zeile.empty() || zeile.front() == ';') continue;
    if (zeile.size() >= 2 && zeile.front() == '[' && zeile.back() == ']') {
      inSektion = Gross(Gestutzt(zeile.substr(1, zeile.size() - 2))) == Gross(sektion);
      if (inSektion) wert.reset();  // a later occurrence of the section replaces the earlier
      continue;
    }
    const std::size_t gleich = zeile.find('=');
    if (inSektion && gleich != std::string_view::npos &&
        Gross(Gestutzt(zeile.substr(0, gleich))) == Gross(schluessel)) {
      wert = std::string(Gestutzt(zeile.substr(gleich + 1)));
    }
  }
  return wert;
}

// The names the program uses, and one taken from the input's first bytes.
std::vector<TName> Namen(std::string_view bytes) {
  std::vector<TName> namen{{"Information", "Version"},
                           {"Vorher", "Parkplatz"},
                           {"Nachher", "Deko1"},
                           {"Vorher", "Nord-Trib\xFCne"},
                           {"Einstellungen", "Zuschauerzahl"}};
  const std::size_t laenge = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 16;
  const std::string_view sektion = bytes.substr(std::min<std::size_t>(1, bytes.size()), laenge);
  const std::string_view schluessel = bytes.substr(std::min(1 + laenge, bytes.size()), laenge);
  namen.emplace_back(Haltbar(sektion, false), Haltbar(schluessel, true));
  return namen;
}

void PruefeWerte(const TIniKopie& kopie, std::string_view bytes, const std::vector<TName>& namen) {
  for (const auto& [sektion, schluessel] : namen) {
    const std::optional<std::string_view> wert = kopie.Wert(sektion, schluessel);
    const std::optional<std::string> erwartet = Erwartet(bytes, sektion, schluessel);
    Pruefe(wert.has_value() == erwartet.has_value() && (!wert || *wert == *erwartet), "Wert differs from the rules");
  }
}

void PruefeWerteGleich(const TIniKopie& a, const TIniKopie& b, const std::vector<TName>& namen) {
  for (const auto& [sektion, schluessel] : namen) {
    Pruefe(a.Wert(sektion, schluessel) == b.Wert(sektion, schluessel), "value changed by a round trip");
  }
}

void PruefeSetzen(TIniKopie kopie, const std::vector<TName>& namen, std::string_view bytes) {
  const std::string wert = Haltbar(bytes.substr(std::min<std::size_t>(bytes.size(), 33), 64), false);
  for (const auto& [sektion, schluessel] : namen) {
    kopie.Setzen(sektion, schluessel, wert);
    Pruefe(kopie.Wert(sektion, schluessel) == std::optional<std::string_view>(wert), "Setzen not read back");
    Pruefe(kopie.Wert(Gross(sektion), Gross(schluessel)) == std::optional<std::string_view>(wert),
           "names not matched without regard to case");
  }
  const std::string geschrieben = kopie.Schreiben();
  const TIniKopie wieder = TIniKopie::Lesen(geschrieben);
  PruefeWerteGleich(kopie, wieder, namen);
  Pruefe(wieder.Schreiben() == geschrieben, "Setzen result not stable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
  const TIniKopie erste = TIniKopie::Lesen(bytes);
  const std::string einmal = erste.Schreiben();
  const TIniKopie zweite = TIniKopie::Lesen(einmal);
  const std::string zweimal = zweite.Schreiben();
  Pruefe(einmal == zweimal, "Lesen -> Schreiben -> Lesen -> Schreiben differs");
  Pruefe(NurCrLf(einmal), "line ends other than CR LF");

  const std::vector<TName> namen = Namen(bytes);
  PruefeWerte(erste, bytes, namen);
  PruefeWerteGleich(erste, zweite, namen);
  PruefeSetzen(zweite, namen, bytes);
  return 0;
}
