/*
 * Keeps an INI file in one string of compact entries and reads, changes and writes it there. A
 * header is stored as CR, name, LF and a line as its stripped text plus LF, so a CR can only begin
 * a header. Uebernehmen brings a file into this form, Wert and Setzen look up a section and then a
 * key in it, and Schreiben turns it back into bracketed headers and CR LF lines. Gefunden
 * remembers where sections begin, so whatever changes Puffer must correct those offsets too.
 */
#include "IniKopie.h"

#include "i18n/Windows1252.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Without the cast, a signed char from 0x80 up would be negative and pass for a blank: 0xE4 would
// compare as -28.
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
    if (Win1252Gross(static_cast<unsigned char>(a[i])) != Win1252Gross(static_cast<unsigned char>(b[i]))) {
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
  // "$1F", "x1F" and "0x1F" all give 31. A leading zero alone does not change the base: "010" is
  // 10.
  if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
    hex = true;
    pos += 1;
  } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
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
      // Checked after each digit, so wert * 16 cannot overflow 64 bits however long the text is.
      if (wert > 0xFFFFFFFFu) return std::nullopt;
    }
    // A 32-bit pattern; the sign negates it modulo 2^32.
    std::uint32_t muster = static_cast<std::uint32_t>(wert);
    // "$FFFFFFFF" is -1, and so is "-$1": 0 - 1 wraps to 0xFFFFFFFF.
    if (negativ) muster = 0u - muster;
    return static_cast<std::int32_t>(muster);  // modular conversion (C++20)
  }

  // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
  const std::uint64_t grenze = negativ ? 2147483648u : 2147483647u;
  std::uint64_t wert = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
    if (wert > grenze) return std::nullopt;
  }
  const std::int64_t ergebnis = negativ ? -static_cast<std::int64_t>(wert) : static_cast<std::int64_t>(wert);
  return static_cast<std::int32_t>(ergebnis);
}

}  // namespace

TIniKopie TIniKopie::Lesen(std::string_view bytes) { return Uebernehmen(std::string(bytes)); }

TIniKopie TIniKopie::Uebernehmen(std::string&& bytes) {
  TIniKopie kopie;
  std::string& p = kopie.Puffer;
  p = std::move(bytes);
  // Every entry is at most as long as the line it comes from, terminator included, so it can be
  // written over bytes already read; only a last line without terminator grows by its '\n'.
  const std::size_t groesse = p.size();
  std::size_t lesen = 0;
  std::size_t schreiben = 0;
  bool inSektion = false;
  // memmove, because source and destination lie in the same buffer and may overlap.
  const auto kopiere = [&p, &schreiben](std::string_view teil) {
    if (!teil.empty()) std::memmove(p.data() + schreiben, teil.data(), teil.size());
    schreiben += teil.size();
  };
  const auto endeDerZeile = [&p, &schreiben] {
    if (schreiben == p.size()) {
      p.push_back('\n');
    } else {
      p[schreiben] = '\n';
    }
    ++schreiben;
  };
  while (lesen < groesse) {
    // One line: up to CR, LF or CR LF.
    std::size_t ende = lesen;
    while (ende < groesse && p[ende] != '\r' && p[ende] != '\n') ++ende;
    const std::string_view zeile = Gestutzt(std::string_view(p).substr(lesen, ende - lesen));
    lesen = ende;
    if (lesen < groesse) {
      if (p[lesen] == '\r' && lesen + 1 < groesse && p[lesen + 1] == '\n') ++lesen;
      ++lesen;
    }

    // Blank lines and comments get no entry, so writing the copy back leaves them out.
    if (zeile.empty() || zeile.front() == ';') continue;
    // Set even for a line before the first section, which is then dropped.
    kopie.ZeilenGelesen = true;
    if (zeile.size() >= 2 && zeile.front() == '[' && zeile.back() == ']') {
      // A repeated name is added again, not merged.
      p[schreiben++] = '\r';
      kopiere(Gestutzt(zeile.substr(1, zeile.size() - 2)));
      endeDerZeile();
      inSektion = true;
      continue;
    }
    if (!inSektion) continue;  // before the first section

    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) {
      kopiere(zeile);
    } else {
      // Split at the first '=' only: "a = b=c" becomes "a=b=c", with the value "b=c". Key, '=' and
      // value are written from left to right, so no write reaches bytes still to be copied.
      const std::string_view wert = Gestutzt(zeile.substr(gleich + 1));
      kopiere(Gestutzt(zeile.substr(0, gleich)));
      p[schreiben++] = '=';
      kopiere(wert);
    }
    endeDerZeile();
  }
  p.resize(schreiben);
  return kopie;
}

// Hands the text over in order, in pieces that are never empty, and stops with false as soon as
// ausgabe refuses one. A piece may point into puffer, which is cleared right after the call, so
// ausgabe must not keep the view.
bool TIniKopie::Schreiben(const std::function<bool(std::string_view teil)>& ausgabe) const {
  constexpr std::size_t Stueck = 64 * 1024;
  std::string puffer;
  puffer.reserve(Stueck + 64);
  const auto leere = [&] {
    const bool gut = puffer.empty() || ausgabe(puffer);
    puffer.clear();
    return gut;
  };
  const std::string_view p(Puffer);
  std::size_t pos = 0;
  while (pos < p.size()) {
    const std::size_t ende = p.find('\n', pos);
    const bool kopf = p[pos] == '\r';
    if (kopf) {
      // A blank line goes before each header but the first, and one more ends the file:
      // "\rA\nx=1\n" is written as "[A]", "x=1" and a blank line.
      if (pos > 0) puffer.append("\r\n");
      puffer.append(1, '[').append(p.substr(pos + 1, ende - pos - 1)).append("]\r\n");
    } else if (ende - pos > Stueck) {
      // A long line goes out as it stands, without a copy.
      if (!leere() || !ausgabe(p.substr(pos, ende - pos))) return false;
      puffer.append("\r\n");
    } else {
      puffer.append(p.substr(pos, ende - pos)).append("\r\n");
    }
    if (puffer.size() >= Stueck && !leere()) return false;
    pos = ende + 1;
  }
  if (!p.empty()) puffer.append("\r\n");
  return leere();
}

std::string TIniKopie::Schreiben() const {
  std::string ergebnis;
  Schreiben([&ergebnis](std::string_view teil) {
    ergebnis.append(teil);
    return true;
  });
  return ergebnis;
}

namespace {

std::string Gross(std::string_view name) {
  std::string gross(name);
  for (char& c : gross) c = static_cast<char>(Win1252Gross(static_cast<unsigned char>(c)));
  return gross;
}

// One line of the buffer: its text and where the next entry begins.
struct TZeile {
  std::string_view Text;
  std::size_t Naechste;
};
// Needs a '\n' at or after pos; each entry in Puffer ends with one.
TZeile ZeileAb(std::string_view p, std::size_t pos) {
  const std::size_t ende = p.find('\n', pos);
  return {p.substr(pos, ende - pos), ende + 1};
}

// The last line of the section starting at pos whose key is schluessel (npos if none), and the
// end of the section.
std::pair<std::size_t, std::size_t> FindeZeile(std::string_view p, std::size_t pos, std::string_view schluessel) {
  // Of repeated keys the last wins. Lines without '=' never match.
  std::size_t gefunden = std::string_view::npos;
  while (pos < p.size() && p[pos] != '\r') {
    const TZeile z = ZeileAb(p, pos);
    const std::size_t gleich = z.Text.find('=');
    if (gleich != std::string_view::npos && GleicherName(z.Text.substr(0, gleich), schluessel)) gefunden = pos;
    pos = z.Naechste;
  }
  return {gefunden, pos};
}

}  // namespace

// Of several sections with the same name the last one counts. The answer is cached under the
// upper-cased name, npos included, so even a lookup writes to Gefunden: threads sharing one object
// need a lock for reading too.
std::size_t TIniKopie::FindeSektion(std::string_view name) const {
  const std::string gross = Gross(name);
  for (const auto& [bekannt, stelle] : Gefunden) {
    if (bekannt == gross) return stelle;
  }
  // CR marks the headers and nothing else, so the search skips whole lines at once.
  const std::string_view p(Puffer);
  std::size_t letzte = std::string_view::npos;
  for (std::size_t pos = p.find('\r'); pos != std::string_view::npos; pos = p.find('\r', pos + 1)) {
    const TZeile kopf = ZeileAb(p, pos + 1);
    if (GleicherName(kopf.Text, name)) letzte = pos;
    // Steps back onto the header's '\n', since the loop goes on searching at pos + 1.
    pos = kopf.Naechste - 1;
  }
  Gefunden.emplace_back(gross, letzte);
  return letzte;
}

void TIniKopie::Verschiebe(std::size_t stelle, std::ptrdiff_t differenz) {
  for (auto& eintrag : Gefunden) {
    if (eintrag.second != std::string::npos && eintrag.second >= stelle) {
      eintrag.second = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(eintrag.second) + differenz);
    }
  }
}

// The view points into Puffer and holds only until the next Setzen. A key with nothing after its
// '=' gives an empty view, not nullopt.
std::optional<std::string_view> TIniKopie::Wert(std::string_view sektion, std::string_view schluessel) const {
  const std::size_t kopf = FindeSektion(sektion);
  if (kopf == std::string::npos) return std::nullopt;
  const std::string_view p(Puffer);
  const std::size_t zeile = FindeZeile(p, ZeileAb(p, kopf + 1).Naechste, schluessel).first;
  if (zeile == std::string::npos) return std::nullopt;
  const std::string_view text = ZeileAb(p, zeile).Text;
  return text.substr(text.find('=') + 1);
}

// The arguments are stored as given, without stripping, so they must contain no CR or LF, which
// would split the entry. The new line is built before Puffer changes, so wert may be a view that
// came from Wert.
void TIniKopie::Setzen(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
  std::string neu;
  neu.reserve(schluessel.size() + 2 + wert.size());
  neu.append(schluessel).append(1, '=').append(wert);

  const std::size_t kopf = FindeSektion(sektion);
  if (kopf == std::string::npos) {
    const std::string gross = Gross(sektion);
    // FindeSektion has just cached the name as missing. The entry now gets the offset where the CR
    // is about to go; otherwise the next Setzen would append the section again.
    for (auto& eintrag : Gefunden) {
      if (eintrag.first == gross) eintrag.second = Puffer.size();
    }
    Puffer.append(1, '\r').append(sektion).append(1, '\n').append(neu).append(1, '\n');
    return;
  }
  const std::string_view p(Puffer);
  const auto [zeile, ende] = FindeZeile(p, ZeileAb(p, kopf + 1).Naechste, schluessel);
  if (zeile == std::string::npos) {
    neu.append(1, '\n');
    Puffer.insert(ende, neu);
    // A following header starts exactly at ende, so offsets equal to it must move as well.
    Verschiebe(ende, static_cast<std::ptrdiff_t>(neu.size()));
  } else {
    const std::size_t alt = ZeileAb(p, zeile).Text.size();
    // The whole line is replaced, so the key takes on the caller's spelling. Changing "x=1" to
    // "x=100" moves later headers by 2.
    Puffer.replace(zeile, alt, neu);
    Verschiebe(zeile + 1, static_cast<std::ptrdiff_t>(neu.size()) - static_cast<std::ptrdiff_t>(alt));
  }
}

// A missing value and a malformed one, such as "12abc" or an empty text, both give vorgabe.
std::int32_t LiesGanzzahl(std::optional<std::string_view> wert, std::int32_t vorgabe) {
  if (!wert) return vorgabe;
  return AlsGanzzahl(*wert).value_or(vorgabe);
}

// Any number but 0 is true, -1 included; a word such as "true" is no number and gives vorgabe.
bool LiesWahrheitswert(std::optional<std::string_view> wert, bool vorgabe) {
  return LiesGanzzahl(wert, vorgabe ? 1 : 0) != 0;
}

// An empty value that is present stays empty; vorgabe stands in only for a missing one.
std::string LiesText(std::optional<std::string_view> wert, std::string_view vorgabe) {
  return std::string(wert ? *wert : vorgabe);
}

// Judges the entries only: bytes in comments or before the first section are no longer in Puffer.
bool TIniKopie::SiehtAusWieUtf8() const { return IstMehrbyteUtf8(Puffer); }
