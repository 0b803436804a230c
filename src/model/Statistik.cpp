// BerechneStatistik: the figures of one stadium configuration.

#include "Statistik.h"

#include <cmath>

#include "Katalog.h"

namespace {

using K = TKategorie;
using S = TStadion;

// The category of each of the eight stand slots 0..7.
constexpr K TribuenenKategorie[8] = {K::Kurve, K::TribueneNS, K::Kurve, K::TribueneOW,
                                     K::Kurve, K::TribueneNS, K::Kurve, K::TribueneOW};

const TKatalogEintrag& Zeile(const TStadion& stadion, K kategorie, unsigned slot) {
  return Eintrag(kategorie, stadion[slot]);
}

int Stern(const TKatalogEintrag& e) { return e.KostenStars > 0 ? 1 : 0; }

}  // namespace

TStatistik BerechneStatistik(const TStadion& stadion) {
  TStatistik s;
  const bool bernabeu = stadion[S::Bernabeu] != 0;

  // The eight stands: their upkeep, seats and Stars points; then the pitch.
  for (unsigned slot = 0; slot < 8; ++slot) {
    const TKatalogEintrag& t = Zeile(stadion, TribuenenKategorie[slot], slot);
    s.UnterhaltStadion += t.Unterhalt;
    s.StadionKapazitaet += t.Kapazitaet;
    s.Reputation += Stern(t);
  }
  const TKatalogEintrag& rasen = Zeile(stadion, K::Rasen, S::Rasen);
  s.UnterhaltStadion += rasen.Unterhalt;  // the pitch adds upkeep, no seats

  // An empty stadium still has 500 seats.
  if (s.StadionKapazitaet == 0) s.StadionKapazitaet = 500;
  // Bernabéu, x 1.07 in double, rounded to nearest with ties to even (the default
  // rounding mode, which the program never changes).
  if (bernabeu) {
    s.StadionKapazitaet = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(s.StadionKapazitaet) * 1.07));
  }

  // Arrival: parking and public transport, 500 places when both are empty.
  const TKatalogEintrag& park = Zeile(stadion, K::Parkplatz, S::Parkplatz);
  const TKatalogEintrag& nah = Zeile(stadion, K::Nahverkehr, S::Nahverkehr);
  s.UnterhaltAnreise = park.Unterhalt + nah.Unterhalt;
  s.AnreiseKapazitaet = park.Kapazitaet + nah.Kapazitaet;
  if (s.AnreiseKapazitaet == 0) s.AnreiseKapazitaet = 500;

  // Gastronomy: upkeep, capacity and revenue per guest; no default for it.
  const TKatalogEintrag& gastro = Zeile(stadion, K::Gastronomie, S::Gastronomie);
  s.UnterhaltGastronomie = gastro.Unterhalt;
  s.GastronomieKapazitaet = gastro.Kapazitaet;
  s.GastroProGast = gastro.EinnahmeProGast;

  // The crowd is the smaller of seats and arrivals.
  s.MaxZuschauer = s.StadionKapazitaet;
  if (s.AnreiseKapazitaet < s.MaxZuschauer) s.MaxZuschauer = s.AnreiseKapazitaet;

  // Reputation: one point per place with a Stars-priced item (stands counted above), the
  // decorations through ReputationDeko only, one point for Bernabéu.
  s.Reputation += Stern(rasen) + Stern(park) + Stern(nah) + Stern(gastro);
  for (unsigned slot = S::Deko1; slot <= S::Deko4; ++slot) s.Reputation += Zeile(stadion, K::Deko, slot).ReputationDeko;
  if (bernabeu) s.Reputation += 1;

  return s;
}
