#pragma once
// Small helpers shared by the tests: byte strings with embedded NUL and the one readable form of
// arbitrary bytes for failure messages.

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

// Readable bytes for failure messages: printable ASCII as it is, CR and LF as \r and \n (a line
// break follows every \n that is not the last byte, so files read line by line), every other byte
// and the backslash as \xNN. Different bytes always give different texts.
inline std::string Sichtbar(std::string_view bytes) {
  std::string ergebnis;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r') {
      ergebnis += "\\r";
    } else if (b == '\n') {
      ergebnis += i + 1 < bytes.size() ? "\\n\n" : "\\n";
    } else if (b >= 0x20 && b < 0x7F && b != '\\') {
      ergebnis.push_back(static_cast<char>(b));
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
