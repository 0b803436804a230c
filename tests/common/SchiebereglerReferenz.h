#pragma once
// The slider share computed in this platform's long double, the reference for the program's
// emulation where long double is the x87 80-bit format. For tests and benchmarks only.

#include <algorithm>
#include <cmath>
#include <cstdint>

// Slider positions outside 0..11 count as the nearest end of that range, as in the program.
inline std::int32_t SchiebereglerAnteilLongDouble(int position, std::int32_t maximum) {
  const long double faktor = static_cast<long double>(std::clamp(position, 0, 11)) * 0.05L + 0.45L;
  const long double produkt = faktor * static_cast<long double>(maximum);
  return static_cast<std::int32_t>(std::nearbyint(produkt));  // default rounding mode: ties to even
}
