// The built-in text tables.
#include "i18n/TextTabellen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Index 0 is an empty entry, so positions count from 1. Positions 1 to 8 go clockwise from the
// north-west corner, and 9 is the turf.
TEST(TextTabellen, StadiumVorgaben) {
  const TTextTabellen t;
  EXPECT_EQ(t.Stadium[0], "");
  EXPECT_EQ(t.Stadium[1], "Nord-West-Kurve");
  EXPECT_EQ(t.Stadium[2], "Nord-Trib\xC3\xBCne");  // UTF-8 ü
  // The same entry again, now as a plain literal: it equals the escaped bytes above just when the
  // compiler turns this source text into UTF-8.
  EXPECT_EQ(t.Stadium[2], "Nord-Tribüne");
  EXPECT_EQ(t.Stadium[3], "Nord-Ost-Kurve");
  EXPECT_EQ(t.Stadium[4], "Ost-Tribüne");
  EXPECT_EQ(t.Stadium[5], "Süd-Ost-Kurve");
  EXPECT_EQ(t.Stadium[6], "Süd-Tribüne");
  EXPECT_EQ(t.Stadium[7], "Süd-West-Kurve");
  EXPECT_EQ(t.Stadium[8], "West-Tribüne");
  EXPECT_EQ(t.Stadium[9], "Rasen");
}

// Some entries are read by enumerator and also by index. This ties the names to positions:
// sWaehrung must give the text of index 11, sProduktname that of index 13.
TEST(TextTabellen, StringsVorgaben) {
  const TTextTabellen t;
  EXPECT_EQ(t.Strings[0], "");
  EXPECT_EQ(t.String(sAnreise), "Anreise");
  EXPECT_EQ(t.String(sStadion), "Stadion");
  EXPECT_EQ(t.String(sKostendeckungNach), "Kostendeckung nach");
  EXPECT_EQ(t.String(sLigaheimspielen), "Ligaheimspielen");
  EXPECT_EQ(t.String(sKeineKostendeckung), "Keine Kostendeckung");
  EXPECT_EQ(t.String(sKostendeckung), "Kostendeckung");
  EXPECT_EQ(t.String(sMehreinnahmen), "Mehreinnahmen");
  EXPECT_EQ(t.String(sAb), "ab");
  EXPECT_EQ(t.String(sEintrittMoeglich), "Eintritt möglich");
  EXPECT_EQ(t.String(sNichtMoeglich), "nicht möglich");
  EXPECT_EQ(t.String(sWaehrung), "\xE2\x82\xAC");  // UTF-8 €
  EXPECT_EQ(t.Strings[11], "€");
  EXPECT_EQ(t.String(sStars), "Stars");
  EXPECT_EQ(t.Strings[13], "Kavento");
  EXPECT_EQ(t.String(sProduktname), "Kavento");
  EXPECT_EQ(t.String(sVersion), "Version");
  // Starts at 1 because entry 0 is empty by design.
  for (std::size_t i = 1; i < t.Strings.size(); ++i) EXPECT_FALSE(t.Strings[i].empty()) << i;
}

// The second object is created after the first was changed, so defaults shared between objects
// would show the English text here.
TEST(TextTabellen, TabellenSindUnabhaengig) {
  TTextTabellen a;
  a.Stadium[4] = "East Stand";
  a.Strings[13] = "Other";
  const TTextTabellen b;
  EXPECT_EQ(b.Stadium[4], "Ost-Tribüne");
  EXPECT_EQ(b.Strings[13], "Kavento");
  EXPECT_EQ(TribuenenSchluessel[4], "Ost-Tribüne");  // a language never changes the keys
}

TEST(TextTabellen, TribuenenSchluesselGleichStadiumVorgaben) {
  const TTextTabellen t;
  // The loop indexes both arrays with one counter, so different sizes must end the test first.
  ASSERT_EQ(TribuenenSchluessel.size(), t.Stadium.size());
  for (std::size_t i = 0; i < t.Stadium.size(); ++i) EXPECT_EQ(TribuenenSchluessel[i], t.Stadium[i]) << i;
  EXPECT_EQ(TribuenenSchluessel[0], "");
  // A set drops duplicates, so nine elements mean that the keys 1 to 9 all differ. The empty entry
  // 0 is left out.
  const std::set<std::string_view> verschieden(TribuenenSchluessel.begin() + 1, TribuenenSchluessel.end());
  EXPECT_EQ(verschieden.size(), 9u);
}

TEST(TextTabellen, StatistikNamen) {
  // clang-format off
  const std::array<std::string_view, 18> erwartet = {
      "Aktuell",          "Geplant",          "Aenderung",            "StadionKapazitaet",
      "AnreiseKapazitaet", "GastronomieKapazitaet", "UnterhaltStadion", "UnterhaltAnreise",
      "UnterhaltGastronomie", "Reputation",   "TicketEinnahmen",      "GastronomieEinnahmen",
      "UeberkapazitaetVon", "UeberkapazitaetBei", "UmbauKosten",      "Ausgaben",
      "Einnahmen",        "Gesamt"};
  // clang-format on
  EXPECT_EQ(StatistikNamen, erwartet);
  // The first three names also exist as constants of their own; both spellings must stay equal.
  EXPECT_EQ(StatistikNamen[0], Aktuell);
  EXPECT_EQ(StatistikNamen[1], Geplant);
  EXPECT_EQ(StatistikNamen[2], Aenderung);
}

// The test name counts from 1; in indices these are 3 to 11, hence the offset 3. The checks of the
// first and last name also pin the length, which the loop takes from the list itself.
TEST(TextTabellen, VergleichsNamenSindStatistikNamen4Bis12) {
  for (std::size_t i = 0; i < VergleichsNamen.size(); ++i) EXPECT_EQ(VergleichsNamen[i], StatistikNamen[3 + i]) << i;
  EXPECT_EQ(VergleichsNamen.front(), "StadionKapazitaet");
  EXPECT_EQ(VergleichsNamen.back(), "GastronomieEinnahmen");
}

TEST(TextTabellen, FesteNamenslisten) {
  EXPECT_EQ(StandSektion[0], "");
  for (std::size_t n = 1; n <= 9; ++n) {
    // Follows the stadium positions: the odd ones are corners and use "Bank", the even ones are
    // the straight stands and use "Stand", and 9 is the turf.
    const std::string_view erwartet = n == 9 ? "Turf" : (n % 2 == 1 ? "Bank" : "Stand");
    EXPECT_EQ(StandSektion[n], erwartet) << n;
  }
  EXPECT_EQ(EinzellistenSektion, (std::array<std::string_view, 3>{"Parking", "PubTrans", "Gastro"}));
  EXPECT_EQ(EinzellistenRolle, (std::array<std::string_view, 3>{"Parkplatz", "Nahverkehr", "Gastronomie"}));
  EXPECT_EQ(GruppenRolle, (std::array<std::string_view, 5>{"", "Anreise", "Stadion", "Dekoration", "Sonstiges"}));
  EXPECT_EQ(BeschriftungsRolle,
            (std::array<std::string_view, 5>{"Parkplatz", "Nahverkehr", "Gastronomie", "Eintritt", "Zuschauer"}));
  EXPECT_EQ(DekoSektion, "Deco");
  EXPECT_EQ(Versionsnummer, "9");
  EXPECT_EQ(Aktuell.size(), 7u);
  EXPECT_EQ(Geplant.size(), 7u);
}
