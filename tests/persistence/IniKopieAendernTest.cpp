// TIniKopie::Setzen and TIniKopie::Schreiben: how the copy is changed and written back, and that
// bytes of untouched keys survive.

#include "IniTestHilfen.h"
#include "persistence/IniKopie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testhilfe::B;
using testhilfe::Sichtbar;
using testhilfe::SichtbarWert;

namespace {

// The arguments of one call of Setzen, in its order. They are std::string because keys and values
// may contain NUL bytes.
struct TSetzen {
  std::string Sektion;
  std::string Schluessel;
  std::string Wert;
};

// One table row: the bytes to read, the changes in the order in which they are applied, and the
// bytes expected at the end.
struct TFall {
  const char* Name;
  std::string Datei;
  std::vector<TSetzen> Schritte;
  std::string Erwartet;  // Schreiben() after the steps
};

// Runs each row through reading, changing and writing. Reading the result and writing it once more
// must give the same bytes, so the output is already in its final form.
void Pruefe(const std::vector<TFall>& faelle) {
  for (const TFall& f : faelle) {
    // All rows share the same checks, so the name is what tells which one failed.
    SCOPED_TRACE(f.Name);
    TIniKopie kopie = TIniKopie::Lesen(f.Datei);
    for (const TSetzen& s : f.Schritte) {
      kopie.Setzen(s.Sektion, s.Schluessel, s.Wert);
      // What was written reads back at once.
      EXPECT_EQ(SichtbarWert(kopie.Wert(s.Sektion, s.Schluessel)), SichtbarWert(testhilfe::Vorhanden(s.Wert)));
    }
    const std::string geschrieben = kopie.Schreiben();
    EXPECT_EQ(Sichtbar(geschrieben), Sichtbar(f.Erwartet));
    // The written file reads as the same copy.
    EXPECT_EQ(Sichtbar(TIniKopie::Lesen(geschrieben).Schreiben()), Sichtbar(geschrieben));
  }
}

}  // namespace

// Names match regardless of case, including the Windows-1252 letters \xFC and \xDC. A replaced key
// takes the spelling of the call, PARKS turning into Parks, while the section header keeps its
// own. The literals are split after \xFC and \xDC because the following d or D is a hexadecimal
// digit and would be drawn into the escape.
TEST(IniKopieSetzen, Ersetzen) {
  // clang-format off
  Pruefe({
      {"an seiner Stelle ersetzt", "[S]\r\na=1\r\nb=2\r\n", {{"S", "a", "9"}}, "[S]\r\na=9\r\nb=2\r\n\r\n"},
      {"Schlüssel so geschrieben wie übergeben", "[Vorher]\r\nPARKS = 1\r\n", {{"vorher", "Parks", "2"}},
       "[Vorher]\r\nParks=2\r\n\r\n"},
      {"ü trifft Ü beim Ersetzen", "[S]\r\nS\xFC" "d=1\r\n", {{"S", "S\xDC" "D", "2"}}, "[S]\r\nS\xDC" "D=2\r\n\r\n"},
      {"leerer Wert", "[S]\r\na=1\r\n", {{"S", "a", ""}}, "[S]\r\na=\r\n\r\n"},
      {"zweimal ersetzt", "[S]\r\na=1\r\n", {{"S", "a", "2"}, {"S", "A", "3"}}, "[S]\r\nA=3\r\n\r\n"},
      {"Wert mit = und NUL", "[S]\r\na=1\r\n", {{"S", "a", B("x=\0y")}}, B("[S]\r\na=x=\0y\r\n\r\n")},
  });
  // clang-format on
}

// The last matching section is chosen first, then the last matching key inside it. A key found
// just in an earlier section is not changed: with a=1 in the first [S] and b=2 in the second,
// setting a adds a=X to the second.
TEST(IniKopieSetzen, LetztesVorkommenWirdGeaendert) {
  // clang-format off
  Pruefe({
      {"letzter Schlüssel", "[S]\r\na=1\r\nb=2\r\na=3\r\n", {{"S", "a", "X"}}, "[S]\r\na=1\r\nb=2\r\na=X\r\n\r\n"},
      {"letzte Sektion, letzter Schlüssel", "[S]\r\na=1\r\na=2\r\n[T]\r\n[s]\r\nA=3\r\na=4\r\nb=5\r\n",
       {{"S", "a", "X"}}, "[S]\r\na=1\r\na=2\r\n\r\n[T]\r\n\r\n[s]\r\nA=3\r\na=X\r\nb=5\r\n\r\n"},
      {"fehlt in der letzten Sektion: dort angehängt, frühere unberührt", "[S]\r\na=1\r\n[S]\r\nb=2\r\n",
       {{"S", "a", "X"}}, "[S]\r\na=1\r\n\r\n[S]\r\nb=2\r\na=X\r\n\r\n"},
  });
  // clang-format on
}

// A missing key goes to the end of its section, a missing section to the end of the file, spelled
// as in the call that creates it; VORHER then finds [Vorher]. Lines without '=' and a header
// without its closing bracket are kept as plain lines of the section above, so [abc does not stop
// a new [abc] from being added.
TEST(IniKopieSetzen, AnhaengenUndNeueSektion) {
  // clang-format off
  Pruefe({
      {"ans Ende der Sektion, vor der nächsten", "[S]\r\na=1\r\n[T]\r\nb=2\r\n", {{"S", "c", "3"}},
       "[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=2\r\n\r\n"},
      {"in leere Sektion", "[S]\r\n[T]\r\n", {{"s", "a", "1"}}, "[S]\r\na=1\r\n\r\n[T]\r\n\r\n"},
      {"Zeile ohne = zählt nicht als Schlüssel", "[S]\r\na\r\n", {{"S", "a", "1"}}, "[S]\r\na\r\na=1\r\n\r\n"},
      {"[abc zählt nicht als Sektion", "[S]\r\n[abc\r\n", {{"abc", "a", "1"}},
       "[S]\r\n[abc\r\n\r\n[abc]\r\na=1\r\n\r\n"},
      {"neue Sektion nach allen anderen", "[S]\r\na=1\r\n[T]\r\nb=2\r\n", {{"Neu", "x", "1"}},
       "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n\r\n[Neu]\r\nx=1\r\n\r\n"},
      {"neue Sektion in leerer Kopie", "", {{"Information", "Version", "9"}}, "[Information]\r\nVersion=9\r\n\r\n"},
      {"zweiter Schlüssel in die neue Sektion", "[S]\r\n",
       {{"Vorher", "Deko1", "1"}, {"VORHER", "Deko2", "0"}, {"Nachher", "Deko1", "0"}},
       "[S]\r\n\r\n[Vorher]\r\nDeko1=1\r\nDeko2=0\r\n\r\n[Nachher]\r\nDeko1=0\r\n\r\n"},
      {"derselbe neue Schlüssel zweimal: eine Zeile", "[S]\r\n", {{"S", "n", "1"}, {"S", "n", "2"}},
       "[S]\r\nn=2\r\n\r\n"},
  });
  // clang-format on
}

// Reading and writing without a change already normalises: comments, blank lines and everything
// before the first header go, blanks around '=' are removed, line ends become CRLF, and one blank
// line follows each section. A last line without a line end still counts.
TEST(IniKopieSchreiben, Format) {
  struct TFormat {
    const char* Name;
    std::string Datei;
    std::string Erwartet;
  };
  const std::vector<TFormat> faelle = {
      {"leere Kopie schreibt nichts", "; nur Kommentar\r\nvorweg=1\r\n", ""},
      {"leere Sektion: Kopfzeile und Leerzeile", "[A]", "[A]\r\n\r\n"},
      {"Leerzeile auch nach der letzten Sektion", "[A]\na=1\n[B]\nb=2", "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n\r\n"},
      {"eine Datei der alten Fassung",
       "; Kavento\r\n"
       "vorweg\r\n"
       "[Information]\r\n"
       "Version=7\r\n"
       "\r\n"
       "[Vorher]\r\n"
       "Parkplatz = 2\r\n"
       "Parks=2\r\n"
       "  ; aus\r\n"
       "\r\n"
       "[Einstellungen]\r\n"
       "Zuschauerzahl=3\r\n",
       "[Information]\r\n"
       "Version=7\r\n"
       "\r\n"
       "[Vorher]\r\n"
       "Parkplatz=2\r\n"
       "Parks=2\r\n"
       "\r\n"
       "[Einstellungen]\r\n"
       "Zuschauerzahl=3\r\n"
       "\r\n"},
  };
  for (const TFormat& f : faelle) {
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(Sichtbar(TIniKopie::Lesen(f.Datei).Schreiben()), Sichtbar(f.Erwartet));
  }
}

// Undefined Windows-1252 bytes and NUL bytes in keys that are not touched come back unchanged.
TEST(IniKopieSchreiben, BytesUnberuehrterSchluesselUeberleben) {
  // A std::string made from a plain literal would end at the first NUL, hence B.
  const std::string roh = B("\x81\x8D\x8F\x90\x9D|a\0b|\x80\xFF\x7F");
  const std::string datei = "[Vorher]\r\nroh=" + roh + "\r\n" + B("k\0k=\x9D\r\nParks=2\r\n");
  TIniKopie kopie = TIniKopie::Lesen(datei);
  // One change falls in the same section as the unusual bytes and one creates a new section, so
  // the copy is really altered before those bytes are checked.
  kopie.Setzen("Vorher", "Deko1", "1");
  kopie.Setzen("Information", "Version", "9");
  const std::string geschrieben = kopie.Schreiben();
  const std::string erwartet = "[Vorher]\r\nroh=" + roh + "\r\n" +
                               B("k\0k=\x9D\r\nParks=2\r\nDeko1=1\r\n\r\n[Information]\r\nVersion=9\r\n\r\n");
  EXPECT_EQ(Sichtbar(geschrieben), Sichtbar(erwartet));

  const TIniKopie wieder = TIniKopie::Lesen(geschrieben);
  EXPECT_EQ(SichtbarWert(wieder.Wert("Vorher", "roh")), SichtbarWert(testhilfe::Vorhanden(roh)));
  // K\0K finds k\0k: the comparison does not stop at the NUL and ignores case behind it as well.
  EXPECT_EQ(SichtbarWert(wieder.Wert("Vorher", B("K\0K"))), SichtbarWert(testhilfe::Vorhanden("\x9D")));
}

// Every byte other than CR and LF survives inside a value; a round trip keeps it.
TEST(IniKopieSchreiben, JedesByteImWertUeberlebt) {
  // The brackets give the value a visible byte at each end, so the removal of blanks around a
  // value cannot affect the bytes under test.
  std::string wert = "<";
  // The counter is wider than a byte; an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (unsigned b = 0; b < 256; ++b) {
    // '=', ';' and '[' are among the bytes, so just the first '=' of the line may separate key and
    // value.
    if (b != '\r' && b != '\n') wert.push_back(static_cast<char>(b));
  }
  wert += ">";
  const std::string datei = "[S]\r\nw=" + wert + "\r\n";
  const TIniKopie kopie = TIniKopie::Lesen(datei);
  EXPECT_EQ(SichtbarWert(kopie.Wert("S", "w")), SichtbarWert(testhilfe::Vorhanden(wert)));
  // The blank line after the section is the one addition to the input.
  EXPECT_EQ(Sichtbar(kopie.Schreiben()), Sichtbar(datei + "\r\n"));
  EXPECT_EQ(Sichtbar(TIniKopie::Lesen(kopie.Schreiben()).Schreiben()), Sichtbar(kopie.Schreiben()));
}

// Changes in one section move the sections behind it; every value is still found afterwards,
// also in sections that were looked up before anything moved.
TEST(IniKopieSetzen, AndereSektionenBleibenAuffindbar) {
  // [B] and [b] are the same section to the lookup, and the later one counts: b reads as 4, not 2.
  TIniKopie kopie = TIniKopie::Lesen("[A]\r\na=1\r\n[B]\r\nb=2\r\n[C]\r\nc=3\r\n[b]\r\nb=4\r\n");
  EXPECT_EQ(kopie.Wert("A", "a"), "1");
  EXPECT_EQ(kopie.Wert("B", "b"), "4");
  EXPECT_EQ(kopie.Wert("C", "c"), "3");
  // Asked for before it exists. After the section is created below, the same lookup must find it,
  // so the earlier miss must not stick.
  EXPECT_FALSE(kopie.Wert("D", "d"));
  kopie.Setzen("A", "a", "laenger");  // grows
  kopie.Setzen("A", "neu", "x");      // inserted before [B]
  kopie.Setzen("C", "c", "");         // shrinks
  kopie.Setzen("D", "d", "5");        // a new section at the end
  // Goes to [b], whose header stays as it is; the b=2 under [B] remains in the file.
  kopie.Setzen("B", "b", "6");        // in the last of the two
  kopie.Setzen("d", "e", "7");
  EXPECT_EQ(kopie.Wert("A", "a"), "laenger");
  EXPECT_EQ(kopie.Wert("A", "neu"), "x");
  EXPECT_EQ(kopie.Wert("B", "b"), "6");
  // An empty value is present and differs from a missing key, for which the result tests as false.
  EXPECT_EQ(kopie.Wert("C", "c"), "");
  EXPECT_EQ(kopie.Wert("D", "d"), "5");
  EXPECT_EQ(kopie.Wert("D", "e"), "7");
  EXPECT_EQ(Sichtbar(kopie.Schreiben()),
            Sichtbar("[A]\r\na=laenger\r\nneu=x\r\n\r\n[B]\r\nb=2\r\n\r\n[C]\r\nc=\r\n\r\n[b]\r\nb=6\r\n\r\n"
                     "[D]\r\nd=5\r\ne=7\r\n\r\n"));
}
