/*
 * Turns statistics figures into display text from words copied once at construction, so later
 * calls need no table. Zahl does the digit grouping; Figur, RufAenderung and UmbauKosten build on
 * it, while the sentence builders join words with plain, ungrouped numbers.
 */
#include "StatistikText.h"

#include <algorithm>

#include "persistence/QText.h"

TStatistikText::TStatistikText(QString trenner, const TTextTabellen& tabellen) : Trenner(std::move(trenner)) {
  // Entry 0 is skipped and stays an empty string.
  for (std::size_t i = 1; i < Worte.size(); ++i) Worte[i] = Q(tabellen.Strings[i]);
  // Must follow the loop, since Wort reads the array it fills.
  Waehrung = QLatin1Char(' ') + Wort(sWaehrung);
}

// Built in one piece: the recalculation writes some forty of them.
QString TStatistikText::Zahl(std::int64_t wert, QStringView zusatz) const {
  std::array<char16_t, 20> ziffern{};  // least significant first
  // Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude does not fit a signed
  // 64-bit value.
  std::uint64_t rest = wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
  int anzahl = 0;
  // The test comes last so that 0 still yields one digit.
  do {
    ziffern[anzahl++] = static_cast<char16_t>(u'0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  // Must match exactly what is written below, as the buffer starts uninitialized. The division
  // comes first: 7 digits give 6 / 3 = 2 separators.
  const qsizetype laenge = (wert < 0 ? 1 : 0) + anzahl + (anzahl - 1) / 3 * Trenner.size() + zusatz.size();
  QString text(laenge, Qt::Uninitialized);
  QChar* ziel = text.data();
  if (wert < 0) *ziel++ = u'-';
  for (int i = anzahl - 1; i >= 0; --i) {
    *ziel++ = ziffern[i];
    // i digits are still to come: 1234567 gets separators after the 1 (i = 6) and the 4 (i = 3),
    // none at the end.
    if (i > 0 && i % 3 == 0) ziel = std::copy(Trenner.cbegin(), Trenner.cend(), ziel);
  }
  std::copy(zusatz.begin(), zusatz.end(), ziel);
  return text;
}

QString TStatistikText::Figur(std::int64_t wert, bool geld) const {
  return Zahl(wert, geld ? QStringView(Waehrung) : QStringView());
}

QString TStatistikText::RufAenderung(std::int64_t wert) const {
  // A loss needs no extra sign because Zahl writes the minus.
  return wert == 0 ? QStringLiteral("-") : wert > 0 ? QLatin1Char('+') + Zahl(wert) : Zahl(wert);
}

QString TStatistikText::UeberkapazitaetBei(TVergleich::Ueberkapazitaet bei) const {
  if (bei == TVergleich::Ueberkapazitaet::Keine) return QString();
  return Wort(bei == TVergleich::Ueberkapazitaet::Anreise ? sAnreise : sStadion);
}

// Stars alone replace a zero money part; with neither, the zero amount remains.
QString TStatistikText::UmbauKosten(std::int32_t euro, std::int32_t stars) const {
  QString text = Zahl(euro) + Waehrung;
  if (stars > 0) {
    const QString teil = QString::number(stars) + QLatin1Char(' ') + Wort(sStars);
    text = euro > 0 ? text + QStringLiteral(" + ") + teil : teil;
  }
  return text;
}

QString TStatistikText::Amortisierung(std::int32_t euro, std::optional<std::int32_t> heimspiele) const {
  if (euro <= 0) return QString();
  return heimspiele ? Wort(sKostendeckungNach) + QLatin1Char(' ') + QString::number(*heimspiele) + QLatin1Char(' ') +
                          Wort(sLigaheimspielen) + QLatin1Char('.')
                    : Wort(sKeineKostendeckung) + QLatin1Char('.');
}

QString TStatistikText::MindestEintritt(std::int32_t euro, int eintritt) const {
  QString text = Wort(euro > 0 ? sKostendeckung : sMehreinnahmen);
  // An entry price of 50 is still named; from 51 on the text says it is not possible.
  if (eintritt <= 50) {
    text += QLatin1Char(' ') + Wort(sAb) + QLatin1Char(' ') + QString::number(eintritt) + QLatin1Char(' ') +
            Wort(sWaehrung) + QLatin1Char(' ') + Wort(sEintrittMoeglich) + QLatin1Char('.');
  } else {
    text += QLatin1Char(' ') + Wort(sNichtMoeglich) + QLatin1Char('.');
  }
  return text;
}

QColor TStatistikText::GesamtFarbe(std::int64_t gesamt, const QColor& normal) {
  return gesamt < 0 ? QColor(255, 0, 0) : normal;
}
