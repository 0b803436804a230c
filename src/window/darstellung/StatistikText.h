#pragma once
// The words of the statistics panel: turns the figures of a TVergleich into the captions the
// panel shows and the colour of its total. It knows no widget, so its tests need no window.

#include <QColor>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "i18n/TextTabellen.h"
#include "model/Vergleich.h"

class TStatistikText {
public:
  TStatistikText() = default;
  // trenner: the locale's thousands separator; the words come from the Strings table.
  TStatistikText(QString trenner, const TTextTabellen& tabellen);

  // Digits grouped in threes by the separator, "-" before negatives, then the given suffix.
  QString Zahl(std::int64_t wert, QStringView zusatz = {}) const;
  // A figure of the panel; money complete with its currency.
  QString Figur(std::int64_t wert, bool geld) const;
  // The change of reputation: a gain reads "+2", a loss "-1", no change "-".
  QString RufAenderung(std::int64_t wert) const;
  // Where a column's over-capacity lies; empty for none.
  QString UeberkapazitaetBei(TVergleich::Ueberkapazitaet bei) const;
  QString UmbauKosten(std::int32_t euro, std::int32_t stars) const;
  // Empty when the conversion costs no money.
  QString Amortisierung(std::int32_t euro, std::optional<std::int32_t> heimspiele) const;
  QString MindestEintritt(std::int32_t euro, int eintritt) const;
  // The total and its title turn red on a loss, else keep the window's text colour.
  static QColor GesamtFarbe(std::int64_t gesamt, const QColor& normal);

private:
  const QString& Wort(TStringNr nr) const { return Worte[nr]; }

  QString Trenner;
  std::array<QString, 15> Worte;  // the Strings table as the captions use it
  QString Waehrung;               // " " and the currency text, after every money figure
};
