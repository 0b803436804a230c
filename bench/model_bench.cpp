// Benchmarks of the computing core (statistics, conversion cost, slider share).
// main() is in bench/main.cpp.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "SchiebereglerReferenz.h"
#include "model/Rechnen.h"
#include "model/Stadion.h"
#include "model/Statistik.h"
#include "model/UmbauKosten.h"

namespace {

using S = TStadion;

// Something built in every place, so that every lookup and every stage rule is exercised.
TStadion BelebtAktuell() {
  // Plain assignments by index, so the order of the list decides which place gets which value.
  TStadion s;
  // The size S::Anzahl checks one way: a value too many fails to compile, while a missing one is
  // silently filled with 0.
  const std::uint8_t werte[S::Anzahl] = {3, 4, 5, 3, 1, 2, 7, 6, 1, 1, 3, 2, 1, 2, 3, 0, 0};
  for (unsigned i = 0; i < S::Anzahl; ++i) s[i] = werte[i];
  return s;
}

TStadion BelebtGeplant() {
  TStadion s;
  // Index 6 holds 7 in both stadiums, an unchanged place; the other places rise, for example from
  // 3 to 9 at index 0 and from 0 to 11 at index 15.
  const std::uint8_t werte[S::Anzahl] = {9, 10, 8, 10, 9, 9, 7, 10, 4, 6, 9, 8, 15, 14, 4, 11, 1};
  for (unsigned i = 0; i < S::Anzahl; ++i) s[i] = werte[i];
  return s;
}

void BM_BerechneStatistik(benchmark::State& state) {
  TStadion s = BelebtGeplant();
  for (auto _ : state) {
    // Makes the compiler assume s may have changed, so the call can't be folded into a constant or
    // moved out of the loop.
    benchmark::DoNotOptimize(s);
    TStatistik st = BerechneStatistik(s);
    benchmark::DoNotOptimize(st);
  }
}
BENCHMARK(BM_BerechneStatistik);

void BM_BerechneUmbauKosten(benchmark::State& state) {
  TStadion a = BelebtAktuell(), g = BelebtGeplant();
  bool stars = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(g);
    benchmark::DoNotOptimize(stars);
    TUmbauKosten k = BerechneUmbauKosten(a, g, stars);
    benchmark::DoNotOptimize(k);
  }
}
// Two runs: argument 0 measures with stars false, 1 with stars true.
BENCHMARK(BM_BerechneUmbauKosten)->Arg(0)->Arg(1);

void BM_SchiebereglerAnteil(benchmark::State& state) {
  int p = 4;
  std::int32_t maximum = 5350;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(maximum);
    std::int32_t n = SchiebereglerAnteil(p, maximum);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_SchiebereglerAnteil);

// Takes the same p and maximum as BM_SchiebereglerAnteil, so the two times compare directly;
// change the inputs in both.
void BM_SchiebereglerAnteilLongDouble(benchmark::State& state) {
  int p = 4;
  std::int32_t maximum = 5350;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(maximum);
    std::int32_t n = SchiebereglerAnteilLongDouble(p, maximum);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_SchiebereglerAnteilLongDouble);

}  // namespace
