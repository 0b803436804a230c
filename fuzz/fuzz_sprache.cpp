// lang.txt on arbitrary bytes: the decoding gives valid UTF-8 (Windows-1252 and well-formed UTF-16
// of either byte order survive the round trip, UTF-8 without a mark stays as it is), and every key the window reads
// gives what a plain one-pass reading of the rules gives: a header runs to the first ']', only the
// first section of a name is read, first occurrence of a key counts, names without regard to case,
// blanks and one pair of quotes dropped, at most 2047 characters, never a cut character.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Pruefen.h"
#include "i18n/SprachDatei.h"
#include "i18n/Windows1252.h"

namespace {

constexpr std::array<std::string_view, 15> Sektionen{"Information", "Stadium", "Strings",    "Bank",     "Stand",
                                                     "Turf",        "Parking", "PubTrans",   "Gastro",   "Deco",
                                                     "Groups",      "Labels",  "Statistics", "Settings", "Messages"};

std::string Gross(std::string_view text) {
  std::string ergebnis(text);
  for (char& c : ergebnis) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return ergebnis;
}

std::string Klein(std::string_view text) {
  std::string ergebnis(text);
  for (char& c : ergebnis) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ergebnis;
}

std::string_view OhneBlanks(std::string_view text) {
  const std::size_t anfang = text.find_first_not_of(" \t\v");
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(" \t\v") - anfang + 1);
}

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::size_t Zeichen(std::string_view utf8) {
  std::size_t anzahl = 0;
  for (const char c : utf8) anzahl += IstFolgebyte(c) ? 0 : 1;
  return anzahl;
}

// UTF-16 without unpaired surrogates and of even length; grossesEnde: big endian.
bool IstWohlgeformtesUtf16(std::string_view bytes, bool grossesEnde) {
  if (bytes.size() % 2 != 0) return false;
  bool hochOffen = false;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const unsigned oben = static_cast<unsigned char>(bytes[grossesEnde ? i : i + 1]);
    const bool hoch = oben >= 0xD8 && oben <= 0xDB;
    const bool tief = oben >= 0xDC && oben <= 0xDF;
    if (tief != hochOffen) return false;
    hochOffen = hoch;
  }
  return !hochOffen;
}

// The UTF-8 text back as UTF-16 in the byte order given, by Qt. A U+FEFF at the start is a
// character of the text (the file's own mark is gone already), so the decoder must keep it.
std::string NachUtf16(std::string_view utf8, bool grossesEnde) {
  QStringDecoder dekoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString text = dekoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  std::string bytes;
  for (const QChar c : text) {
    const char paar[2] = {static_cast<char>(c.unicode() & 0xFF), static_cast<char>(c.unicode() >> 8)};
    bytes.push_back(paar[grossesEnde ? 1 : 0]);
    bytes.push_back(paar[grossesEnde ? 0 : 1]);
  }
  return bytes;
}

// Qt's decoder as a second opinion. Stateless, so that a sequence cut off at the end counts as
// an error instead of waiting for more input.
bool IstUtf8(std::string_view text) {
  QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString ergebnis = dekoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !dekoder.hasError();
}

// The value rules on valid UTF-8: blanks, one pair of equal quotes, then 2047 characters.
std::string Wertregel(std::string_view roh) {
  std::string_view wert = OhneBlanks(roh);
  if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front()) {
    wert = wert.substr(1, wert.size() - 2);
  }
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < wert.size(); ++i) {
    if (IstFolgebyte(wert[i])) continue;
    if (++zeichen > 2047) return std::string(wert.substr(0, i));
  }
  return std::string(wert);
}

// (SECTION, KEY) -> value, first occurrence kept.
std::map<std::pair<std::string, std::string>, std::string> Erwartet(std::string_view text) {
  std::map<std::pair<std::string, std::string>, std::string> werte;
  std::set<std::string> gesehen;       // every section name so far
  std::optional<std::string> sektion;  // the section being read, if any
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t ende = std::min(text.find_first_of("\r\n", pos), text.size());
    std::string_view zeile = text.substr(pos, ende - pos);
    pos = ende + 1;
    zeile.remove_prefix(std::min(zeile.find_first_not_of(" \t\v"), zeile.size()));
    if (zeile.empty() || zeile.front() == ';') continue;
    if (zeile.front() == '[') {
      const std::size_t zu = std::min(zeile.find(']'), zeile.size());
      std::string name = Gross(OhneBlanks(zeile.substr(1, zu - 1)));
      if (gesehen.insert(name).second)
        sektion = std::move(name);
      else
        sektion.reset();
      continue;
    }
    const std::size_t gleich = zeile.find('=');
    if (!sektion || gleich == std::string_view::npos) continue;
    werte.try_emplace({*sektion, Gross(OhneBlanks(zeile.substr(0, gleich)))}, Wertregel(zeile.substr(gleich + 1)));
  }
  return werte;
}

void PruefeSchluessel(const TSprachDatei& datei,
                      const std::map<std::pair<std::string, std::string>, std::string>& erwartet,
                      std::string_view sektion, const std::string& schluessel) {
  const std::optional<std::string> wert = datei.Wert(sektion, schluessel);
  const auto it = erwartet.find({Gross(sektion), Gross(schluessel)});
  Pruefe(wert.has_value() == (it != erwartet.end()), "key found or missed wrongly");
  Pruefe(datei.Wert(Klein(sektion), Klein(schluessel)) == wert, "names not matched without regard to case");
  if (!wert) {
    Pruefe(datei.Lies(sektion, schluessel, "vorgabe") == "vorgabe", "default not given");
    return;
  }
  Pruefe(*wert == it->second, "value differs from the rules");
  Pruefe(Zeichen(*wert) <= 2047, "value longer than 2047 characters");
  Pruefe(IstUtf8(*wert), "value cut inside a character");
  Pruefe(datei.Lies(sektion, schluessel, "vorgabe") == *wert, "Lies differs from Wert");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
  const std::string text = TextdateiNachUtf8(bytes);
  Pruefe(IstUtf8(text), "decoded text is not UTF-8");
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    const bool grossesEnde = bytes.front() == '\xFE';
    const std::string_view einheiten = bytes.substr(2);
    if (IstWohlgeformtesUtf16(einheiten, grossesEnde))
      Pruefe(NachUtf16(text, grossesEnde) == einheiten, "UTF-16 round trip");
  } else if (!bytes.starts_with("\xEF\xBB\xBF")) {
    // Valid UTF-8 beyond ASCII stays as it is; everything else is Windows-1252.
    const bool mehrbyte = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    if (mehrbyte && IstUtf8(bytes))
      Pruefe(text == bytes, "UTF-8 without a mark changed");
    else
      Pruefe(Utf8NachWin1252(text) == bytes, "Windows-1252 round trip");
  }

  const TSprachDatei datei = TSprachDatei::Lesen(text);
  const auto erwartet = Erwartet(text);
  for (const std::string_view sektion : Sektionen) {
    for (int schluessel = 1; schluessel <= 18; ++schluessel) {
      PruefeSchluessel(datei, erwartet, sektion, std::to_string(schluessel));
    }
    PruefeSchluessel(datei, erwartet, sektion, "Language");
  }
  // And a few names only the input knows, NUL bytes and all.
  int anzahl = 0;
  for (auto it = erwartet.begin(); it != erwartet.end() && anzahl < 8; ++it, ++anzahl) {
    PruefeSchluessel(datei, erwartet, it->first.first, it->first.second);
  }
  return 0;
}
