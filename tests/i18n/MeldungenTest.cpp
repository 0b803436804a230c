// The message table: placeholders filled in one pass, replaced texts, and the reset to German.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/Meldungen.h"

namespace {

// Both tests overwrite entries through free functions, so a changed text outlives the test that
// set it. TearDown runs after each test, even one with failed expectations, and hands the next one
// the German texts.
class Meldungen : public ::testing::Test {
protected:
  void TearDown() override { MeldungenZuruecksetzen(); }
};

}  // namespace

TEST_F(Meldungen, PlatzhalterWerdenInEinemDurchgangErsetzt) {
  struct TFall {
    const char* Name;
    std::string Vorlage;
    std::vector<std::string> Werte;
    std::string Erwartet;
  };
  // One pass means that inserted text is not searched again: "%1 und %2" with the values "%2" and
  // "x" gives "%2 und x", where a second pass would give "x und x".
  const std::vector<TFall> faelle = {
      {"beide", "Datei %1: %2", {"a.ini", "voll"}, "Datei a.ini: voll"},
      {"umgekehrte Reihenfolge", "%2 <- %1", {"a", "b"}, "b <- a"},
      {"Wert mit Platzhalter bleibt", "%1 und %2", {"%2", "x"}, "%2 und x"},
      {"fehlender Wert laesst den Platzhalter", "%1 und %2", {"a"}, "a und %2"},
      {"unbekannte Platzhalter bleiben", "%3 %0 %a 100%", {"a", "b"}, "%3 %0 %a 100%"},
      {"zweimal derselbe", "%1%1", {"ab"}, "abab"},
      {"ohne Platzhalter", "Schreibfehler", {"a"}, "Schreibfehler"},
      {"leer", "", {"a"}, ""},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    SetzeMeldung(mSchreibfehler, f.Vorlage);
    // A braced list has its length fixed at compile time, hence one call per size. A row with a
    // size other than 1 or 2 runs without values.
    const std::string ergebnis = f.Werte.size() == 1   ? Meldung(mSchreibfehler, {f.Werte[0]})
                                 : f.Werte.size() == 2 ? Meldung(mSchreibfehler, {f.Werte[0], f.Werte[1]})
                                                       : Meldung(mSchreibfehler);
    EXPECT_EQ(ergebnis, f.Erwartet);
  }
}

TEST_F(Meldungen, ZuruecksetzenGibtJedemEintragSeinenDeutschenText) {
  for (unsigned nr = 1; nr <= MeldungAnzahl; ++nr) SetzeMeldung(static_cast<TMeldungNr>(nr), "x");
  MeldungenZuruecksetzen();
  for (unsigned nr = 1; nr <= MeldungAnzahl; ++nr) {
    EXPECT_EQ(Meldung(static_cast<TMeldungNr>(nr)), MeldungVorgaben[nr]) << nr;
    EXPECT_FALSE(MeldungVorgaben[nr].empty()) << nr;
  }
  // The loop compares with the table of defaults itself; this literal pins one text independently,
  // along with its filled placeholder.
  EXPECT_EQ(Meldung(mZuGross, {"64"}), "die Datei ist zu groß (mehr als 64 MiB)");
}
