// LiesGanzzahl and LiesWahrheitswert against a plain restatement of the integer rules: optional
// sign; decimal within 32 bits signed; or hexadecimal after $, x, X, 0x or 0X within 32 bits, taken
// as a bit pattern and negated modulo 2^32 after '-'; nothing else in the text; otherwise the default.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Pruefen.h"
#include "persistence/IniKopie.h"

namespace {

std::optional<std::int32_t> Erwartet(std::string_view text) {
  bool minus = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    minus = text.front() == '-';
    // Takes one sign only: "+-5" leaves "-5", whose '-' is not among the allowed digits, so the
    // result is nullopt.
    text.remove_prefix(1);
  }
  bool hex = true;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    text.remove_prefix(1);
  } else {
    hex = false;
  }
  const std::string_view erlaubt = hex ? "0123456789abcdefABCDEF" : "0123456789";
  if (text.empty() || text.find_first_not_of(erlaubt) != std::string_view::npos) return std::nullopt;

  // Leading zeros go first so that the length tells the size: "0000000000012" becomes "12" and
  // fits. A text of zeros keeps one, as stoul and stoll throw on an empty string.
  const std::size_t erste = text.find_first_not_of('0');
  const std::string ziffern(erste == std::string_view::npos ? "0" : text.substr(erste));
  if (hex) {
    if (ziffern.size() > 8) return std::nullopt;
    std::uint32_t muster = static_cast<std::uint32_t>(std::stoul(ziffern, nullptr, 16));
    // Negates modulo 2^32 in unsigned arithmetic, which cannot overflow: "-$1" gives 0xFFFFFFFF,
    // read as -1, and "-$FFFFFFFF" gives 1.
    if (minus) muster = ~muster + 1u;
    return std::bit_cast<std::int32_t>(muster);
  }
  const std::string grenze = minus ? "2147483648" : "2147483647";
  // Digit strings of equal length compare like the numbers they spell, so the limit is checked
  // before any conversion: "2147483648" passes only after '-'.
  if (ziffern.size() > grenze.size() || (ziffern.size() == grenze.size() && ziffern > grenze)) return std::nullopt;
  const long long betrag = std::stoll(ziffern);
  return static_cast<std::int32_t>(minus ? -betrag : betrag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const std::optional<std::int32_t> erwartet = Erwartet(text);
  // Several defaults, so that a reader returning its default for a valid number cannot match each
  // time.
  for (const std::int32_t vorgabe : {0, 1, -7, INT32_MIN}) {
    Pruefe(LiesGanzzahl(text, vorgabe) == erwartet.value_or(vorgabe), "LiesGanzzahl");
    Pruefe(LiesGanzzahl(std::nullopt, vorgabe) == vorgabe, "LiesGanzzahl without value");
  }
  for (const bool vorgabe : {false, true}) {
    // Any non-zero number is true, "-1" and "$2" included; text that is no number gives the
    // default.
    Pruefe(LiesWahrheitswert(text, vorgabe) == (erwartet ? *erwartet != 0 : vorgabe), "LiesWahrheitswert");
    Pruefe(LiesWahrheitswert(std::nullopt, vorgabe) == vorgabe, "LiesWahrheitswert without value");
  }
  Pruefe(LiesText(text, "vorgabe") == text, "LiesText");
  return 0;
}
