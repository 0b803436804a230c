// The words of the statistics panel from a comparison, without a window: figures with the
// locale's separator and the currency, the signed reputation change, the over-capacity place,
// the conversion cost, the pay-back and break-even sentences and the colour of the total.

#include <gtest/gtest.h>

#include <QColor>
#include <cstdint>
#include <limits>

#include "i18n/TextTabellen.h"
#include "window/darstellung/StatistikText.h"

namespace {

// The default-constructed TTextTabellen supplies the words the expectations below spell out, such
// as "€", "Stars" and "Anreise". Only the separator varies between calls, and it falls back to the
// German dot.
TStatistikText Deutsch(const QString& trenner = QStringLiteral(".")) {
  return TStatistikText(trenner, TTextTabellen());
}

// The minus sign does not count as a digit: -999 stays whole, while -1000 is split into "-1.000".
// The separator is a string of any length, so two apostrophes go in unchanged and an empty one
// leaves the digits unbroken. The smallest 64-bit value is included because its magnitude,
// 9223372036854775808, has no positive counterpart in the type, so a plain negation would
// overflow.
TEST(StatistikText, ZahlenGruppiertMitDemTrennerDesGebietsschemas) {
  struct TFall {
    std::int64_t Wert;
    const char* Trenner;
    const char* Text;
  };
  // clang-format off
  const TFall faelle[] = {
      {0, ".", "0"},                  {999, ".", "999"},           {1000, ".", "1.000"},
      {-1000, ".", "-1.000"},         {-999, ".", "-999"},         {1234567, ",", "1,234,567"},
      {1234567, "\u00a0", "1\u00a0234\u00a0567"},                  {1234567, "", "1234567"},
      {1000, "''", "1''000"},
      {std::numeric_limits<std::int64_t>::min(), ".", "-9.223.372.036.854.775.808"},
      {std::numeric_limits<std::int64_t>::max(), ".", "9.223.372.036.854.775.807"},
  };
  // clang-format on
  for (const TFall& fall : faelle) {
    EXPECT_EQ(Deutsch(QString::fromUtf8(fall.Trenner)).Zahl(fall.Wert), QString::fromUtf8(fall.Text)) << fall.Wert;
  }
  // The suffix is appended exactly as given, so the space before the unit has to be part of it.
  EXPECT_EQ(Deutsch().Zahl(-1500, u" Stück"), QStringLiteral("-1.500 Stück"));
}

// The flag alone decides on the currency, and Figur puts the space before it; the same 7500 gives
// "7.500 €" or "7.500".
TEST(StatistikText, GeldTraegtDieWaehrungAndereZahlenNicht) {
  const TStatistikText text = Deutsch();
  EXPECT_EQ(text.Figur(7500, true), QStringLiteral("7.500 €"));
  EXPECT_EQ(text.Figur(-20, true), QStringLiteral("-20 €"));
  EXPECT_EQ(text.Figur(7500, false), QStringLiteral("7.500"));
}

// Zero is written as a dash, and a gain gets an explicit plus in front of the grouped digits.
TEST(StatistikText, RufaenderungMitVorzeichenOderStrich) {
  const TStatistikText text = Deutsch();
  EXPECT_EQ(text.RufAenderung(0), QStringLiteral("-"));
  EXPECT_EQ(text.RufAenderung(2), QStringLiteral("+2"));
  EXPECT_EQ(text.RufAenderung(-1), QStringLiteral("-1"));
  EXPECT_EQ(text.RufAenderung(1500), QStringLiteral("+1.500"));
}

TEST(StatistikText, UeberkapazitaetNenntIhrenOrt) {
  const TStatistikText text = Deutsch();
  EXPECT_EQ(text.UeberkapazitaetBei(TVergleich::Ueberkapazitaet::Keine), QString());
  EXPECT_EQ(text.UeberkapazitaetBei(TVergleich::Ueberkapazitaet::Anreise), QStringLiteral("Anreise"));
  EXPECT_EQ(text.UeberkapazitaetBei(TVergleich::Ueberkapazitaet::Stadion), QStringLiteral("Stadion"));
}

// An amount of zero is left out only when there are Stars to name: (0, 3) gives "3 Stars", but (0,
// 0) still gives "0 €".
TEST(StatistikText, UmbaukostenInGeldUndStars) {
  const TStatistikText text = Deutsch();
  EXPECT_EQ(text.UmbauKosten(0, 0), QStringLiteral("0 €"));
  EXPECT_EQ(text.UmbauKosten(1250000, 0), QStringLiteral("1.250.000 €"));
  EXPECT_EQ(text.UmbauKosten(1250000, 3), QStringLiteral("1.250.000 € + 3 Stars"));
  EXPECT_EQ(text.UmbauKosten(0, 3), QStringLiteral("3 Stars"));
}

// Without costs there is nothing to pay back, so the first sentence is empty; no match count means
// the costs are never covered. For the ticket price 50 is the last possible value and 51 stands
// for impossible. Costs of 0 switch the wording from "Kostendeckung" to "Mehreinnahmen".
TEST(StatistikText, SaetzeZuAmortisierungUndMindesteintritt) {
  const TStatistikText text = Deutsch();
  EXPECT_EQ(text.Amortisierung(0, 0), QString());
  EXPECT_EQ(text.Amortisierung(1000, 54), QStringLiteral("Kostendeckung nach 54 Ligaheimspielen."));
  EXPECT_EQ(text.Amortisierung(1000, std::nullopt), QStringLiteral("Keine Kostendeckung."));
  EXPECT_EQ(text.MindestEintritt(1000, 17), QStringLiteral("Kostendeckung ab 17 € Eintritt möglich."));
  EXPECT_EQ(text.MindestEintritt(0, 1), QStringLiteral("Mehreinnahmen ab 1 € Eintritt möglich."));
  EXPECT_EQ(text.MindestEintritt(1000, 50), QStringLiteral("Kostendeckung ab 50 € Eintritt möglich."));
  EXPECT_EQ(text.MindestEintritt(1000, 51), QStringLiteral("Kostendeckung nicht möglich."));
  EXPECT_EQ(text.MindestEintritt(0, 51), QStringLiteral("Mehreinnahmen nicht möglich."));
}

TEST(StatistikText, WorteKommenAusDerTabelle) {
  TTextTabellen tabellen;
  tabellen.Strings[sWaehrung] = "EUR";
  tabellen.Strings[sStars] = "stars";
  tabellen.Strings[sAnreise] = "Arrival";
  const TStatistikText text(QStringLiteral(","), tabellen);
  EXPECT_EQ(text.Figur(1000, true), QStringLiteral("1,000 EUR"));
  EXPECT_EQ(text.UmbauKosten(1000, 2), QStringLiteral("1,000 EUR + 2 stars"));
  EXPECT_EQ(text.UeberkapazitaetBei(TVergleich::Ueberkapazitaet::Anreise), QStringLiteral("Arrival"));
}

// Only a value below zero turns red; zero keeps the colour passed in.
TEST(StatistikText, GesamtWirdRotBeiVerlust) {
  const QColor normal(10, 20, 30);
  EXPECT_EQ(TStatistikText::GesamtFarbe(-1, normal), QColor(255, 0, 0));
  EXPECT_EQ(TStatistikText::GesamtFarbe(0, normal), normal);
  EXPECT_EQ(TStatistikText::GesamtFarbe(5, normal), normal);
}

}  // namespace
