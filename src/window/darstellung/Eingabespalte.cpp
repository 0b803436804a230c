#include "Eingabespalte.h"

#include <QCheckBox>
#include <cstdint>

#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"

namespace {

void KopiereAuswahl(const TAuswahlListe* von, TAuswahlListe* nach) { nach->SetzeAuswahl(von->currentIndex()); }

void KopiereHaken(const QCheckBox* von, QCheckBox* nach) { nach->setChecked(von->isChecked()); }

void KopiereText(const TBeschrifteteEingabe* von, TBeschrifteteEingabe* nach) { nach->SetzeText(von->text()); }

}  // namespace

TStadion TEingabespalte::LiesStadion() const {
  // A list without a selection gives 255, which the catalogue counts as item 0.
  const auto index = [](const TAuswahlListe* liste) {
    const int i = liste->currentIndex();
    return static_cast<std::uint8_t>(i >= 0 && i < 255 ? i : 255);
  };
  TStadion stadion;
  for (unsigned stand = 0; stand < TStadion::Tribuenen; ++stand) stadion[stand] = index(Stadion[stand]);
  stadion[TStadion::Gastronomie] = index(Gastronomie);
  stadion[TStadion::Parkplatz] = index(Parkplatz);
  stadion[TStadion::Nahverkehr] = index(Nahverkehr);
  for (unsigned i = 0; i < TStadion::Dekorationen; ++i) stadion[TStadion::Deko1 + i] = index(Dekoration[i]);
  stadion[TStadion::Bernabeu] = Bernabeu->isChecked() ? 1 : 0;
  return stadion;
}

void TEingabespalte::Uebernimm(const TEingabespalte& von) {
  KopiereAuswahl(von.Parkplatz, Parkplatz);
  KopiereAuswahl(von.Nahverkehr, Nahverkehr);
  for (int i = 0; i < TStadion::Tribuenen; ++i) KopiereAuswahl(von.Stadion[i], Stadion[i]);
  KopiereHaken(von.Bernabeu, Bernabeu);
  KopiereAuswahl(von.Gastronomie, Gastronomie);
  KopiereText(von.Eintritt, Eintritt);
  KopiereText(von.Zuschauer, Zuschauer);
  for (int i = 0; i < TStadion::Dekorationen; ++i) KopiereAuswahl(von.Dekoration[i], Dekoration[i]);
}
