#include "EinstellungsSchluessel.h"

namespace {

constexpr bool HatSteuerelement(TSteuerArt art) {
  return art == TSteuerArt::Auswahl || art == TSteuerArt::Haken || art == TSteuerArt::Text;
}

// A key is found by its section and key, a control by its part and number: each names one row.
constexpr bool Eindeutig() {
  const auto& t = EinstellungsSchluessel;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (HatSteuerelement(t[i].Art) == t[i].Teil.empty()) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (t[i].Sektion == t[j].Sektion && t[i].Schluessel == t[j].Schluessel) return false;
      if (!t[i].Teil.empty() && t[i].Teil == t[j].Teil && t[i].Nummer == t[j].Nummer) return false;
    }
  }
  return true;
}
static_assert(Eindeutig(), "a key or control named twice, or a control missing its name part");

}  // namespace

std::string SteuerName(const TEinstellungsSchluessel& schluessel, std::string_view spalte) {
  std::string name = std::string(schluessel.Teil) + std::string(spalte);
  if (schluessel.Nummer != 0) name += std::to_string(schluessel.Nummer);
  return name;
}
