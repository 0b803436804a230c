/*
 * Reads a column's controls into a stadium value and copies one column's controls onto another.
 * The copy walks the key table and both control arrays with one index, so the arrays must be
 * filled in the table's order before it runs.
 */
#include "Eingabespalte.h"

#include <QCheckBox>
#include <cstdint>

#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"

namespace {

// A control's state into the same control of the other column.
template <class T, class F>
void Kopiere(const QWidget* von, QWidget* nach, F kopiere) {
  // T must be the class of both controls: the cast gives null for any other, and the copying
  // lambdas use the pointers untested.
  kopiere(qobject_cast<const T*>(von), qobject_cast<T*>(nach));
}

}  // namespace

TStadion TEingabespalte::LiesStadion() const {
  // A list without a selection gives 255, which the catalogue counts as item 0.
  const auto index = [](const TAuswahlListe* liste) {
    const int i = liste->currentIndex();
    // The range test precedes the cast because eight bits would turn 256 into 0; 254 stays 254,
    // while -1 and 300 both give 255.
    return static_cast<std::uint8_t>(i >= 0 && i < 255 ? i : 255);
  };
  TStadion stadion;
  for (unsigned stand = 0; stand < TStadion::Tribuenen; ++stand) stadion[stand] = index(Stadion[stand]);
  stadion[TStadion::Gastronomie] = index(Gastronomie);
  stadion[TStadion::Parkplatz] = index(Parkplatz);
  stadion[TStadion::Nahverkehr] = index(Nahverkehr);
  // The decorations fill consecutive slots from Deko1 on.
  for (unsigned i = 0; i < TStadion::Dekorationen; ++i) stadion[TStadion::Deko1 + i] = index(Dekoration[i]);
  stadion[TStadion::Bernabeu] = Bernabeu->isChecked() ? 1 : 0;
  return stadion;
}

void TEingabespalte::Uebernimm(const TEingabespalte& von) {
  for (std::size_t i = 0; i < SpaltenSchluessel.size(); ++i) {
    const QWidget* quelle = von.Steuerelemente[i];
    QWidget* ziel = Steuerelemente[i];
    switch (SpaltenSchluessel[i].Art) {
      case TSteuerArt::Auswahl:
        Kopiere<TAuswahlListe>(quelle, ziel, [](const auto* v, auto* n) { n->SetzeAuswahl(v->currentIndex()); });
        break;
      case TSteuerArt::Haken:
        Kopiere<QCheckBox>(quelle, ziel, [](const auto* v, auto* n) { n->setChecked(v->isChecked()); });
        break;
      case TSteuerArt::Text:
        Kopiere<TBeschrifteteEingabe>(quelle, ziel, [](const auto* v, auto* n) { n->SetzeText(v->text()); });
        break;
      default: break;  // no other kind in a column
    }
  }
}
