#pragma once
#include <cstdint>

#include "Stadion.h"

struct TStatistik {
  std::int32_t UnterhaltStadion = 0;
  std::int32_t StadionKapazitaet = 0;
  std::int32_t UnterhaltAnreise = 0;
  std::int32_t AnreiseKapazitaet = 0;
  std::int32_t UnterhaltGastronomie = 0;
  std::int32_t GastronomieKapazitaet = 0;
  std::int32_t Reputation = 0;
  std::int32_t MaxZuschauer = 0;
  float GastroProGast = 0.0f;
};

// The figures of one configuration; a pure function of its argument and the catalogue.
TStatistik BerechneStatistik(const TStadion& stadion);
