/*
 * Writes a comparison into the panel's labels in stages: each column's figures, then its revenues,
 * then the changes and totals. Figures go through a cache kept per label, whereas sentences and
 * colours are written directly. Comparison row numbers also index the label rows, so both must
 * keep the same order, and the label pointers must be set before anything is shown.
 */
#include "StatistikTafel.h"

#include <QLabel>
#include <QWidget>

namespace {

// The rows written by name; the comparison's own rows are its TVergleich::Zeile.
constexpr std::size_t UeberkapazitaetVon = StatistikZeile("UeberkapazitaetVon");
constexpr std::size_t UeberkapazitaetBei = StatistikZeile("UeberkapazitaetBei");
constexpr std::size_t UmbauKosten = StatistikZeile("UmbauKosten");
constexpr std::size_t Ausgaben = StatistikZeile("Ausgaben");
constexpr std::size_t Einnahmen = StatistikZeile("Einnahmen");
constexpr std::size_t Gesamt = StatistikZeile("Gesamt");

// A total's one value.
QLabel* Summe(const TStatistikTafel::TLabels& labels, std::size_t zeile) {
  return labels.Zeilen[zeile].Wert[TVergleich::Aenderung];
}

}  // namespace

void TStatistikTafel::SchreibeFigur(QLabel* label, std::int64_t wert, bool geld) {
  // A label seen for the first time gets a default entry here. Its null Text forces the first
  // write, even for a plain 0, which would otherwise equal the defaults.
  TFigur& figur = Figuren[label];
  // Most figures stay the same from one run to the next; the comparison with the caption keeps
  // this right should anything else have written the label.
  if (figur.Wert != wert || figur.Geld != geld || figur.Text.isNull() || label->text() != figur.Text) {
    figur = TFigur{wert, geld, Text.Figur(wert, geld)};
    label->setText(figur.Text);
  }
}

void TStatistikTafel::ZeigeWert(const TVergleich& vergleich, unsigned zeile, TVergleich::Spalte spalte) {
  const auto z = static_cast<TVergleich::Zeile>(zeile);
  SchreibeFigur(Labels.Zeilen[zeile].Wert[spalte], vergleich.Wert(z, spalte), TVergleich::IstGeld(z));
}

bool TStatistikTafel::ZeigeSpalte(const TVergleich& vergleich, TVergleich::Spalte spalte) {
  // Stops before the ticket revenues, which ZeigeEinnahmen writes once the spectator count is
  // known; this relies on the order of the rows in TVergleich::Zeile.
  for (unsigned zeile = 0; zeile < TVergleich::TicketEinnahmen; ++zeile) ZeigeWert(vergleich, zeile, spalte);
  SchreibeFigur(Labels.Zeilen[UeberkapazitaetVon].Wert[spalte], vergleich.UeberkapazitaetVon[spalte], false);
  QLabel* label = Labels.Zeilen[UeberkapazitaetBei].Wert[spalte];
  const TVergleich::Ueberkapazitaet bei = vergleich.UeberkapazitaetBei[spalte];
  const bool vorhanden = bei != TVergleich::Ueberkapazitaet::Keine;
  if (vorhanden) {
    // isHidden asks for the label's own state; isVisible would also be false while the window is
    // not shown.
    if (label->isHidden()) label->show();
    label->setText(Text.UeberkapazitaetBei(bei));
  } else if (!label->isHidden()) {
    label->hide();
  }
  return vorhanden;
}

void TStatistikTafel::ZeigeEinnahmen(const TVergleich& vergleich, TVergleich::Spalte spalte) {
  ZeigeWert(vergleich, TVergleich::TicketEinnahmen, spalte);
  ZeigeWert(vergleich, TVergleich::GastronomieEinnahmen, spalte);
}

void TStatistikTafel::ZeigeUeberkapazitaetTitel(bool ueberkapazitaet) {
  QLabel* titel = Labels.Zeilen[UeberkapazitaetBei].Titel;
  // Equal values mean the title is in the wrong state: hidden though wanted, or shown though not
  // wanted. Otherwise nothing is touched.
  if (titel->isHidden() == ueberkapazitaet) titel->setVisible(ueberkapazitaet);
}

void TStatistikTafel::ZeigeBilanz(const TVergleich& v) {
  for (unsigned zeile = 0; zeile < TVergleich::Zeilen; ++zeile) {
    // The reputation change is left out because it gets a wording of its own below instead of a
    // number.
    if (zeile != TVergleich::Reputation) ZeigeWert(v, zeile, TVergleich::Aenderung);
  }
  Labels.Zeilen[TVergleich::Reputation].Wert[TVergleich::Aenderung]->setText(
      Text.RufAenderung(v.Wert(TVergleich::Reputation, TVergleich::Aenderung)));
  Summe(Labels, UmbauKosten)->setText(Text.UmbauKosten(v.Umbau.Euro, v.Umbau.Stars));
  // Money figures are written complete with their currency, so every caption changes once per run.
  SchreibeFigur(Summe(Labels, Ausgaben), v.Ausgaben, true);
  SchreibeFigur(Summe(Labels, Einnahmen), v.Einnahmen, true);
  SchreibeFigur(Summe(Labels, Gesamt), v.Gesamt, true);
  ZeigeGesamtFarbe(v.Gesamt);
  Labels.Amortisierung->setText(Text.Amortisierung(v.Umbau.Euro, v.Heimspiele));
  Labels.MoeglicheAmortisierung->setText(Text.MindestEintritt(v.Umbau.Euro, v.MindestEintritt));
}

void TStatistikTafel::ZeigeGesamtFarbe(std::int64_t gesamt) {
  // The neutral colour comes from the window, since a label's own palette may still hold the
  // colour of an earlier result.
  const QColor farbe = TStatistikText::GesamtFarbe(gesamt, Fenster.palette().color(QPalette::WindowText));
  for (QLabel* label : {Summe(Labels, Gesamt), Labels.Zeilen[Gesamt].Titel}) {
    if (label->palette().color(QPalette::WindowText) == farbe) continue;
    // Changing a copy of the label's palette keeps its other colours; labels that already have the
    // colour were skipped above.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    label->setPalette(p);
  }
}

QString TStatistikTafel::Gesamtergebnis() const {
  // Built from the captions on display, so it gives the result of the last ZeigeBilanz.
  return Labels.Zeilen[Gesamt].Titel->text() + QStringLiteral(": ") + Summe(Labels, Gesamt)->text();
}
