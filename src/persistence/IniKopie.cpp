#include "IniKopie.h"

#include "Windows1252.h"

#include <cstddef>
#include <cstdint>

namespace {

bool IstLeerraum(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Strips blanks and control characters (bytes <= 0x20) at both ends.
std::string_view Gestutzt(std::string_view text) {
  std::size_t anfang = 0;
  std::size_t ende = text.size();
  while (anfang < ende && IstLeerraum(text[anfang])) ++anfang;
  while (ende > anfang && IstLeerraum(text[ende - 1])) --ende;
  return text.substr(anfang, ende - anfang);
}

// Compares two names without regard to case, upper-casing in Windows-1252.
bool GleicherName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Win1252Gross(static_cast<unsigned char>(a[i])) !=
        Win1252Gross(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

int HexZiffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The integer rules of the file; nothing when the text does not follow them.
std::optional<std::int32_t> AlsGanzzahl(std::string_view text) {
  std::size_t pos = 0;
  bool negativ = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negativ = text[pos] == '-';
    ++pos;
  }

  bool hex = false;
  if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
    hex = true;
    pos += 1;
  } else if (pos + 1 < text.size() && text[pos] == '0' &&
             (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    hex = true;
    pos += 2;
  }
  if (pos == text.size()) return std::nullopt;  // no digits

  if (hex) {
    std::uint64_t wert = 0;
    for (; pos < text.size(); ++pos) {
      const int ziffer = HexZiffer(text[pos]);
      if (ziffer < 0) return std::nullopt;
      wert = wert * 16 + static_cast<std::uint64_t>(ziffer);
      if (wert > 0xFFFFFFFFu) return std::nullopt;
    }
    // A 32-bit pattern; the sign negates it modulo 2^32.
    std::uint32_t muster = static_cast<std::uint32_t>(wert);
    if (negativ) muster = 0u - muster;
    return static_cast<std::int32_t>(muster);  // modular conversion (C++20)
  }

  const std::uint64_t grenze = negativ ? 2147483648u : 2147483647u;
  std::uint64_t wert = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
    if (wert > grenze) return std::nullopt;
  }
  const std::int64_t ergebnis =
      negativ ? -static_cast<std::int64_t>(wert) : static_cast<std::int64_t>(wert);
  return static_cast<std::int32_t>(ergebnis);
}

}  // namespace

TIniKopie TIniKopie::Lesen(std::string_view bytes) {
  TIniKopie kopie;
  TSektion* aktuell = nullptr;

  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // One line: up to CR, LF or CR LF.
    std::size_t ende = pos;
    while (ende < bytes.size() && bytes[ende] != '\r' && bytes[ende] != '\n') ++ende;
    const std::string_view zeile = Gestutzt(bytes.substr(pos, ende - pos));
    pos = ende;
    if (pos < bytes.size()) {
      if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ++pos;
      ++pos;
    }

    if (zeile.empty() || zeile.front() == ';') continue;
    if (zeile.size() >= 2 && zeile.front() == '[' && zeile.back() == ']') {
      // A repeated name is added again, not merged; so no earlier section is searched.
      kopie.Sektionen.push_back(TSektion{std::string(Gestutzt(zeile.substr(1, zeile.size() - 2))), {}});
      aktuell = &kopie.Sektionen.back();
      continue;
    }
    if (aktuell == nullptr) continue;  // before the first section

    TZeile neu;
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) {
      neu.Text = std::string(zeile);
    } else {
      const std::string_view schluessel = Gestutzt(zeile.substr(0, gleich));
      const std::string_view wert = Gestutzt(zeile.substr(gleich + 1));
      neu.Text.reserve(schluessel.size() + 1 + wert.size());
      neu.Text.append(schluessel).append(1, '=').append(wert);
      neu.Gleich = schluessel.size();
    }
    aktuell->Zeilen.push_back(std::move(neu));
  }
  return kopie;
}

std::string TIniKopie::Schreiben() const {
  std::size_t groesse = 0;
  for (const TSektion& s : Sektionen) {
    groesse += s.Name.size() + 6;
    for (const TZeile& z : s.Zeilen) groesse += z.Text.size() + 2;
  }
  std::string ergebnis;
  ergebnis.reserve(groesse);
  for (const TSektion& s : Sektionen) {
    ergebnis.append(1, '[').append(s.Name).append("]\r\n");
    for (const TZeile& z : s.Zeilen) ergebnis.append(z.Text).append("\r\n");
    ergebnis.append("\r\n");
  }
  return ergebnis;
}

const TIniKopie::TSektion* TIniKopie::FindeSektion(std::string_view name) const {
  for (auto it = Sektionen.rbegin(); it != Sektionen.rend(); ++it) {
    if (GleicherName(it->Name, name)) return &*it;
  }
  return nullptr;
}

namespace {
// Index of the last line of the section whose key is schluessel, or npos.
template <typename TZeilen>
std::size_t FindeZeile(const TZeilen& zeilen, std::string_view schluessel) {
  for (std::size_t i = zeilen.size(); i-- > 0;) {
    const auto& z = zeilen[i];
    if (z.Gleich != std::string::npos &&
        GleicherName(std::string_view(z.Text).substr(0, z.Gleich), schluessel)) {
      return i;
    }
  }
  return std::string::npos;
}
}  // namespace

std::optional<std::string_view> TIniKopie::Wert(std::string_view sektion,
                                                std::string_view schluessel) const {
  const TSektion* s = FindeSektion(sektion);
  if (s == nullptr) return std::nullopt;
  const std::size_t i = FindeZeile(s->Zeilen, schluessel);
  if (i == std::string::npos) return std::nullopt;
  const TZeile& z = s->Zeilen[i];
  return std::string_view(z.Text).substr(z.Gleich + 1);
}

void TIniKopie::Setzen(std::string_view sektion, std::string_view schluessel,
                       std::string_view wert) {
  // FindeSektion points into this object's own (non-const) vector.
  auto* s = const_cast<TSektion*>(FindeSektion(sektion));
  if (s == nullptr) {
    Sektionen.push_back(TSektion{std::string(sektion), {}});
    s = &Sektionen.back();
  }
  TZeile neu;
  neu.Text.reserve(schluessel.size() + 1 + wert.size());
  neu.Text.append(schluessel).append(1, '=').append(wert);
  neu.Gleich = schluessel.size();

  const std::size_t i = FindeZeile(s->Zeilen, schluessel);
  if (i == std::string::npos) {
    s->Zeilen.push_back(std::move(neu));
  } else {
    s->Zeilen[i] = std::move(neu);
  }
}

std::int32_t LiesGanzzahl(std::optional<std::string_view> wert, std::int32_t vorgabe) {
  if (!wert) return vorgabe;
  return AlsGanzzahl(*wert).value_or(vorgabe);
}

bool LiesWahrheitswert(std::optional<std::string_view> wert, bool vorgabe) {
  return LiesGanzzahl(wert, vorgabe ? 1 : 0) != 0;
}

std::string LiesText(std::optional<std::string_view> wert, std::string_view vorgabe) {
  return std::string(wert ? *wert : vorgabe);
}
