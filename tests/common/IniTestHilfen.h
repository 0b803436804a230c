#pragma once
// Small helpers shared by the i18n and persistence tests: byte strings with embedded NUL and a readable
// form of arbitrary bytes for failure messages.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace testhilfe {

// Bytes from a literal, NUL bytes included: B("a\0b") has three bytes.
template <std::size_t N>
std::string B(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// Printable ASCII as it is, every other byte as \xNN.
inline std::string Sichtbar(std::string_view bytes) {
  std::string ergebnis;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      ergebnis.push_back(c);
    } else {
      char puffer[8];
      std::snprintf(puffer, sizeof puffer, "\\x%02X", b);
      ergebnis += puffer;
    }
  }
  return ergebnis;
}

inline std::string SichtbarWert(std::optional<std::string_view> wert) {
  return wert ? "\"" + Sichtbar(*wert) + "\"" : std::string("(fehlt)");
}

// A present value, for comparison with TIniKopie::Wert.
inline std::optional<std::string_view> Vorhanden(std::string_view wert) { return wert; }

}  // namespace testhilfe
