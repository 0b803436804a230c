#include "Windows1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// Code points of the bytes 80 to 9F. The five bytes the code page leaves undefined (81, 8D, 8F,
// 90, 9D) stand for the control characters of the same number, so they survive a round trip.
constexpr std::array<char32_t, 32> Bereich80Bis9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char32_t Ersatzzeichen = 0xFFFD;

char32_t ZeichenVon(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return Bereich80Bis9F[byte - 0x80];
  return byte;  // ASCII and A0-FF coincide with Latin-1
}

void HaengeUtf8An(std::string& ziel, char32_t zeichen) {
  if (zeichen < 0x80) {
    ziel.push_back(static_cast<char>(zeichen));
  } else if (zeichen < 0x800) {
    ziel.push_back(static_cast<char>(0xC0 | (zeichen >> 6)));
    ziel.push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
  } else if (zeichen < 0x10000) {
    ziel.push_back(static_cast<char>(0xE0 | (zeichen >> 12)));
    ziel.push_back(static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
  } else {
    ziel.push_back(static_cast<char>(0xF0 | (zeichen >> 18)));
    ziel.push_back(static_cast<char>(0x80 | ((zeichen >> 12) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
  }
}

struct TDekodiert {
  bool Gueltig;
  char32_t Zeichen;
  std::size_t Laenge;  // bytes consumed; for an invalid sequence its maximal subpart (at least 1)
};

// Decodes one UTF-8 sequence at position pos (pos < text.size()). Overlong forms, surrogates and
// values above U+10FFFF are invalid; an invalid sequence consumes its maximal subpart, so each
// one becomes exactly one replacement character (the Unicode recommendation).
TDekodiert DekodiereUtf8(std::string_view text, std::size_t pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) return {true, b0, 1};

  std::size_t laenge = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;
  char32_t wert = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    laenge = 2;
    wert = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    laenge = 3;
    wert = b0 & 0x0F;
    if (b0 == 0xE0) min2 = 0xA0;
    if (b0 == 0xED) max2 = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    laenge = 4;
    wert = b0 & 0x07;
    if (b0 == 0xF0) min2 = 0x90;
    if (b0 == 0xF4) max2 = 0x8F;
  } else {
    return {false, 0, 1};  // 80-C1, F5-FF never start a sequence
  }

  for (std::size_t i = 1; i < laenge; ++i) {
    if (pos + i >= text.size()) return {false, 0, i};
    const auto b = static_cast<unsigned char>(text[pos + i]);
    const unsigned char min = (i == 1) ? min2 : 0x80;
    const unsigned char max = (i == 1) ? max2 : 0xBF;
    if (b < min || b > max) return {false, 0, i};
    wert = (wert << 6) | (b & 0x3F);
  }
  return {true, wert, laenge};
}

// The Windows-1252 byte of a character, or '?' when the code page does not hold it.
char Win1252Byte(char32_t zeichen) {
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<char>(zeichen);
  for (std::size_t i = 0; i < Bereich80Bis9F.size(); ++i) {
    if (Bereich80Bis9F[i] == zeichen) return static_cast<char>(0x80 + i);
  }
  return '?';
}

constexpr std::array<unsigned char, 256> GrossTabelle = [] {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int i = 'a'; i <= 'z'; ++i) t[i] = static_cast<unsigned char>(i - 0x20);
  for (int i = 0xE0; i <= 0xFE; ++i) {
    if (i != 0xF7) t[i] = static_cast<unsigned char>(i - 0x20);  // ÷ has no capital
  }
  t[0x9A] = 0x8A;  // š -> Š
  t[0x9C] = 0x8C;  // œ -> Œ
  t[0x9E] = 0x8E;  // ž -> Ž
  t[0xFF] = 0x9F;  // ÿ -> Ÿ
  return t;
}();

}  // namespace

std::string Win1252NachUtf8(std::string_view bytes) {
  std::string ergebnis;
  ergebnis.reserve(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) HaengeUtf8An(ergebnis, ZeichenVon(static_cast<unsigned char>(c)));
  return ergebnis;
}

std::string Utf8NachWin1252(std::string_view utf8) {
  std::string ergebnis;
  ergebnis.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const TDekodiert d = DekodiereUtf8(utf8, pos);
    ergebnis.push_back(d.Gueltig ? Win1252Byte(d.Zeichen) : '?');
    pos += d.Laenge;
  }
  return ergebnis;
}

unsigned char Win1252Gross(unsigned char byte) { return GrossTabelle[byte]; }

namespace {

bool IstHochSurrogat(char16_t einheit) { return einheit >= 0xD800 && einheit <= 0xDBFF; }
bool IstTiefSurrogat(char16_t einheit) { return einheit >= 0xDC00 && einheit <= 0xDFFF; }

// One UTF-16 code unit at pos (pos + 1 < bytes.size()), in the byte order the mark gave.
char16_t Utf16Einheit(std::string_view bytes, std::size_t pos, bool grossesEnde) {
  const auto erstes = static_cast<unsigned char>(bytes[pos]);
  const auto zweites = static_cast<unsigned char>(bytes[pos + 1]);
  return static_cast<char16_t>(grossesEnde ? (erstes << 8) | zweites : erstes | (zweites << 8));
}

// UTF-16 (without its mark) to UTF-8. An unpaired surrogate and a lone last byte each become one
// replacement character; NUL stays an ordinary character.
std::string Utf16NachUtf8(std::string_view bytes, bool grossesEnde) {
  const std::size_t einheiten = bytes.size() / 2;
  const auto einheit = [bytes, grossesEnde](std::size_t i) { return Utf16Einheit(bytes, 2 * i, grossesEnde); };
  std::string ergebnis;
  ergebnis.reserve(einheiten);  // exact for ASCII text; other text grows it
  for (std::size_t i = 0; i < einheiten; ++i) {
    const char16_t u = einheit(i);
    if (IstHochSurrogat(u) && i + 1 < einheiten && IstTiefSurrogat(einheit(i + 1))) {
      HaengeUtf8An(ergebnis, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{einheit(i + 1)} - 0xDC00));
      ++i;
    } else if (IstHochSurrogat(u) || IstTiefSurrogat(u)) {
      HaengeUtf8An(ergebnis, Ersatzzeichen);
    } else {
      HaengeUtf8An(ergebnis, u);
    }
  }
  if (bytes.size() % 2 != 0) HaengeUtf8An(ergebnis, Ersatzzeichen);
  return ergebnis;
}

// UTF-8 as it is, every invalid sequence replaced by one replacement character.
std::string Utf8Bereinigt(std::string_view rest) {
  std::string ergebnis;
  ergebnis.reserve(rest.size());
  std::size_t pos = 0;
  while (pos < rest.size()) {
    const TDekodiert d = DekodiereUtf8(rest, pos);
    if (d.Gueltig) {
      ergebnis.append(rest.substr(pos, d.Laenge));
    } else {
      HaengeUtf8An(ergebnis, Ersatzzeichen);
    }
    pos += d.Laenge;
  }
  return ergebnis;
}

}  // namespace

bool IstMehrbyteUtf8(std::string_view bytes) {
  bool mehrbyte = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const TDekodiert d = DekodiereUtf8(bytes, pos);
    if (!d.Gueltig) return false;
    mehrbyte = mehrbyte || d.Laenge > 1;
    pos += d.Laenge;
  }
  return mehrbyte;
}

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeBom = "\xFF\xFE";
constexpr std::string_view Utf16BeBom = "\xFE\xFF";

// UTF-8 from byte von on, written as Windows-1252 from byte 0 on; the writer never passes the
// reader.
void Utf8ZuWin1252(std::string& bytes, std::size_t von) {
  std::size_t ziel = 0;
  for (std::size_t pos = von; pos < bytes.size();) {
    const TDekodiert d = DekodiereUtf8(bytes, pos);
    bytes[ziel++] = d.Gueltig ? Win1252Byte(d.Zeichen) : '?';
    pos += d.Laenge;
  }
  bytes.resize(ziel);
}

// UTF-16 after its mark, written the same way: two bytes or four become one.
void Utf16ZuWin1252(std::string& bytes, bool grossesEnde) {
  const auto einheit = [&bytes, grossesEnde](std::size_t pos) { return Utf16Einheit(bytes, pos, grossesEnde); };
  std::size_t ziel = 0;
  std::size_t pos = Utf16LeBom.size();  // the big-endian mark is as long
  for (; pos + 1 < bytes.size(); pos += 2) {
    const char16_t u = einheit(pos);
    if (IstHochSurrogat(u) && pos + 3 < bytes.size() && IstTiefSurrogat(einheit(pos + 2))) {
      bytes[ziel++] = '?';  // beyond the Basic Multilingual Plane: never in the code page
      pos += 2;
    } else if (IstHochSurrogat(u) || IstTiefSurrogat(u)) {
      bytes[ziel++] = '?';
    } else {
      bytes[ziel++] = Win1252Byte(u);
    }
  }
  if (pos < bytes.size()) bytes[ziel++] = '?';  // a lone last byte
  bytes.resize(ziel);
}

}  // namespace

bool TextdateiNachWin1252(std::string& bytes) {
  if (bytes.starts_with(Utf8Bom)) {
    Utf8ZuWin1252(bytes, Utf8Bom.size());
  } else if (bytes.starts_with(Utf16LeBom)) {
    Utf16ZuWin1252(bytes, false);
  } else if (bytes.starts_with(Utf16BeBom)) {
    Utf16ZuWin1252(bytes, true);
  } else if (IstMehrbyteUtf8(bytes)) {
    Utf8ZuWin1252(bytes, 0);
  } else {
    return false;
  }
  return true;
}

std::string TextdateiNachUtf8(std::string_view bytes) {
  if (bytes.starts_with(Utf8Bom)) return Utf8Bereinigt(bytes.substr(Utf8Bom.size()));
  if (bytes.starts_with(Utf16LeBom)) return Utf16NachUtf8(bytes.substr(Utf16LeBom.size()), false);
  if (bytes.starts_with(Utf16BeBom)) return Utf16NachUtf8(bytes.substr(Utf16BeBom.size()), true);
  if (IstMehrbyteUtf8(bytes)) return std::string(bytes);
  return Win1252NachUtf8(bytes);
}
