#pragma once
#include <cstdint>

#include "Stadion.h"

struct TUmbauKosten {
  std::int32_t Euro = 0;
  std::int32_t Stars = 0;
  bool operator==(const TUmbauKosten&) const = default;
};

// The index to pay for in one place: the planned index if it differs from the current one, else 0.
unsigned Zielstufe(unsigned aktuell, unsigned geplant);

// The index to pay for one intermediate stage, or 0 when the stage is not due.
unsigned Zwischenstufe(unsigned aktuell, unsigned geplant, unsigned geldIndex, bool starsVerwenden,
                       unsigned starsIndex);

// Cost of converting the current configuration into the planned one.
TUmbauKosten BerechneUmbauKosten(const TStadion& aktuell, const TStadion& geplant, bool starsVerwenden);
