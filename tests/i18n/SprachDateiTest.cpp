// The reading rules of lang.txt, on already decoded UTF-8 text.
#include "i18n/SprachDatei.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Repeats a whole piece of text, because the counting constructor of std::string repeats a single
// char and "ä" or "€" take several bytes in UTF-8. Mal(3000, "ä") is 3000 characters but 6000
// bytes.
std::string Mal(std::size_t n, std::string_view teil) {
  std::string s;
  s.reserve(n * teil.size());
  for (std::size_t i = 0; i < n; ++i) s += teil;
  return s;
}

// One lookup and its result. An empty string and nullopt are different expectations: "1=" is
// present with an empty value, while a key that was not read is missing.
struct TAbfrage {
  std::string Sektion;
  std::string Schluessel;
  std::optional<std::string> Erwartet;  // nullopt: missing
};

// One file text with the lookups made on it. Name also becomes part of the GoogleTest test name,
// so it must be unique and consist of ASCII letters, digits and underscores.
struct TFall {
  std::string Name;
  // May contain NUL bytes. Such rows use literals with the s suffix, because building a string
  // from a plain char pointer stops at the first NUL. An octal escape takes at most three digits,
  // so "\0002" is a NUL followed by the digit 2.
  std::string Datei;
  std::vector<TAbfrage> Abfragen;
};

// GoogleTest finds this overload through the namespace of TFall and prints a failing parameter by
// name. Without it the fallback would dump the raw bytes of the object.
void PrintTo(const TFall& fall, std::ostream* os) { *os << fall.Name; }

// Keeps failure messages readable for the rows with very long values: 2047 times 'x' is shown as
// its first 30 bytes and "(2047 bytes)". Sizes here are bytes, not characters.
std::string Kurz(const std::optional<std::string>& s) {
  if (!s) return "<missing>";
  if (s->size() <= 60) return '"' + *s + '"';
  return '"' + s->substr(0, 30) + "…\" (" + std::to_string(s->size()) + " bytes)";
}

// A value far beyond the length limit; the row using it also checks that the key on the following
// line is still found.
const std::string Mib(1024 * 1024, 'x');

// The rows together fix the order of steps for a value: outer blanks go first, then one pair of
// equal quotes, then the cut to 2047 characters. So `11=  "  innen  "  ` keeps its inner blanks,
// `""doppelt""` keeps one pair, and 2047 characters inside quotes survive whole. A lone quote is
// no pair and stays. Names compare without regard to ASCII case, but by letters and not by bit:
// '^' and '~' differ by 0x20 just as 'A' and 'a' do, yet "X^[]" must not find the section "x~{}".
std::vector<TFall> Faelle() {
  // The limit of 2047 counts characters, not bytes. With 2046 times 'a' followed by "€b", the € is
  // character 2047 and stays, the b is dropped, and the result has 2049 bytes; a cut after byte
  // 2047 would leave a third of the €. For the same reason 2047 emoji of four bytes each remain
  // complete.
  return {
      {"LeereDatei",
       "",
       {{"Strings", "1", std::nullopt}, {"Information", "Language", std::nullopt}, {"", "", std::nullopt}}},
      {"NurLeerzeilen", "\n\r\n  \t \n\r\r\n\t", {{"Strings", "1", std::nullopt}, {"", "", std::nullopt}}},
      {"GrossKleinSchreibung",
       "[STRINGS]\n13=Produkt\n[information]\nLANGUAGE=English\n[Stadium]\nÄ=gross\n",
       {{"Strings", "13", "Produkt"},
        {"strings", "13", "Produkt"},
        {"STRINGS", "13", "Produkt"},
        {"Information", "Language", "English"},
        {"INFORMATION", "language", "English"},
        {"iNfOrMaTiOn", "LaNgUaGe", "English"},
        {"Stadium", "Ä", "gross"},
        {"Stadium", "ä", std::nullopt},  // only ASCII letters fold
        {"Strings", "Language", std::nullopt},
        {"Information", "13", std::nullopt}}},
      {"NurAsciiBuchstabenFalten",  // '{' '|' '}' '~' are 0x20 above '[' '\\' ']' '^' but no letters
       "[x~{}]\na|b=1\n@=2\n`=3\n",
       {{"X~{}", "A|B", "1"},
        {"X^[]", "a|b", std::nullopt},
        {"x~{}", "A\\B", std::nullopt},
        {"x~{}", "@", "2"},
        {"x~{}", "`", "3"}}},
      {"Anfuehrungszeichen",
       "[Settings]\n"
       "1=\"Neu laden\"\n"
       "2='Neu laden'\n"
       "3=\"gemischt'\n"
       "4='gemischt\"\n"
       "5=\"\n"
       "6='\n"
       "7=a\"b\"c\n"
       "8=\"a\" b\n"
       "9=\"\"\n"
       "10=''\n"
       "11=  \"  innen  \"  \n"
       "12=\"\"doppelt\"\"\n"
       "13=\"nur vorne\n"
       "14=nur hinten\"\n"
       "15=\"a\"b\"\n"
       "16='\"'\n",
       {{"Settings", "1", "Neu laden"},
        {"Settings", "2", "Neu laden"},
        {"Settings", "3", "\"gemischt'"},
        {"Settings", "4", "'gemischt\""},
        {"Settings", "5", "\""},
        {"Settings", "6", "'"},
        {"Settings", "7", "a\"b\"c"},
        {"Settings", "8", "\"a\" b"},
        {"Settings", "9", ""},
        {"Settings", "10", ""},
        {"Settings", "11", "  innen  "},
        {"Settings", "12", "\"doppelt\""},
        {"Settings", "13", "\"nur vorne"},
        {"Settings", "14", "nur hinten\""},
        {"Settings", "15", "a\"b"},
        {"Settings", "16", "\""}}},
      {"LeerzeichenUmWertUndSchluessel",
       "  [ Strings ]  \n"
       "1=   Wert mit Blanks \t \n"
       "2=\tx\t\n"
       "  3  =  y  \n"
       "\t4\t=\tz\n"
       "5=innen  bleiben   Blanks\n"
       "6 = a = b \n",
       {{"Strings", "1", "Wert mit Blanks"},
        {"Strings", "2", "x"},
        {"Strings", "3", "y"},
        {"Strings", "4", "z"},
        {"Strings", "5", "innen  bleiben   Blanks"},
        {"Strings", "6", "a = b"},
        {" Strings ", "1", std::nullopt},
        {"Strings", " 3", std::nullopt}}},
      {"LeererWertIstVorhanden",
       "[Groups]\n1=\n2=   \n3=\t\n",
       {{"Groups", "1", ""}, {"Groups", "2", ""}, {"Groups", "3", ""}, {"Groups", "4", std::nullopt}}},
      {"ErstesVorkommenZaehlt",
       "[Strings]\n1=erst\n1=zweit\nSTRINGS=x\n2=b\n2=c\n[Stadium]\n1=a\n[strings]\n1=dritt\n3=d\n[Stadium]\n1=spaet\n",
       {{"Strings", "1", "erst"}, {"Strings", "2", "b"}, {"Stadium", "1", "a"}, {"Strings", "3", std::nullopt}}},
      // Only the first section of a name is read, even when it has no keys; a later one is skipped
      // up to the next new section.
      {"NurDieErsteSektionEinesNamens",
       "[Strings]\n1=erst\n[Stadium]\n1=a\n[strings]\n1=zweit\n2=nur spaeter\n[Groups]\n[Labels]\n1=x\n"
       "[GROUPS]\n1=nur in der zweiten\n[ Stadium ]x\n2=b\n[Settings]\n1=danach\n[Settings]\n",
       {{"Strings", "1", "erst"},
        {"Strings", "2", std::nullopt},
        {"Stadium", "1", "a"},
        {"Stadium", "2", std::nullopt},
        {"Groups", "1", std::nullopt},
        {"Labels", "1", "x"},
        {"Settings", "1", "danach"}}},
      {"ErstesVorkommenAuchWennLeer", "[Strings]\n1=\n1=spaeter\n", {{"Strings", "1", ""}}},
      {"Kommentare",
       "; [Strings]\n;1=vorher\n[Strings]\n;1=x\n  ; 2=y\n\t;3=y\n4=z ; kein Kommentar\n5=;auch kein Kommentar\n",
       {{"Strings", "1", std::nullopt},
        {"Strings", "2", std::nullopt},
        {"Strings", "3", std::nullopt},
        {";1", "", std::nullopt},
        {"Strings", ";1", std::nullopt},
        {"Strings", "4", "z ; kein Kommentar"},
        {"Strings", "5", ";auch kein Kommentar"}}},
      {"ZeilenAusserhalbUndOhneGleich",
       "1=vor jeder Sektion\nLanguage=x\n[Strings]\nohne Gleichheitszeichen\n2=y\n",
       {{"Strings", "1", std::nullopt},
        {"", "1", std::nullopt},
        {"", "Language", std::nullopt},
        {"Information", "Language", std::nullopt},
        {"Strings", "ohne Gleichheitszeichen", std::nullopt},
        {"Strings", "2", "y"}}},
      {"SektionskopfMitRest",
       "[Strings] ; Kommentar nach dem Kopf\n1=a\n[]\n1=leer\n[Stadium]x]\n1=b\n",
       {{"Strings", "1", "a"}, {"", "1", "leer"}, {"Stadium", "1", "b"}, {"Stadium]x", "1", std::nullopt}}},
      // The name runs from the '[' to the first ']', or to the end of the line when there is none.
      {"SektionskopfBisZurErstenKlammer",
       "[Strings]x]y\n1=a\n[Stadium\n1=b\n  [ Groups ] ]\n1=c\n\t[Bank]]\n1=d\n[Deco;]=x\n1=e\n"
       "[Labels\n2=f\n[3=g\n[\n4=h\n",
       {{"Strings", "1", "a"},
        {"Strings]x", "1", std::nullopt},
        {"Stadium", "1", "b"},
        {"Groups", "1", "c"},
        {"Bank", "1", "d"},
        {"Deco;", "1", "e"},
        {"Deco;", "", std::nullopt},
        {"Labels", "2", "f"},
        {"Labels", "[3", std::nullopt},  // a line beginning with '[' is always a header
        {"Labels", "3", std::nullopt},
        {"3=g", "4", std::nullopt},
        {"", "4", "h"}}},
      // Vertical tab (0B) counts as a blank like space and tab; other control characters do not.
      // clang-format off
      {"VertikalerTabulatorIstLeerzeichen",
       "\v[\vStrings\v]\n\v1\v=\vWert\v \t\n2=\"\vinnen\v\"\n3=\v\n\v;4=Kommentar\n5=a\vb\n6=\x0C" "x\x0C\n",
       {{"Strings", "1", "Wert"},
        {"Strings", "2", "\vinnen\v"},
        {"Strings", "3", ""},
        {"Strings", "4", std::nullopt},
        {"Strings", "\v;4", std::nullopt},
        {"Strings", "5", "a\vb"},
        {"Strings", "6", "\x0C" "x\x0C"},
        {"\vStrings\v", "1", std::nullopt}}},
      // clang-format on
      {"FehlendIstFehlend",
       "[Bank]\n0=null\n10=zehn\n11=elf\n01=eins mit Null\n",
       {{"Bank", "0", "null"},
        {"Bank", "10", "zehn"},
        {"Bank", "11", "elf"},
        {"Bank", "1", std::nullopt},
        {"Bank", "12", std::nullopt},
        {"Bank", "01", "eins mit Null"},
        {"Stand", "0", std::nullopt},
        {"Stand", "1", std::nullopt}}},
      {"Kuerzung2047ZeichenAscii",
       "[S]\n1=" + std::string(3000, 'a') + "\n2=" + std::string(2047, 'b') + "\n3=" + std::string(2048, 'c') +
           "\n4=\"" + std::string(2047, 'd') + "\"\n5=" + std::string(2047, 'e') + "   \n",
       {{"S", "1", std::string(2047, 'a')},
        {"S", "2", std::string(2047, 'b')},
        {"S", "3", std::string(2047, 'c')},
        {"S", "4", std::string(2047, 'd')},  // quotes go first, then the limit
        {"S", "5", std::string(2047, 'e')}}},
      {"Kuerzung2047ZeichenMehrbyte",
       "[S]\n1=" + Mal(3000, "ä") + "\n2=" + std::string(2046, 'a') + "€b\n3=" + Mal(3000, "😀") +
           "\n4=" + Mal(2047, "€") + "\n",
       {{"S", "1", Mal(2047, "ä")},
        {"S", "2", std::string(2046, 'a') + "€"},
        {"S", "3", Mal(2047, "😀")},
        {"S", "4", Mal(2047, "€")}}},
      {"ZeilenendeNurCR",
       "[Strings]\r1=a\r2=b\r\r[Stadium]\r1=c",
       {{"Strings", "1", "a"}, {"Strings", "2", "b"}, {"Stadium", "1", "c"}}},
      {"ZeilenendeCRLFundGemischt",
       "[Strings]\r\n1=a\r\n2=b\n3=c\r4=d\n\r5=e",
       {{"Strings", "1", "a"},
        {"Strings", "2", "b"},
        {"Strings", "3", "c"},
        {"Strings", "4", "d"},
        {"Strings", "5", "e"}}},
      {"WertVon1MiB",
       "[Strings]\n1=" + Mib + "\n2=danach\n3=\"" + Mib + "\"\n",
       {{"Strings", "1", std::string(2047, 'x')},
        {"Strings", "2", "danach"},
        {"Strings", "3", std::string(2047, 'x')}}},
      // clang-format off
      {"NulBytes",
       "[Str\0ings]\n1=a\0b\n\0=nul\n1\0=eins nul\n[Strings]\n\0002=x\n3=\0\n4=\"\0\"\n"s,
       {{"Str\0ings"s, "1", "a\0b"s},
        {"Str\0ings"s, "\0"s, "nul"},
        {"Str\0ings"s, "1\0"s, "eins nul"},
        {"Str", "1", std::nullopt},
        {"Strings", "1", std::nullopt},
        {"Strings", "2", std::nullopt},
        {"Strings", "\0" "2"s, "x"},
        {"Strings", "3", "\0"s},
        {"Strings", "4", "\0"s}}},
      // clang-format on
      {"NulBytesInLangemWert", "[S]\n1=" + std::string(5000, '\0') + "\n", {{"S", "1", std::string(2047, '\0')}}},
  };
}

class SprachDateiLesen : public testing::TestWithParam<TFall> {};

// Each query goes through both Wert and Lies on one const object, so the two cannot drift apart
// and no lookup depends on an earlier one.
TEST_P(SprachDateiLesen, Abfragen) {
  const TFall& fall = GetParam();
  const TSprachDatei datei = TSprachDatei::Lesen(fall.Datei);
  for (const TAbfrage& a : fall.Abfragen) {
    const std::optional<std::string> wert = datei.Wert(a.Sektion, a.Schluessel);
    // Compares the optionals themselves, so a missing key does not pass for an empty value.
    EXPECT_EQ(wert, a.Erwartet) << "[" << a.Sektion << "] " << a.Schluessel << ": got " << Kurz(wert) << ", expected "
                                << Kurz(a.Erwartet);
    // Lies gives the value when present and the default otherwise.
    EXPECT_EQ(datei.Lies(a.Sektion, a.Schluessel, "<vorgabe>"), a.Erwartet.value_or("<vorgabe>"));
  }
}

// The lambda replaces the default numbering by the row's name, so a single row can be selected
// with a filter, as in Faelle/SprachDateiLesen.Abfragen/Kommentare.
INSTANTIATE_TEST_SUITE_P(Faelle, SprachDateiLesen, testing::ValuesIn(Faelle()),
                         [](const testing::TestParamInfo<TFall>& info) { return info.param.Name; });

// An object that never went through Lesen must be usable too: each lookup misses and Lies falls
// back to the default.
TEST(SprachDatei, VorgabeObjektIstLeer) {
  const TSprachDatei datei;
  EXPECT_EQ(datei.Wert("Strings", "1"), std::nullopt);
  EXPECT_EQ(datei.Lies("Information", "Language", "Deutsch"), "Deutsch");
}

// The default stands in for a missing key, not for an empty text: "8=" gives "" although a default
// is passed, while key 7 is not in the file and gets "Statistik".
TEST(SprachDatei, LiesMitLeeremWertErsetztVorgabe) {
  const TSprachDatei datei = TSprachDatei::Lesen("[Groups]\n8=\n");
  EXPECT_EQ(datei.Lies("Groups", "8", "Gewählte Tribüne"), "");
  EXPECT_EQ(datei.Lies("Groups", "7", "Statistik"), "Statistik");
}

// The byte 80 continues a character but cannot begin one. A limit that counted just the beginnings
// of characters would count none here and let all 100000 bytes through.
TEST(SprachDatei, UngueltigesUtf8WirdBegrenzt) {
  // Only invalid UTF-8 has runs of continuation bytes; they are bounded, never unlimited.
  const TSprachDatei datei = TSprachDatei::Lesen("[S]\n1=" + std::string(100000, '\x80') + "\n");
  // The value is dereferenced below, hence ASSERT and not EXPECT for its presence.
  const std::optional<std::string> wert = datei.Wert("S", "1");
  ASSERT_TRUE(wert.has_value());
  EXPECT_GE(wert->size(), 2047u);
  // A UTF-8 character has one to four bytes, so 2047 characters span between 2047 and 8188 bytes.
  // The test leaves the exact length within that range open.
  EXPECT_LE(wert->size(), 4u * 2047u);
}

TEST(SprachDatei, EinTypischerSprachdateiAusschnitt) {
  const std::string text =
      "\xEF\xBB\xBF"  // a BOM the caller did not strip is part of the first line: no harm done
      "\r\n[Information]\r\nLanguage=English\r\n\r\n[Stadium]\r\n4=East Stand\r\n"
      "[Strings]\r\n11=$\r\n13=Kavento EN\r\n[Settings]\r\n1=\"Reload\"\r\n";
  // The BOM is followed by a line end and so forms a line of its own, without '[' or '=' and ahead
  // of the first section; it therefore yields neither a section nor a key.
  const TSprachDatei datei = TSprachDatei::Lesen(text);
  EXPECT_EQ(datei.Lies("Information", "Language", "Deutsch"), "English");
  EXPECT_EQ(datei.Lies("Stadium", "4", "Ost-Tribüne"), "East Stand");
  // Key 5 is absent although its section exists, so this lookup returns the German default among
  // the translated ones.
  EXPECT_EQ(datei.Lies("Stadium", "5", "Süd-Ost-Kurve"), "Süd-Ost-Kurve");
  EXPECT_EQ(datei.Lies("Strings", "11", "€"), "$");
  EXPECT_EQ(datei.Lies("Strings", "13", "Kavento"), "Kavento EN");
  EXPECT_EQ(datei.Lies("Settings", "1", "Neu laden"), "Reload");
}

// Large files of the kinds that make a careless reader huge: one key repeated (a 50 MiB file),
// many distinct keys, many sections. Lookups stay exact; speed is a matter for the benchmarks.

TEST(SprachDateiGross, EinSchluessel50MiBLang) {
  std::string text = "[Strings]\n";
  // The loop stops at the first size of 50 MiB or more. A line has 28 bytes, so it overshoots by
  // at most 27, and the final line adds 7; the 64 spare bytes cover both without a reallocation.
  text.reserve(50u * 1024u * 1024u + 64u);
  while (text.size() < 50u * 1024u * 1024u) text += "1=immer derselbe Schluessel\n";
  // Stands behind nearly 1.9 million repetitions of key 1, so finding it shows that the reader
  // gets to the end of the file.
  text += "2=ende\n";
  const TSprachDatei datei = TSprachDatei::Lesen(text);
  EXPECT_EQ(datei.Wert("Strings", "1"), "immer derselbe Schluessel");
  EXPECT_EQ(datei.Wert("strings", "2"), "ende");
  EXPECT_EQ(datei.Wert("Strings", "3"), std::nullopt);
}

TEST(SprachDateiGross, VieleVerschiedeneSchluessel) {
  std::string text = "[Deco]\n";
  std::size_t n = 0;
  while (text.size() < 16u * 1024u * 1024u) {
    ++n;
    // The value repeats the number of its key, so a lookup that lands on a neighbouring entry
    // shows up as a wrong text.
    text += std::to_string(n) + "=v" + std::to_string(n) + "\n";
  }
  // A late duplicate of the very first key. The first occurrence must win even with all the other
  // keys in between, so "v1" is expected below.
  text += "1=spaet\n";
  const TSprachDatei datei = TSprachDatei::Lesen(text);
  EXPECT_EQ(datei.Wert("Deco", "1"), "v1");
  EXPECT_EQ(datei.Wert("deco", std::to_string(n / 2)), "v" + std::to_string(n / 2));
  EXPECT_EQ(datei.Wert("Deco", std::to_string(n)), "v" + std::to_string(n));
  EXPECT_EQ(datei.Wert("Deco", std::to_string(n + 1)), std::nullopt);
  // Samples the keys 1, 998, 1995 and so on. ASSERT ends the test at the first wrong one, which
  // avoids a flood of identical failures.
  for (std::size_t k = 1; k <= n; k += 997) ASSERT_EQ(datei.Wert("Deco", std::to_string(k)), "v" + std::to_string(k));
}

TEST(SprachDateiGross, VieleSektionen) {
  std::string text;
  std::size_t n = 0;
  while (text.size() < 16u * 1024u * 1024u) {
    ++n;
    text += "[s" + std::to_string(n) + "]\n";
    // Just the even sections get a key, so the file alternates between sections with and without
    // content; the odd ones must not pick up the key of a neighbour.
    if (n % 2 == 0) text += "k=w" + std::to_string(n) + "\n";
  }
  // The first two headers repeat known sections in other case, so their keys must be skipped. The
  // new name after them must end the skipping, or "am Ende" would be lost.
  text += "[S2]\nk=spaet\n[S1]\nk=nie\n[neu]\nk=am Ende\n";
  const TSprachDatei datei = TSprachDatei::Lesen(text);
  EXPECT_EQ(datei.Wert("S2", "K"), "w2");
  EXPECT_EQ(datei.Wert("s1", "k"), std::nullopt);  // the first [s1] has no keys, and only it is read
  EXPECT_EQ(datei.Wert("s3", "k"), std::nullopt);
  EXPECT_EQ(datei.Wert("Neu", "k"), "am Ende");
  // The largest even number up to n, which is the last generated section that has a key: n = 7
  // gives 6, n = 8 gives 8.
  const std::size_t m = n - n % 2;
  EXPECT_EQ(datei.Wert("s" + std::to_string(m), "k"), "w" + std::to_string(m));
}

}  // namespace
