// The reading rules of lang.txt, applied to already decoded UTF-8 text.
//
// One pass over the text; each byte is looked at a constant number of times, and only the section
// names and the first occurrence of each (section, key) pair are stored, so reading is linear in the input size
// (amortised) and a lookup is two hash probes. No C-string functions are used: NUL bytes are
// ordinary bytes.
//
// Storage (compact, since a 50 MiB file may hold millions of keys): one byte string Text holding
// records back to back, and two open-addressing indexes of 8-byte slots pointing into it.
//   section record: len(name) name                       -- name upper-cased
//   entry record:   ort(section record) len(key) key len(value) value
// Numbers are unsigned LEB128. A section is identified by the offset ("Ort") of its record.
#include "SprachDatei.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t MaxZeichen = 2047;  // characters (code points) kept of a value

// Blanks around names and values: space, tab and vertical tab.
bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\v'; }

std::string_view OhneLeerVorne(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IstLeer(s[i])) ++i;
  return s.substr(i);
}

std::string_view OhneLeer(std::string_view s) {
  s = OhneLeerVorne(s);
  std::size_t n = s.size();
  while (n > 0 && IstLeer(s[n - 1])) --n;
  return s.substr(0, n);
}

// ASCII upper case; every other byte (including non-ASCII UTF-8 bytes and NUL) stays as it is.
void GrossAnhaengen(std::string& ziel, std::string_view s) {
  for (char c : s) ziel.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
}

void Gross(std::string& ziel, std::string_view s) {
  ziel.clear();
  GrossAnhaengen(ziel, s);
}

// The first MaxZeichen characters of s, never cut inside a character. A character starts at
// every byte that is not a UTF-8 continuation byte (10xxxxxx); a run of more than three
// continuation bytes (only in invalid UTF-8) starts a new character after every third one, so
// the kept text never exceeds 4 * MaxZeichen bytes.
std::string_view Gekuerzt(std::string_view s) {
  std::size_t zeichen = 0;
  int folgeBytes = 3;  // as if the text began after a complete character
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool folge = (static_cast<unsigned char>(s[i]) & 0xC0u) == 0x80u;
    if (folge && folgeBytes < 3) {
      ++folgeBytes;
      continue;
    }
    if (zeichen == MaxZeichen) return s.substr(0, i);
    ++zeichen;
    folgeBytes = 0;
  }
  return s;
}

// Blanks around the value dropped, then one enclosing pair of equal quotes, then the length limit.
std::string_view Bereinigt(std::string_view wert) {
  wert = OhneLeer(wert);
  if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front())
    wert = wert.substr(1, wert.size() - 2);
  return Gekuerzt(wert);
}

std::uint64_t Mischen(std::uint64_t x) {  // splitmix64 finaliser
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9u;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

std::uint64_t SektionsHash(std::string_view name) { return Mischen(std::hash<std::string_view>{}(name)); }

std::uint64_t EintragsHash(std::size_t sektion, std::string_view schluessel) {
  return Mischen(std::hash<std::string_view>{}(schluessel) + 0x9E3779B97F4A7C15u * (sektion + 1));
}

void SchreibeZahl(std::string& ziel, std::size_t n) {
  while (n >= 0x80) {
    ziel.push_back(static_cast<char>((n & 0x7Fu) | 0x80u));
    n >>= 7;
  }
  ziel.push_back(static_cast<char>(n));
}

std::size_t LiesZahl(std::string_view text, std::size_t& pos) {
  std::size_t n = 0;
  for (int schieben = 0;; schieben += 7) {
    const auto b = static_cast<unsigned char>(text[pos++]);
    n |= static_cast<std::size_t>(b & 0x7Fu) << schieben;
    if ((b & 0x80u) == 0) return n;
  }
}

// Open-addressing index (linear probing, power-of-two size, at most half full) of records in
// Text, by hash. A slot is 0 when free, else the top 16 bits of the record's hash (to skip most
// unequal records without touching Text) and the record's offset + 1 in the low 48 bits.
class TIndex {
public:
  static constexpr std::size_t Keins = std::numeric_limits<std::size_t>::max();

  // The offset of the record with this hash for which gleich(offset) holds, or Keins.
  template <class Gleich>
  std::size_t Finde(std::uint64_t hash, Gleich gleich) const {
    if (Slots.empty()) return Keins;
    const std::size_t maske = Slots.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(hash) & maske;; i = (i + 1) & maske) {
      const std::uint64_t slot = Slots[i];
      if (slot == 0) return Keins;
      if ((slot & MarkenMaske) == (hash & MarkenMaske) && gleich(Ort(slot))) return Ort(slot);
    }
  }

  // Like Finde; when nothing matches, enters neu (the offset the caller's new record will get)
  // under this hash. Returns the offset and whether it was entered. hashVon(offset) gives the
  // hash of a record already entered (needed when the index grows).
  template <class Gleich, class HashVon>
  std::pair<std::size_t, bool> FindeOderTrageEin(std::uint64_t hash, std::size_t neu, Gleich gleich, HashVon hashVon) {
    if (neu >= OrtMaske) throw std::length_error("TSprachDatei: text too large");
    if (2 * (Anzahl + 1) > Slots.size()) Wachsen(hashVon);
    const std::size_t maske = Slots.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(hash) & maske;; i = (i + 1) & maske) {
      const std::uint64_t slot = Slots[i];
      if (slot == 0) {
        Slots[i] = (hash & MarkenMaske) | (static_cast<std::uint64_t>(neu) + 1);
        ++Anzahl;
        return {neu, true};
      }
      if ((slot & MarkenMaske) == (hash & MarkenMaske) && gleich(Ort(slot))) return {Ort(slot), false};
    }
  }

private:
  static constexpr std::uint64_t OrtMaske = (std::uint64_t{1} << 48) - 1;
  static constexpr std::uint64_t MarkenMaske = ~OrtMaske;
  static std::size_t Ort(std::uint64_t slot) { return static_cast<std::size_t>((slot & OrtMaske) - 1); }

  template <class HashVon>
  void Wachsen(HashVon hashVon) {
    std::vector<std::uint64_t> neu(Slots.empty() ? 16 : 2 * Slots.size());
    const std::size_t maske = neu.size() - 1;
    for (const std::uint64_t slot : Slots) {
      if (slot == 0) continue;
      std::size_t i = static_cast<std::size_t>(hashVon(Ort(slot))) & maske;
      while (neu[i] != 0) i = (i + 1) & maske;
      neu[i] = slot;
    }
    Slots = std::move(neu);
  }

  std::vector<std::uint64_t> Slots;
  std::size_t Anzahl = 0;
};

}  // namespace

struct TSprachDatei::TDaten {
  struct TEintrag {
    std::size_t Sektion;  // offset of the section record
    std::string_view Schluessel, Wert;
  };

  std::string Text;  // the records, see the top of this file
  TIndex Sektionen, Eintraege;

  std::string_view SektionsName(std::size_t ort) const {
    const std::size_t laenge = LiesZahl(Text, ort);
    return std::string_view(Text).substr(ort, laenge);
  }
  TEintrag Eintrag(std::size_t ort) const {
    TEintrag e{};
    e.Sektion = LiesZahl(Text, ort);
    const std::size_t schluesselLaenge = LiesZahl(Text, ort);
    e.Schluessel = std::string_view(Text).substr(ort, schluesselLaenge);
    ort += schluesselLaenge;
    const std::size_t wertLaenge = LiesZahl(Text, ort);
    e.Wert = std::string_view(Text).substr(ort, wertLaenge);
    return e;
  }

  // The comparisons and hashes of both indexes; name and schluessel are upper-cased already.
  auto SektionGleich(std::string_view name) const {
    return [this, name](std::size_t ort) { return SektionsName(ort) == name; };
  }
  auto SektionHashVon() const {
    return [this](std::size_t ort) { return SektionsHash(SektionsName(ort)); };
  }
  auto EintragGleich(std::size_t sektion, std::string_view schluessel) const {
    return [this, sektion, schluessel](std::size_t ort) {
      const TEintrag e = Eintrag(ort);
      return e.Sektion == sektion && e.Schluessel == schluessel;
    };
  }
  auto EintragHashVon() const {
    return [this](std::size_t ort) {
      const TEintrag e = Eintrag(ort);
      return EintragsHash(e.Sektion, e.Schluessel);
    };
  }
};

TSprachDatei TSprachDatei::Lesen(std::string_view text) {
  auto daten = std::make_shared<TDaten>();
  std::string& ablage = daten->Text;
  // The record of the section being read; Keins before the first section header and in a
  // section whose name came earlier, since only the first section of a name is read.
  std::size_t sektionsOrt = TIndex::Keins;
  std::string name;  // reused buffer for upper-cased section and key names

  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = pos;
    while (ende < text.size() && text[ende] != '\r' && text[ende] != '\n') ++ende;
    // CR LF yields an empty line between the two, which is ignored like any blank line.
    const std::string_view zeile = OhneLeerVorne(text.substr(pos, ende - pos));
    pos = ende + 1;

    if (zeile.empty() || zeile.front() == ';') continue;  // blank line or comment

    if (zeile.front() == '[') {
      // The name runs to the first ']' or, without one, to the end of the line; the rest is ignored.
      const std::string_view innen = zeile.substr(1);
      Gross(name, OhneLeer(innen.substr(0, innen.find(']'))));
      // Every name is stored, keys or not, so that a later section of the same name is skipped.
      const auto [ort, neu] = daten->Sektionen.FindeOderTrageEin(SektionsHash(name), ablage.size(),
                                                                 daten->SektionGleich(name), daten->SektionHashVon());
      if (neu) {
        SchreibeZahl(ablage, name.size());
        ablage += name;
      }
      sektionsOrt = neu ? ort : TIndex::Keins;
      continue;
    }

    if (sektionsOrt == TIndex::Keins) continue;
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) continue;  // lines without '=' are ignored

    Gross(name, OhneLeer(zeile.substr(0, gleich)));
    const auto [ort, neu] =
        daten->Eintraege.FindeOderTrageEin(EintragsHash(sektionsOrt, name), ablage.size(),
                                           daten->EintragGleich(sektionsOrt, name), daten->EintragHashVon());
    if (!neu) continue;  // of a repeated key the first occurrence counts
    const std::string_view wert = Bereinigt(zeile.substr(gleich + 1));
    SchreibeZahl(ablage, sektionsOrt);
    SchreibeZahl(ablage, name.size());
    ablage += name;
    SchreibeZahl(ablage, wert.size());
    ablage += wert;
  }

  ablage.shrink_to_fit();
  TSprachDatei datei;
  datei.Daten = std::move(daten);
  return datei;
}

std::optional<std::string> TSprachDatei::Wert(std::string_view sektion, std::string_view schluessel) const {
  if (!Daten) return std::nullopt;
  std::string name;
  Gross(name, sektion);
  const std::size_t sektionsOrt = Daten->Sektionen.Finde(SektionsHash(name), Daten->SektionGleich(name));
  if (sektionsOrt == TIndex::Keins) return std::nullopt;
  Gross(name, schluessel);
  const std::size_t ort =
      Daten->Eintraege.Finde(EintragsHash(sektionsOrt, name), Daten->EintragGleich(sektionsOrt, name));
  if (ort == TIndex::Keins) return std::nullopt;
  return std::string(Daten->Eintrag(ort).Wert);
}

std::string TSprachDatei::Lies(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) const {
  if (auto wert = Wert(sektion, schluessel)) return std::move(*wert);
  return std::string(vorgabe);
}
