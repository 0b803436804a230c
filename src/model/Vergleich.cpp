// The comparison of the current and the planned stadium.

#include "Vergleich.h"

#include <algorithm>
#include <cstdlib>

#include "Rechnen.h"

namespace {

using V = TVergleich;

// The sign of seats minus arrivals picks the side: 30000 seats and 32000 arrivals give -2000, so
// Anreise; equal capacities give Keine.
V::Ueberkapazitaet Lage(std::int32_t differenz) {
  if (differenz < 0) return V::Ueberkapazitaet::Anreise;
  return differenz > 0 ? V::Ueberkapazitaet::Stadion : V::Ueberkapazitaet::Keine;
}

}  // namespace

TVergleich VergleicheStadien(const TStadion& aktuell, const TStadion& geplant, bool starsVerwenden) {
  TVergleich v;
  // The order matches Spalte (Aktuell is 0, Geplant is 1), so the loop below can use one index for
  // the statistics and the rows alike.
  v.Statistik = {BerechneStatistik(aktuell), BerechneStatistik(geplant)};
  v.Umbau = BerechneUmbauKosten(aktuell, geplant, starsVerwenden);
  for (const V::Spalte spalte : {V::Aktuell, V::Geplant}) {
    const TStatistik& s = v.Statistik[spalte];
    // The position in this list is the row number, so it must follow the order of Zeile up to
    // TicketEinnahmen, which also sets its length of 7. The two revenue rows stay 0 until
    // SetzeZuschauer fills them.
    const std::array<std::int32_t, V::TicketEinnahmen> zahlen{
        s.StadionKapazitaet,    s.AnreiseKapazitaet, s.GastronomieKapazitaet, s.UnterhaltStadion, s.UnterhaltAnreise,
        s.UnterhaltGastronomie, s.Reputation};
    for (unsigned zeile = 0; zeile < zahlen.size(); ++zeile) v.Werte[zeile][spalte] = zahlen[zeile];
    const std::int32_t differenz = s.StadionKapazitaet - s.AnreiseKapazitaet;
    v.UeberkapazitaetVon[spalte] = std::abs(static_cast<std::int64_t>(differenz));
    v.UeberkapazitaetBei[spalte] = Lage(differenz);
  }
  return v;
}

// Needs the column's Statistik from VergleicheStadien. It overwrites the column's earlier crowd
// and revenues, so it may be repeated, but the differences and totals are stale until Bilanziere
// runs again.
void SetzeZuschauer(TVergleich& v, TVergleich::Spalte spalte, int eintritt, std::int32_t zuschauer) {
  const TStatistik& s = v.Statistik[spalte];
  v.Zuschauer[spalte] = zuschauer;
  v.Werte[V::TicketEinnahmen][spalte] = static_cast<std::int64_t>(zuschauer) * eintritt;
  // The gastronomy serves the crowd up to its capacity.
  v.Werte[V::GastronomieEinnahmen][spalte] =
      GastronomieEinnahmen(std::min(zuschauer, s.GastronomieKapazitaet), s.GastroProGast);
}

void Bilanziere(TVergleich& v) {
  // The totals below read this difference column, so it is filled first, for every row.
  for (auto& zeile : v.Werte) zeile[V::Aenderung] = zeile[V::Geplant] - zeile[V::Aktuell];
  const auto aenderung = [&v](V::Zeile zeile) { return v.Wert(zeile, V::Aenderung); };
  v.Ausgaben = aenderung(V::UnterhaltStadion) + aenderung(V::UnterhaltAnreise) + aenderung(V::UnterhaltGastronomie);
  v.Einnahmen = aenderung(V::TicketEinnahmen) + aenderung(V::GastronomieEinnahmen);
  // Upkeep that rises by 3000 while revenue rises by 5000 leaves a gain of 2000 per game.
  v.Gesamt = v.Einnahmen - v.Ausgaben;

  const std::int32_t euro = v.Umbau.Euro;
  const auto gewinn = static_cast<std::int32_t>(v.Gesamt);
  v.Heimspiele = 0;
  // Kostendeckung is asked only with a positive cost and a positive gain; a cost without a gain
  // gives no number, and without a cost the 0 set above stays.
  if (euro > 0) v.Heimspiele = gewinn > 0 ? std::optional(Kostendeckung(euro, gewinn)) : std::nullopt;

  // The planned ticket revenue is not passed on, since the price is what is sought; the planned
  // crowd is taken as fixed.
  v.MindestEintritt = MindestEintritt(
      v.Zuschauer[V::Geplant], static_cast<std::int32_t>(v.Wert(V::GastronomieEinnahmen, V::Geplant)),
      static_cast<std::int32_t>(v.Wert(V::TicketEinnahmen, V::Aktuell)),
      static_cast<std::int32_t>(v.Wert(V::GastronomieEinnahmen, V::Aktuell)), static_cast<std::int32_t>(v.Ausgaben));
}

TVergleich Vergleiche(const TStadion& aktuell, const TStadion& geplant, bool starsVerwenden,
                      std::array<int, 2> eintritt, std::array<std::int32_t, 2> zuschauer) {
  TVergleich v = VergleicheStadien(aktuell, geplant, starsVerwenden);
  for (const V::Spalte spalte : {V::Aktuell, V::Geplant})
    SetzeZuschauer(v, spalte, eintritt[spalte], zuschauer[spalte]);
  Bilanziere(v);
  return v;
}
