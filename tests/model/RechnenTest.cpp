// The arithmetic of Rechnen.h: slider share, gastronomy revenue, pay-back and break-even price.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "SchiebereglerReferenz.h"
#include "model/Rechnen.h"

namespace {

constexpr std::int32_t I32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t I32Min = std::numeric_limits<std::int32_t>::min();

// Whether this platform's long double is the x87 80-bit format (64-bit significand), the only
// case where SchiebereglerAnteilLongDouble is a reference for the emulation.
constexpr bool LongDoubleIstX87 = std::numeric_limits<long double>::digits == 64;

// Exact rational rounding with ties to even of m * num / den (m >= 0, den > 0).
std::int64_t RationalGerade(std::int64_t m, std::int64_t num, std::int64_t den) {
  const std::int64_t z = m * num;
  const std::int64_t q = z / den, r = z % den;
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) return q + 1;
  return q;
}

// ---- Slider share ------------------------------------------------------------------------------

TEST(SchiebereglerAnteil, Faelle) {
  // clang-format off
  const struct {
    int Position;
    std::int32_t Maximum, Erwartet;
  } faelle[] = {
      {4, 5350, 3477},  // factor just below 0.65: 3477.4999..., not 3478
      {1, 535, 268},    // 267.5 -> even neighbour
      {6, 502, 376},    // 376.5 -> even neighbour
      {1, 501, 250},    // 250.5 -> even neighbour
      {4, 190, 123},    // 123.4999...
      {11, 535, 535},   {11, 500, 500}, {11, 119840, 119840}, {11, I32Max, I32Max},
      {1, 500, 250},    {6, 500, 375},  {2, 500, 275},        {10, 500, 475},
      {0, 1000, 450},   {0, 501, 225},  // position 0: 0.45 x max (225.45)
      {3, 0, 0},        {11, 1, 1},     {1, 1, 0},             {1, 3, 2},
      {6, I32Max, 1610612735},  // 0.75 * (2^31 - 1) = 1610612735.25
      {1, I32Max, 1073741824},  // 1073741823.5 -> even
  };
  // clang-format on
  for (const auto& f : faelle) {
    EXPECT_EQ(SchiebereglerAnteil(f.Position, f.Maximum), f.Erwartet) << "p " << f.Position << " max " << f.Maximum;
  }
}

TEST(SchiebereglerAnteil, PositionElfIstMaximum) {
  for (std::int32_t m = 0; m <= 200000; ++m) ASSERT_EQ(SchiebereglerAnteil(11, m), m);
}

// Positions 1, 6 and 11 have the exact factors 0.5, 0.75 and 1; for maxima up to 130,000 the
// result differs from exact rational rounding with ties to even only at position 4.
TEST(SchiebereglerAnteil, RationalBisAufPositionVier) {
  int abweichungenBeiVier = 0;
  for (std::int32_t m = 0; m <= 130000; ++m) {
    for (int p = 1; p <= 11; ++p) {
      const std::int64_t rational = RationalGerade(m, p + 9, 20);
      if (p == 4) {
        abweichungenBeiVier += SchiebereglerAnteil(p, m) != rational ? 1 : 0;
      } else {
        ASSERT_EQ(SchiebereglerAnteil(p, m), rational) << "p " << p << " max " << m;
      }
    }
  }
  EXPECT_GT(abweichungenBeiVier, 0);
  EXPECT_NE(SchiebereglerAnteil(4, 5350), RationalGerade(5350, 13, 20));
}

TEST(SchiebereglerAnteil, NegativesMaximumSymmetrisch) {
  for (int p = 0; p <= 11; ++p) {
    for (std::int32_t m : {1, 190, 501, 535, 5350, 123457, I32Max}) {
      EXPECT_EQ(SchiebereglerAnteil(p, -m), -SchiebereglerAnteil(p, m)) << "p " << p << " max " << m;
    }
  }
  EXPECT_EQ(SchiebereglerAnteil(11, I32Min), I32Min);
  EXPECT_EQ(SchiebereglerAnteil(1, I32Min), I32Min / 2);
}

TEST(SchiebereglerAnteil, PositionAusserhalbWirdBegrenzt) {
  for (std::int32_t m : {0, 535, 5350, I32Max}) {
    EXPECT_EQ(SchiebereglerAnteil(-1, m), SchiebereglerAnteil(0, m));
    EXPECT_EQ(SchiebereglerAnteil(12, m), SchiebereglerAnteil(11, m));
    EXPECT_EQ(SchiebereglerAnteil(255, m), SchiebereglerAnteil(11, m));
    EXPECT_EQ(SchiebereglerAnteilLongDouble(12, m), SchiebereglerAnteilLongDouble(11, m));
  }
}

TEST(SchiebereglerAnteil, MonotonInPositionUndMaximum) {
  for (std::int32_t m = 0; m <= 20000; ++m) {
    for (int p = 1; p <= 11; ++p) {
      ASSERT_LE(SchiebereglerAnteil(p - 1, m), SchiebereglerAnteil(p, m));
      if (m > 0) {
        ASSERT_LE(SchiebereglerAnteil(p, m - 1), SchiebereglerAnteil(p, m));
      }
    }
  }
}

// The emulation against the platform's x87 long double: every position and every maximum up to
// 200,000, plus random maxima over the whole non-negative int32 range.
TEST(SchiebereglerAnteil, EmulationGleichLongDouble) {
  if (!LongDoubleIstX87) GTEST_SKIP() << "long double is not the x87 80-bit format here";
  for (int p = 0; p <= 11; ++p) {
    for (std::int32_t m = 0; m <= 200000; ++m) {
      ASSERT_EQ(SchiebereglerAnteil(p, m), SchiebereglerAnteilLongDouble(p, m)) << "p " << p << " max " << m;
    }
  }
  std::mt19937_64 zufall(0x4B6176656E746FULL);
  std::uniform_int_distribution<std::int32_t> maxima(0, I32Max);
  for (int n = 0; n < 5000; ++n) {
    const std::int32_t m = maxima(zufall);
    for (int p = 0; p <= 11; ++p) {
      ASSERT_EQ(SchiebereglerAnteil(p, m), SchiebereglerAnteilLongDouble(p, m)) << "p " << p << " max " << m;
      ASSERT_EQ(SchiebereglerAnteil(p, -m), SchiebereglerAnteilLongDouble(p, -m)) << "p " << p << " max " << -m;
    }
  }
  for (std::int32_t m : {I32Max, I32Max - 1, I32Min, I32Min + 1, 1 << 30, (1 << 30) + 1}) {
    for (int p = 0; p <= 11; ++p) ASSERT_EQ(SchiebereglerAnteil(p, m), SchiebereglerAnteilLongDouble(p, m));
  }
}

// ---- Gastronomy revenue ------------------------------------------------------------------------

float AusBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

TEST(GastronomieEinnahmen, Faelle) {
  const struct {
    std::int32_t Gaeste;
    float ProGast;
    std::int32_t Erwartet;
  } faelle[] = {
      {101, 3.5f, 354},  // 353.5 -> even
      {103, 3.5f, 360},  // 360.5 -> even
      {105, 3.5f, 368},  // 367.5 -> even
      {500, 3.5f, 1750},
      {3000, 3.5f, 10500},
      {22000, 8.5f, 187000},
      {1, 8.5f, 8},   // 8.5 -> even
      {3, 8.5f, 26},  // 25.5 -> even
      {1, 0.5f, 0},
      {3, 0.5f, 2},
      {0, 8.5f, 0},
      {12345, 0.0f, 0},
      {25, 0.1f, 3},  // 0.1f is slightly above 0.1: 2.5000000372..., no tie
      {5, 0.1f, 1},   // 0.50000000745...
      {I32Max, 1.0f, I32Max},
      {I32Max, 0.5f, 1073741824},  // 1073741823.5 -> even
      {I32Max, 0.25f, 536870912},  // 536870911.75
      {I32Max, 3.5f, I32Max},      // clamped
      {I32Max, 1e30f, I32Max},     // clamped
      {1, std::numeric_limits<float>::max(), I32Max},
      {I32Max, std::numeric_limits<float>::denorm_min(), 0},
      {I32Max, std::numeric_limits<float>::min(), 0},
      {1 << 24, 0.1f, 1677722},        // 1677721.625 (0.1f = 13421773 * 2^-27)
      {1, 2147483520.0f, 2147483520},  // the largest float below 2^31
      {1, 2147483648.0f, I32Max},      // 2^31: clamped
      {101, 1.5f, 152},                // 151.5 -> even
      {-101, 3.5f, -354},
      {101, -3.5f, -354},
      {-101, -3.5f, 354},
      {I32Min, 1.0f, I32Min},
      {I32Min, 3.5f, I32Min},   // clamped
      {I32Min, -1.0f, I32Max},  // 2^31: clamped
      {5, std::numeric_limits<float>::infinity(), I32Max},
      {-5, std::numeric_limits<float>::infinity(), I32Min},
      {0, std::numeric_limits<float>::infinity(), 0},
      {5, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(GastronomieEinnahmen(f.Gaeste, f.ProGast), f.Erwartet) << f.Gaeste << " x " << f.ProGast;
  }
}

// Every catalogue factor is a multiple of 0.5: guests x factor against exact integer arithmetic.
TEST(GastronomieEinnahmen, KatalogFaktoren) {
  for (int halbe : {0, 7, 8, 12, 16, 17}) {  // 0, 3.5, 4, 6, 8, 8.5
    const float faktor = static_cast<float>(halbe) / 2.0f;
    for (std::int32_t g = 0; g <= 100000; ++g) {
      ASSERT_EQ(GastronomieEinnahmen(g, faktor), RationalGerade(g, halbe, 2)) << g << " x " << faktor;
    }
  }
}

// Random guests and random non-negative floats against the product in x87 long double, which
// holds the 55-bit product exactly.
TEST(GastronomieEinnahmen, ZufallGleichLongDouble) {
  if (!LongDoubleIstX87) GTEST_SKIP() << "long double is not the x87 80-bit format here";
  std::mt19937_64 zufall(20240611);
  std::uniform_int_distribution<std::int32_t> gaeste(0, I32Max);
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFFu);                  // every finite float >= 0
  std::uniform_int_distribution<std::uint32_t> kleineBits(0x30000000u, 0x4F000000u);  // ~4.7e-10 .. 2^31
  for (int n = 0; n < 200000; ++n) {
    const std::int32_t g = n % 4 == 0 ? gaeste(zufall) : static_cast<std::int32_t>(zufall() % 100000);
    const float f = AusBits(n % 2 == 0 ? bits(zufall) : kleineBits(zufall));
    const long double produkt = static_cast<long double>(g) * static_cast<long double>(f);
    const long double gerundet = std::nearbyint(produkt);
    const std::int32_t erwartet =
        gerundet > static_cast<long double>(I32Max) ? I32Max : static_cast<std::int32_t>(gerundet);
    ASSERT_EQ(GastronomieEinnahmen(g, f), erwartet) << g << " x " << f;
  }
}

// ---- Pay-back and break-even ---------------------------------------------------------------------

TEST(Kostendeckung, Faelle) {
  // clang-format off
  const struct {
    std::int32_t Kosten, Gewinn, Erwartet;
  } faelle[] = {
      {74000, 1380, 54},  // 53.6...
      {1380, 1380, 1},        {1381, 1380, 2},         {1379, 1380, 1},
      {1, 1, 1},              {1, I32Max, 1},          {I32Max, 1, I32Max},
      {I32Max, 2, 1073741824}, {I32Max, I32Max, 1},    {110054000, 7, 15722000},
      // outside the precondition: nothing to pay -> 0 games; no gain -> never (INT32_MAX)
      {0, 1380, 0},           {-5, 1380, 0},           {74000, 0, I32Max},
      {74000, -1, I32Max},
  };
  // clang-format on
  for (const auto& f : faelle) {
    EXPECT_EQ(Kostendeckung(f.Kosten, f.Gewinn), f.Erwartet) << f.Kosten << " / " << f.Gewinn;
  }
}

TEST(MindestEintritt, Faelle) {
  const struct {
    std::int32_t N, H, J, L, E;
    int Erwartet;
  } faelle[] = {
      {500, 0, 7500, 0, 0, 16},       // start configuration: surplus 0 at 15
      {500, 1750, 7500, 0, 370, 13},  // Imbissbude: -120 at 12, 380 at 13
      {500, 0, 7500, 0, 76500, 51},   // Kunstrasen: not even 50 is enough
      {500, 0, 25000, 0, 0, 51},      // surplus exactly 0 at 50
      {500, 0, 24999, 0, 0, 50},
      {500, 0, 0, 0, 0, 1},  // surplus 0 at q = 0
      {500, 1, 0, 0, 0, 1},  // the scan passes 0 without stopping
      {0, 1, 0, 0, 0, 1},    // N = 0: only the sign of the fixed part counts
      {0, 0, 0, 0, 0, 51},
      {0, 100, 50, 25, 26, 51},
      {0, 100, 50, 25, 24, 1},
      {1, 0, 50, 0, 0, 51},
      {1, 0, 49, 0, 0, 50},
      {I32Max, 0, 0, 0, 0, 1},
      {I32Max, 0, I32Max, 0, 0, 2},
      // would overflow in 32 bits: fixed part 2^33 - 1, N * 50 = -50 * 2^31
      {I32Min, I32Max, I32Min, I32Min, I32Min, 51},
      // fixed part -2^33 + 3: the surplus at 4 is -1, at 5 it is 2^31 - 2
      {I32Max, I32Min, I32Max, I32Max, I32Max, 5},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(MindestEintritt(f.N, f.H, f.J, f.L, f.E), f.Erwartet)
        << "N " << f.N << " H " << f.H << " J " << f.J << " L " << f.L << " E " << f.E;
  }
}

// The result is the smallest q in 1..50 with a positive surplus, else 51 (a 64-bit reference).
TEST(MindestEintritt, ZufallGegenDefinition) {
  std::mt19937 zufall(7);
  std::uniform_int_distribution<std::int32_t> n(0, 130000), betrag(-2000000, 2000000);
  for (int i = 0; i < 20000; ++i) {
    const std::int32_t N = n(zufall), H = betrag(zufall), J = betrag(zufall), L = betrag(zufall), E = betrag(zufall);
    const auto ueberschuss = [&](std::int64_t q) { return N * q + H - std::int64_t{J} - L - E; };
    int erwartet = 51;
    for (int q = 50; q >= 1; --q) {
      if (ueberschuss(q) > 0 && ueberschuss(q - 1) <= 0) erwartet = q;
    }
    if (ueberschuss(0) > 0) erwartet = 1;  // N >= 0: positive everywhere
    ASSERT_EQ(MindestEintritt(N, H, J, L, E), erwartet);
  }
}

}  // namespace
