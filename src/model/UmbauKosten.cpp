// BerechneUmbauKosten: the cost of converting one configuration into another.

#include "UmbauKosten.h"

#include <initializer_list>

#include "Katalog.h"

namespace {

using K = TKategorie;
using S = TStadion;

struct TStufe {
  unsigned Geld;
  unsigned Stars;
};

// Intermediate stages (money index, Stars index) per category.
constexpr TStufe GastronomieStufen[4] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}};
constexpr TStufe ParkplatzStufen[4] = {{1, 1}, {2, 3}, {4, 5}, {6, 7}};
constexpr TStufe NahverkehrStufen[4] = {{1, 1}, {2, 3}, {4, 5}, {6, 7}};

// The catalogue index a slot value stands for: the position of the row that Eintrag returns
// for it. So an index outside the list compares like row 0 in the stage rules, exactly as it
// is priced like row 0 — the decision itself stays in Eintrag.
unsigned Index(K kategorie, unsigned wert) {
  return static_cast<unsigned>(&Eintrag(kategorie, wert) - Katalog(kategorie).data());
}

// Adds the money (in the category's unit) and the Stars of the item at index.
struct TSumme {
  std::int32_t Geld = 0;
  std::int32_t Stars = 0;
  void Plus(K kategorie, unsigned index) {
    const TKatalogEintrag& e = Eintrag(kategorie, index);
    Geld += e.KostenEuro;
    Stars += e.KostenStars;
  }
};

// One place without intermediate stages: only the chosen item is paid for.
void Platz(TSumme& summe, K kategorie, const TStadion& a, const TStadion& g, unsigned slot) {
  summe.Plus(kategorie, Zielstufe(Index(kategorie, a[slot]), Index(kategorie, g[slot])));
}

// One place with intermediate stages: the chosen item plus every stage due on the way up.
void PlatzMitStufen(TSumme& summe, K kategorie, const TStufe (&stufen)[4], const TStadion& a, const TStadion& g,
                    unsigned slot, bool starsVerwenden) {
  const unsigned aktuell = Index(kategorie, a[slot]);
  const unsigned geplant = Index(kategorie, g[slot]);
  summe.Plus(kategorie, Zielstufe(aktuell, geplant));
  for (const TStufe& stufe : stufen) {
    summe.Plus(kategorie, Zwischenstufe(aktuell, geplant, stufe.Geld, starsVerwenden, stufe.Stars));
  }
}

}  // namespace

unsigned Zielstufe(unsigned aktuell, unsigned geplant) { return geplant != aktuell ? geplant : 0; }

unsigned Zwischenstufe(unsigned aktuell, unsigned geplant, unsigned geldIndex, bool starsVerwenden,
                       unsigned starsIndex) {
  if (aktuell < geldIndex && starsIndex < geplant) return starsVerwenden ? starsIndex : geldIndex;
  return 0;
}

TUmbauKosten BerechneUmbauKosten(const TStadion& aktuell, const TStadion& geplant, bool starsVerwenden) {
  const TStadion& a = aktuell;
  const TStadion& g = geplant;

  // Everything priced in units of 1,000 EUR (and its Stars).
  TSumme tausender;
  Platz(tausender, K::TribueneOW, a, g, S::WestTribuene);
  Platz(tausender, K::TribueneOW, a, g, S::OstTribuene);
  Platz(tausender, K::TribueneNS, a, g, S::NordTribuene);
  Platz(tausender, K::TribueneNS, a, g, S::SuedTribuene);
  PlatzMitStufen(tausender, K::Gastronomie, GastronomieStufen, a, g, S::Gastronomie, starsVerwenden);
  PlatzMitStufen(tausender, K::Parkplatz, ParkplatzStufen, a, g, S::Parkplatz, starsVerwenden);
  PlatzMitStufen(tausender, K::Nahverkehr, NahverkehrStufen, a, g, S::Nahverkehr, starsVerwenden);
  for (unsigned slot = S::Deko1; slot <= S::Deko4; ++slot) Platz(tausender, K::Deko, a, g, slot);

  // The pitch counts for money only: its Stars price is not charged.
  TSumme rasen;
  Platz(rasen, K::Rasen, a, g, S::Rasen);

  // Corner stands, priced in units of 100 EUR.
  TSumme kurven;
  for (unsigned slot : {S::NordWestKurve, S::NordOstKurve, S::SuedOstKurve, S::SuedWestKurve}) {
    Platz(kurven, K::Kurve, a, g, slot);
  }

  // Slot 16 (Bernabéu) is never read: the upgrade is not priced.
  TUmbauKosten k;
  const std::int32_t e = tausender.Geld + rasen.Geld;
  k.Euro = (e * 10 + kurven.Geld) * 100;
  k.Stars = tausender.Stars + kurven.Stars;
  return k;
}
