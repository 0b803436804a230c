// The arithmetic of the recalculation outside one configuration's statistics.

#include "Rechnen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint64_t;

constexpr uint64_t Bit63 = uint64_t{1} << 63;

// Rounds q plus a fraction to an integer with ties to even; the two flags compare the fraction
// with one half.
constexpr uint64_t RundeGerade(uint64_t q, bool ueberHalb, bool genauHalb) {
  return (ueberHalb || (genauHalb && (q & 1) != 0)) ? q + 1 : q;
}

// The value m * 2^s rounded to an integer with ties to even; for s >= 0 the caller makes sure
// that m * 2^s fits into 64 bits.
constexpr uint64_t GanzzahlGerade(uint64_t m, int s) {
  if (s >= 0) return m << s;  // callers only pass s < 0 or values that fit
  const int rechts = -s;
  if (rechts > 64) return 0;  // m * 2^s < 2^64 * 2^-65 = 1/2
  if (rechts == 64) return RundeGerade(0, m > Bit63, m == Bit63);
  const uint64_t q = m >> rechts;
  const uint64_t rest = m & ((uint64_t{1} << rechts) - 1);
  const uint64_t halb = uint64_t{1} << (rechts - 1);
  return RundeGerade(q, rest > halb, rest == halb);
}

// ---------------------------------------------------------------------------------------------
// Emulation of the x87 80-bit extended format (64-bit significand with explicit leading bit),
// for non-negative finite values and rounding to nearest with ties to even. Pure 64-bit integer
// arithmetic, no __int128, so it gives the same bits on every compiler and CPU.

// The value M * 2^E; M has its top bit set, or M == 0 for the value 0.
struct TExt {
  uint64_t M = 0;
  int E = 0;
};

// An unsigned 128-bit number as two 64-bit halves.
struct TU128 {
  uint64_t Hoch = 0;
  uint64_t Tief = 0;
};

// The full 128-bit product of two 64-bit numbers, from 32-bit halves.
constexpr TU128 Mal64(uint64_t a, uint64_t b) {
  const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t mitte = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);  // < 3 * 2^32
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32), (mitte << 32) | (p00 & 0xFFFFFFFFu)};
}

// Rounds (hoch * 2^64 + tief + a sticky part below tief) * 2^e to a 64-bit significand, ties to
// even. The sticky part (rest) may only be set when hoch already has its top bit set.
constexpr TExt Runde(uint64_t hoch, uint64_t tief, bool rest, int e) {
  if (hoch == 0 && tief == 0) return {};
  if (hoch == 0) {
    hoch = tief;
    tief = 0;
    e -= 64;
  }
  const int n = std::countl_zero(hoch);
  if (n > 0) {
    hoch = (hoch << n) | (tief >> (64 - n));
    tief <<= n;
    e -= n;
  }
  e += 64;
  const bool ueberHalb = tief > Bit63 || (tief == Bit63 && rest);
  const bool genauHalb = tief == Bit63 && !rest;
  if (ueberHalb || (genauHalb && (hoch & 1) != 0)) {
    ++hoch;
    if (hoch == 0) {  // carried out of the significand
      hoch = Bit63;
      ++e;
    }
  }
  return {hoch, e};
}

// An unsigned integer, converted exactly.
constexpr TExt Ext(uint64_t v) {
  if (v == 0) return {};
  const int n = std::countl_zero(v);
  return {v << n, -n};
}

constexpr TExt Mal(TExt a, TExt b) {
  if (a.M == 0 || b.M == 0) return {};
  const TU128 p = Mal64(a.M, b.M);
  return Runde(p.Hoch, p.Tief, false, a.E + b.E);
}

constexpr TExt Plus(TExt a, TExt b) {
  if (a.M == 0) return b;
  if (b.M == 0) return a;
  if (a.E < b.E) std::swap(a, b);
  // Both as 128-bit numbers times 2^(a.E - 64): a = (a.M, 0), b shifted right by d.
  const int d = a.E - b.E;
  uint64_t bh = 0, bt = 0;
  bool rest = false;
  if (d == 0) {
    bh = b.M;
  } else if (d < 64) {
    bh = b.M >> d;
    bt = b.M << (64 - d);
  } else if (d == 64) {
    bt = b.M;
  } else if (d < 128) {
    bt = b.M >> (d - 64);
    rest = (b.M << (128 - d)) != 0;
  } else {
    rest = true;
  }
  uint64_t tief = bt;  // a's low half is 0
  uint64_t hoch = a.M + bh;
  int e = a.E - 64;
  if (hoch < a.M) {  // carry out of 128 bits: shift right by one, the lost bit becomes sticky
    rest = rest || (tief & 1) != 0;
    tief = (tief >> 1) | (hoch << 63);
    hoch = (hoch >> 1) | Bit63;
    ++e;
  }
  return Runde(hoch, tief, rest, e);
}

// The extended values nearest to 0.05 (2^66 / 5 = ...292.8, rounded up) and to 0.45
// (9 * 2^63 / 5 = ...454.4, rounded down), as significand and exponent.
constexpr TExt Ext005{0xCCCCCCCCCCCCCCCDu, -68};
constexpr TExt Ext045{0xE666666666666666u, -65};

constexpr int Position(int p) { return std::clamp(p, 0, 11); }

// (p * 0.05 + 0.45) * maximum in emulated extended precision, rounded with ties to even.
constexpr int32_t AnteilEmuliert(int position, int32_t maximum) {
  const int p = Position(position);
  const TExt faktor = Plus(Mal(Ext(static_cast<uint64_t>(p)), Ext005), Ext045);
  // Rounding to nearest is symmetric, so a negative maximum gives the negated result.
  const bool negativ = maximum < 0;
  const uint64_t betrag =
      negativ ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(maximum)) : static_cast<uint64_t>(maximum);
  const TExt produkt = Mal(faktor, Ext(betrag));
  // faktor <= 1, so the rounded product is at most |maximum| <= 2^31.
  const uint64_t n = produkt.M == 0 ? 0 : GanzzahlGerade(produkt.M, produkt.E);
  return static_cast<int32_t>(negativ ? -static_cast<int64_t>(n) : static_cast<int64_t>(n));
}

// Known reference values, checked by every compiler that builds this file.
static_assert(AnteilEmuliert(4, 5350) == 3477);
static_assert(AnteilEmuliert(1, 535) == 268);
static_assert(AnteilEmuliert(6, 502) == 376);
static_assert(AnteilEmuliert(1, 501) == 250);
static_assert(AnteilEmuliert(4, 190) == 123);
static_assert(AnteilEmuliert(11, 5350) == 5350 && AnteilEmuliert(11, 2147483647) == 2147483647);
static_assert(AnteilEmuliert(0, 1000) == 450);

}  // namespace

// Slider positions outside 0..11 count as the nearest end of that range.
std::int32_t SchiebereglerAnteil(int position, std::int32_t maximum) { return AnteilEmuliert(position, maximum); }

// The exact product, rounded to nearest with ties to even; a result outside the int32 range is
// clamped to INT32_MIN / INT32_MAX. NaN gives 0, an infinite factor the clamped end of its sign
// (0 when there are no guests).
std::int32_t GastronomieEinnahmen(std::int32_t gaeste, float proGast) {
  if (std::isnan(proGast) || gaeste == 0 || proGast == 0.0f) return 0;
  const bool negativ = (gaeste < 0) != std::signbit(proGast);
  const uint64_t grenze = negativ ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  const auto ergebnis = [negativ](uint64_t betrag) {
    return static_cast<int32_t>(negativ ? -static_cast<int64_t>(betrag) : static_cast<int64_t>(betrag));
  };
  if (std::isinf(proGast)) return ergebnis(grenze);

  // proGast = M * 2^E with an integer significand M < 2^24.
  const uint32_t bits = std::bit_cast<uint32_t>(proGast);
  const uint32_t exponent = (bits >> 23) & 0xFFu;
  const uint64_t mantisse = bits & 0x7FFFFFu;
  const uint64_t m = exponent == 0 ? mantisse : (mantisse | 0x800000u);
  const int e = exponent == 0 ? -149 : static_cast<int>(exponent) - 150;

  const uint64_t g =
      gaeste < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(gaeste)) : static_cast<uint64_t>(gaeste);
  const uint64_t p = g * m;  // < 2^31 * 2^24 = 2^55: exact

  uint64_t betrag;
  if (e >= 0) {
    if (static_cast<int>(std::bit_width(p)) + e > 63) return ergebnis(grenze);
    betrag = p << e;
  } else {
    betrag = GanzzahlGerade(p, e);
  }
  return ergebnis(std::min(betrag, grenze));
}

// Outside the precondition: kosten <= 0 needs 0 games; gewinn <= 0 never pays, INT32_MAX.
std::int32_t Kostendeckung(std::int32_t kosten, std::int32_t gewinn) {
  if (kosten <= 0) return 0;
  if (gewinn <= 0) return std::numeric_limits<int32_t>::max();
  const int64_t k = kosten, g = gewinn;
  return static_cast<int32_t>((k + g - 1) / g);  // <= kosten, fits
}

int MindestEintritt(std::int32_t zuschauerGeplant, std::int32_t gastroGeplant, std::int32_t ticketAktuell,
                    std::int32_t gastroAktuell, std::int32_t ausgabenAenderung) {
  // 64-bit: |N * q| < 2^37 and the four other terms < 2^33 together, no overflow possible.
  const int64_t n = zuschauerGeplant;
  const int64_t fest = int64_t{gastroGeplant} - ticketAktuell - gastroAktuell - ausgabenAenderung;
  for (int q = 50; q >= 0; --q) {
    if (n * q + fest <= 0) return q + 1;
  }
  return 1;
}
