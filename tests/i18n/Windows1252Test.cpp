// Windows-1252 at the file boundary: decoding, encoding, upper-casing and text-file decoding.

#include "IniTestHilfen.h"
#include "i18n/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testhilfe::B;
using testhilfe::Sichtbar;

namespace {

// Pairs a code page byte with its UTF-8 form. A plain char pointer is enough because none of these
// sequences contains a NUL.
struct TByteFall {
  unsigned char Byte;
  const char* Utf8;  // the expected UTF-8 bytes of the character
};

// The range 80-9F of the code page, with the five undefined bytes as the C1 controls U+0081,
// U+008D, U+008F, U+0090 and U+009D.
const std::vector<TByteFall> Bereich80Bis9F = {
    {0x80, "\xE2\x82\xAC"}, {0x81, "\xC2\x81"},     {0x82, "\xE2\x80\x9A"}, {0x83, "\xC6\x92"},
    {0x84, "\xE2\x80\x9E"}, {0x85, "\xE2\x80\xA6"}, {0x86, "\xE2\x80\xA0"}, {0x87, "\xE2\x80\xA1"},
    {0x88, "\xCB\x86"},     {0x89, "\xE2\x80\xB0"}, {0x8A, "\xC5\xA0"},     {0x8B, "\xE2\x80\xB9"},
    {0x8C, "\xC5\x92"},     {0x8D, "\xC2\x8D"},     {0x8E, "\xC5\xBD"},     {0x8F, "\xC2\x8F"},
    {0x90, "\xC2\x90"},     {0x91, "\xE2\x80\x98"}, {0x92, "\xE2\x80\x99"}, {0x93, "\xE2\x80\x9C"},
    {0x94, "\xE2\x80\x9D"}, {0x95, "\xE2\x80\xA2"}, {0x96, "\xE2\x80\x93"}, {0x97, "\xE2\x80\x94"},
    {0x98, "\xCB\x9C"},     {0x99, "\xE2\x84\xA2"}, {0x9A, "\xC5\xA1"},     {0x9B, "\xE2\x80\xBA"},
    {0x9C, "\xC5\x93"},     {0x9D, "\xC2\x9D"},     {0x9E, "\xC5\xBE"},     {0x9F, "\xC5\xB8"},
};

// Takes unsigned rather than unsigned char so that the loops can count to 255 and still end; an
// unsigned char counter would wrap to 0 and stay below 256 for good.
std::string Byte(unsigned b) { return std::string(1, static_cast<char>(b)); }

}  // namespace

TEST(Win1252NachUtf8, Bereich80Bis9FVollstaendig) {
  // 80 to 9F are 32 bytes; the count notices a row that was dropped from the table.
  ASSERT_EQ(Bereich80Bis9F.size(), 32u);
  for (const TByteFall& f : Bereich80Bis9F) {
    SCOPED_TRACE(Sichtbar(Byte(f.Byte)));
    EXPECT_EQ(Win1252NachUtf8(Byte(f.Byte)), f.Utf8);
  }
}

// Outside 80 to 9F the code page agrees with Unicode: a byte below 80 stays one byte, and A0 to FF
// are the characters U+00A0 to U+00FF.
TEST(Win1252NachUtf8, AsciiUndLatin1) {
  for (unsigned b = 0; b < 0x80; ++b) EXPECT_EQ(Win1252NachUtf8(Byte(b)), Byte(b)) << b;
  for (unsigned b = 0xA0; b <= 0xFF; ++b) {
    // Builds the two-byte UTF-8 form by hand: the top two bits go into the first byte, the low six
    // into the second. For FC (ü) that is C0 | 3 = C3 and 80 | 3C = BC.
    const std::string erwartet = {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
    EXPECT_EQ(Win1252NachUtf8(Byte(b)), erwartet) << b;
  }
  // clang-format off
  EXPECT_EQ(Win1252NachUtf8("S\xFC" "d-Trib\xFC" "ne"), "S\xC3\xBC" "d-Trib\xC3\xBC" "ne");
  // clang-format on
  EXPECT_EQ(Win1252NachUtf8(B("a\0b")), B("a\0b"));
  EXPECT_EQ(Win1252NachUtf8(""), "");
}

TEST(Utf8NachWin1252, Tabelle) {
  struct TFall {
    const char* Name;
    // A std::string, so that a row can hold NUL bytes. A hex escape swallows all hex digits after
    // it, which is why literals are split before letters such as a, b or c: "\x80" "b" is two
    // characters, "\x80b" would be a single escape.
    std::string Utf8;
    std::string Erwartet;
  };
  // clang-format off
  const std::vector<TFall> faelle = {
      {"leer", "", ""},
      {"ASCII", "abc XYZ 019", "abc XYZ 019"},
      {"NUL bleibt", B("a\0b"), B("a\0b")},
      {"Euro", "\xE2\x82\xAC", "\x80"},
      {"ü", "\xC3\xBC", "\xFC"},
      {"Ü", "\xC3\x9C", "\xDC"},
      {"ÿ", "\xC3\xBF", "\xFF"},
      {"Ÿ", "\xC5\xB8", "\x9F"},
      {"NBSP", "\xC2\xA0", "\xA0"},
      {"U+0081 (undefiniert) zurück", "\xC2\x81", "\x81"},
      {"U+009D (undefiniert) zurück", "\xC2\x9D", "\x9D"},
      {"U+0080 nicht in der Codepage", "\xC2\x80", "?"},
      {"U+009F nicht in der Codepage", "\xC2\x9F", "?"},
      {"U+0100 nicht in der Codepage", "\xC4\x80", "?"},
      {"CJK", "\xE4\xB8\xAD", "?"},
      {"Emoji ein Zeichen", "\xF0\x9F\x98\x80", "?"},
      {"gemischt", "a\xE2\x82\xAC" "b\xE4\xB8\xAD" "c", "a\x80" "b?c"},
      {"einzelnes Folgebyte", "\x80", "?"},
      {"Startbyte am Ende", "\xC3", "?"},
      {"Startbyte vor ASCII", "\xC3" "A", "?A"},
      {"abgebrochene 3-Byte-Folge", "\xE2\x82" "x", "?x"},
      {"abgebrochene 4-Byte-Folge am Ende", "\xF0\x9F\x98", "?"},
      {"überlang C0 80", "\xC0\x80", "??"},
      {"überlang E0 80 80", "\xE0\x80\x80", "???"},
      {"Surrogat", "\xED\xA0\x80", "???"},
      {"über U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"FF", "\xFF", "?"},
      {"FE FF", "\xFE\xFF", "??"},
  };
  // clang-format on
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    // Both sides pass through the same helper, so a mismatch is reported in the same form for
    // each.
    EXPECT_EQ(Sichtbar(Utf8NachWin1252(f.Utf8)), Sichtbar(f.Erwartet));
  }
}

// Decoding must lose nothing, including the five undefined bytes: 81 becomes C2 81 and returns as
// 81.
TEST(Windows1252, RundreiseJedesBytes) {
  std::string alle;
  for (unsigned b = 0; b < 256; ++b) {
    EXPECT_EQ(Utf8NachWin1252(Win1252NachUtf8(Byte(b))), Byte(b)) << b;
    alle.push_back(static_cast<char>(b));
  }
  // Once more with all bytes in one string, where multi-byte characters directly follow each other
  // and a wrong length would garble the neighbour.
  EXPECT_EQ(Utf8NachWin1252(Win1252NachUtf8(alle)), alle);
}

// Most lower-case letters lie 0x20 above their capital, and the rows cover the exceptions. FF (ÿ)
// goes to 9F, because 0x20 less would be DF (ß); F7 is the division sign and must not become the
// multiplication sign D7. DF (ß), B5 (µ) and 83 (ƒ) stay, as the code page has no capital for
// them.
TEST(Win1252Gross, Tabelle) {
  struct TFall {
    unsigned char Klein;
    unsigned char Gross;
  };
  const std::vector<TFall> faelle = {
      {'a', 'A'},   {'z', 'Z'},   {'m', 'M'},   {'A', 'A'},   {'Z', 'Z'},   {'0', '0'},   {'@', '@'},   {'[', '['},
      {'`', '`'},   {'{', '{'},   {'~', '~'},   {0x00, 0x00}, {0xE0, 0xC0}, {0xE4, 0xC4}, {0xE9, 0xC9}, {0xF6, 0xD6},
      {0xF7, 0xF7}, {0xF8, 0xD8}, {0xFC, 0xDC}, {0xFE, 0xDE}, {0xFF, 0x9F}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},
      {0xC0, 0xC0}, {0xDC, 0xDC}, {0xDF, 0xDF}, {0xD7, 0xD7}, {0xB5, 0xB5}, {0xAA, 0xAA}, {0xBA, 0xBA}, {0x83, 0x83},
      {0x8A, 0x8A}, {0x9F, 0x9F}, {0x81, 0x81}, {0x9D, 0x9D},
  };
  for (const TFall& f : faelle) {
    // Without the cast the stream would print the byte as a character instead of its number.
    EXPECT_EQ(Win1252Gross(f.Klein), f.Gross) << "Byte " << static_cast<unsigned>(f.Klein);
  }
}

// The table above covers chosen bytes; this counts the changes over all 256 and so catches a byte
// that is altered by mistake.
TEST(Win1252Gross, GenauSechzigBytesAendernSichUndDasErgebnisBleibt) {
  int geaendert = 0;
  for (unsigned b = 0; b < 256; ++b) {
    const unsigned char g = Win1252Gross(static_cast<unsigned char>(b));
    if (g != b) ++geaendert;
    // Applying the function to its own result must change nothing, so a text that is already in
    // capitals stays as it is.
    EXPECT_EQ(Win1252Gross(g), g) << b;
  }
  // E0 to FE are 31 bytes, 30 without F7. The last four are 9A, 9C, 9E and FF.
  EXPECT_EQ(geaendert, 26 + 30 + 4);  // a-z, E0-FE without F7, š œ ž ÿ
}

// The beginning of the file decides. EF BB BF means UTF-8, and broken parts become U+FFFD; FF FE
// and FE FF mean UTF-16 in either byte order. One BOM is removed, a second one stays as a
// character. Without a BOM the whole text must be valid UTF-8 to be kept; a single bad byte makes
// all of it Windows-1252. So "€ " followed by FC does not keep its euro sign: E2 82 AC is then
// read as the three characters â, ‚ and ¬.
TEST(TextdateiNachUtf8, Tabelle) {
  struct TFall {
    const char* Name;
    std::string Bytes;
    // In UTF-16 a surrogate pair gives one character: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200
    // = U+1F600, or F0 9F 98 80. A surrogate without its partner and an odd last byte each give
    // one U+FFFD, and reading goes on with the next unit. UTF-32 in little-endian order also
    // starts with FF FE, so it is read as UTF-16 with NUL characters in between.
    std::string Erwartet;
  };
  // clang-format off
  const std::vector<TFall> faelle = {
      {"leer", "", ""},
      {"nur BOM", "\xEF\xBB\xBF", ""},
      {"BOM und ASCII", "\xEF\xBB\xBF" "abc", "abc"},
      {"BOM und UTF-8 ü bleibt", "\xEF\xBB\xBF" "\xC3\xBC", "\xC3\xBC"},
      {"BOM und Emoji bleibt", "\xEF\xBB\xBF" "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"BOM und Windows-1252 ü wird U+FFFD", "\xEF\xBB\xBF" "a\xFC" "b", "a\xEF\xBF\xBD" "b"},
      {"BOM und abgebrochene Folge", "\xEF\xBB\xBF" "\xE2\x82" "x", "\xEF\xBF\xBD" "x"},
      {"BOM und Surrogat", "\xEF\xBB\xBF" "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"BOM und NUL", B("\xEF\xBB\xBF" "a\0b"), B("a\0b")},
      {"zweites BOM bleibt", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", "\xEF\xBB\xBF" "a"},
      {"ohne BOM: Windows-1252", "a\xFC" "b\x80", "a\xC3\xBC" "b\xE2\x82\xAC"},
      {"ohne BOM: Windows-1252 mit Umlauten", "Gr\xFC\xDF" "e \xE4\xF6\xDC", "Gr\xC3\xBC\xC3\x9F" "e \xC3\xA4\xC3\xB6\xC3\x9C"},
      {"ohne BOM: nur ASCII", "a=b\r\n", "a=b\r\n"},
      {"ohne BOM: UTF-8 ü", "\xC3\xBC", "\xC3\xBC"},
      {"ohne BOM: UTF-8 €", "11=\xE2\x82\xAC\n", "11=\xE2\x82\xAC\n"},
      {"ohne BOM: UTF-8 Emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"ohne BOM: UTF-8 und NUL", B("a\0\xC3\xBC"), B("a\0\xC3\xBC")},
      {"ohne BOM: UTF-8, dann ein Windows-1252-Byte", "\xE2\x82\xAC \xFC", "\xC3\xA2\xE2\x80\x9A\xC2\xAC \xC3\xBC"},
      {"ohne BOM: UTF-8 am Ende abgebrochen", "\xC3\xBC" "a\xC3", "\xC3\x83\xC2\xBC" "a\xC3\x83"},
      {"ohne BOM: ueberlange Form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"ohne BOM: Surrogat", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"ohne BOM: ueber U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"halbes BOM: Windows-1252", "\xEF\xBB", "\xC3\xAF\xC2\xBB"},
      {"BOM nicht am Anfang ist ein UTF-8-Zeichen", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
      {"ohne BOM: NUL", B("a\0b"), B("a\0b")},
      {"UTF-16: nur BOM", "\xFF\xFE", ""},
      {"UTF-16: ASCII und Zeilenenden", B("\xFF\xFE" "a\0=\0\r\0\n\0"), "a=\r\n"},
      {"UTF-16: ü € λ", B("\xFF\xFE" "\xFC\0\xAC\x20\xBB\x03"), "\xC3\xBC\xE2\x82\xAC\xCE\xBB"},
      {"UTF-16: U+FFFF", "\xFF\xFE\xFF\xFF", "\xEF\xBF\xBF"},
      {"UTF-16: Surrogatpaar", B("\xFF\xFE\x3D\xD8\x00\xDE"), "\xF0\x9F\x98\x80"},
      {"UTF-16: hoechstes Surrogatpaar", "\xFF\xFE\xFF\xDB\xFF\xDF", "\xF4\x8F\xBF\xBF"},
      {"UTF-16: NUL bleibt", B("\xFF\xFE" "a\0\0\0b\0"), B("a\0b")},
      {"UTF-16: ungerade Byteanzahl", B("\xFF\xFE" "a\0b"), "a\xEF\xBF\xBD"},
      {"UTF-16: ein Byte nach dem BOM", "\xFF\xFE" "a", "\xEF\xBF\xBD"},
      {"UTF-16: hohes Surrogat allein", B("\xFF\xFE\x3D\xD8" "a\0"), "\xEF\xBF\xBD" "a"},
      {"UTF-16: hohes Surrogat am Ende", "\xFF\xFE\x3D\xD8", "\xEF\xBF\xBD"},
      {"UTF-16: hohes Surrogat, dann ein Byte", B("\xFF\xFE\x3D\xD8\x00"), "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"UTF-16: tiefes Surrogat allein", B("\xFF\xFE\x00\xDE" "a\0"), "\xEF\xBF\xBD" "a"},
      {"UTF-16: zwei hohe, dann ein tiefes", B("\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE"), "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"UTF-16: vertauschtes Paar", B("\xFF\xFE\x00\xDE\x3D\xD8"), "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"UTF-16: zweites BOM bleibt", B("\xFF\xFE\xFF\xFE" "a\0"), "\xEF\xBB\xBF" "a"},
      {"halbes UTF-16-BOM: Windows-1252", "\xFF" "a", "\xC3\xBF" "a"},
      {"UTF-16 BE: nur BOM", "\xFE\xFF", ""},
      {"UTF-16 BE: ASCII und Zeilenenden", B("\xFE\xFF\0a\0=\0\r\0\n"), "a=\r\n"},
      {"UTF-16 BE: ü € λ", B("\xFE\xFF\0\xFC\x20\xAC\x03\xBB"), "\xC3\xBC\xE2\x82\xAC\xCE\xBB"},
      {"UTF-16 BE: Surrogatpaar", B("\xFE\xFF\xD8\x3D\xDE\x00"), "\xF0\x9F\x98\x80"},
      {"UTF-16 BE: vertauschtes Paar", B("\xFE\xFF\xDE\x00\xD8\x3D"), "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"UTF-16 BE: ungerade Byteanzahl", B("\xFE\xFF\0a\0"), "a\xEF\xBF\xBD"},
      {"UTF-16 BE: NUL bleibt", B("\xFE\xFF\0a\0\0\0b"), B("a\0b")},
      {"UTF-16 BE: BOM in LE-Reihenfolge danach bleibt", B("\xFE\xFF\xFF\xFE"), "\xEF\xBF\xBE"},
      {"UTF-32 LE: als UTF-16 LE gelesen, mit NUL", B("\xFF\xFE\0\0" "a\0\0\0"), B("\0a\0")},
      {"UTF-32 BE: Windows-1252", B("\0\0\xFE\xFF\0\0\0a"), B("\0\0\xC3\xBE\xC3\xBF\0\0\0a")},
      {"UTF-8-BOM vor FF FE: UTF-8", "\xEF\xBB\xBF\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  // clang-format on
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(Sichtbar(TextdateiNachUtf8(f.Bytes)), Sichtbar(f.Erwartet));
  }
}

// A file kept in Windows-1252, saved by an editor in another encoding, comes back in
// Windows-1252; a file already in it is left alone, byte for byte.
TEST(TextdateiNachWin1252, Tabelle) {
  // The encoding is told apart as in the table for TextdateiNachUtf8, but the target is
  // Windows-1252, so what cannot be represented becomes '?' instead of U+FFFD. A surrogate pair is
  // one character and gives one '?', while two single surrogates give two.
  struct TFall {
    const char* Name;
    std::string Bytes;
    std::string Erwartet;
    // The expected return value. A BOM alone is enough for true, even if the rest is ASCII or
    // nothing; ASCII without a BOM is already valid Windows-1252 and gives false.
    bool Umgewandelt;
  };
  // clang-format off
  const std::vector<TFall> faelle = {
      {"leer", "", "", false},
      {"nur ASCII bleibt", "a=b\r\n", "a=b\r\n", false},
      {"Windows-1252 bleibt", "Nord-Trib\xFCne=3\r\n\x80\x81", "Nord-Trib\xFCne=3\r\n\x80\x81", false},
      {"Windows-1252 mit NUL bleibt", B("a\0\xFC"), B("a\0\xFC"), false},
      {"UTF-8 ohne BOM", "Nord-Trib\xC3\xBCne=3\r\n", "Nord-Trib\xFCne=3\r\n", true},
      {"UTF-8 ohne BOM: € Š Ÿ und die undefinierten Bytes", "\xE2\x82\xAC\xC5\xA0\xC5\xB8\xC2\x81\xC2\x9D", "\x80\x8A\x9F\x81\x9D", true},
      {"UTF-8 mit BOM", "\xEF\xBB\xBF" "Trib\xC3\xBCne=3", "Trib\xFCne=3", true},
      {"UTF-8 mit BOM, nur ASCII", "\xEF\xBB\xBF" "a=1", "a=1", true},
      {"nur BOM", "\xEF\xBB\xBF", "", true},
      {"UTF-8: ausserhalb der Codepage", "\xEF\xBB\xBF" "\xCE\xBB\xE6\x97\xA5\xF0\x9F\x98\x80" "x", "???x", true},
      {"UTF-8: abgebrochene Folge", "\xEF\xBB\xBF" "\xE2\x82" "x\xC3", "?x?", true},
      {"UTF-8 mit BOM: Windows-1252-Byte", "\xEF\xBB\xBF" "a\xFC" "b", "a?b", true},
      {"UTF-8 mit BOM: NUL bleibt", B("\xEF\xBB\xBF" "a\0b"), B("a\0b"), true},
      {"UTF-16", B("\xFF\xFE" "T\0r\0i\0b\0\xFC\0n\0e\0=\0" "3\0\r\0\n\0"), "Trib\xFCne=3\r\n", true},
      {"UTF-16: nur BOM", "\xFF\xFE", "", true},
      {"UTF-16: € und Ÿ", B("\xFF\xFE\xAC\x20\x78\x01"), "\x80\x9F", true},
      {"UTF-16: λ ausserhalb der Codepage", B("\xFF\xFE\xBB\x03" "a\0"), "?a", true},
      {"UTF-16: Surrogatpaar ist ein Zeichen", B("\xFF\xFE\x3D\xD8\x00\xDE" "a\0"), "?a", true},
      {"UTF-16: Surrogate allein", B("\xFF\xFE\x00\xDE\x3D\xD8" "a\0"), "??a", true},
      {"UTF-16: hohes Surrogat am Ende", "\xFF\xFE\x3D\xD8", "?", true},
      {"UTF-16: ungerade Byteanzahl", B("\xFF\xFE" "a\0b"), "a?", true},
      {"UTF-16: NUL bleibt", B("\xFF\xFE" "a\0\0\0"), B("a\0"), true},
      {"UTF-16 BE", B("\xFE\xFF\0T\0r\0i\0b\0\xFC\0n\0e\0=\0" "3\0\r\0\n"), "Trib\xFCne=3\r\n", true},
      {"UTF-16 BE: nur BOM", "\xFE\xFF", "", true},
      {"UTF-16 BE: € und Ÿ", B("\xFE\xFF\x20\xAC\x01\x78"), "\x80\x9F", true},
      {"UTF-16 BE: Surrogatpaar ist ein Zeichen", B("\xFE\xFF\xD8\x3D\xDE\x00\0a"), "?a", true},
      {"UTF-16 BE: ungerade Byteanzahl", B("\xFE\xFF\0a\0"), "a?", true},
      {"UTF-32 LE: als UTF-16 LE gelesen, mit NUL", B("\xFF\xFE\0\0" "a\0\0\0"), B("\0a\0"), true},
      {"UTF-32 BE bleibt", B("\0\0\xFE\xFF\0\0\0a"), B("\0\0\xFE\xFF\0\0\0a"), false},
  };
  // clang-format on
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    // The function changes its argument in place and the rows are const, so each case works on a
    // copy.
    std::string bytes = f.Bytes;
    EXPECT_EQ(TextdateiNachWin1252(bytes), f.Umgewandelt);
    // Also checked when false is returned, since the bytes must then be untouched.
    EXPECT_EQ(Sichtbar(bytes), Sichtbar(f.Erwartet));
  }
}

// The conversion agrees with decoding to UTF-8 and encoding back, for every character of the
// code page, in every encoding.
TEST(TextdateiNachWin1252, JedesZeichenDerCodepageKommtZurueck) {
  std::string alle;
  // Byte 0 is left out here; the rows with NUL in the table above cover it.
  for (int b = 1; b < 256; ++b) alle.push_back(static_cast<char>(b));
  const std::string utf8 = Win1252NachUtf8(alle);
  // UTF-16 is recognised by its BOM, so both strings have to start with one in their own byte
  // order.
  std::string utf16 = "\xFF\xFE";
  std::string utf16be = "\xFE\xFF";
  for (std::size_t pos = 0; pos < utf8.size();) {
    // Every character of the code page lies in the Basic Multilingual Plane.
    const auto b0 = static_cast<unsigned char>(utf8[pos]);
    char32_t z = 0;
    std::size_t laenge = 1;
    // The first byte gives the length: below 80 one byte, below E0 two, otherwise three. There is
    // no bounds check on the following bytes, as Win1252NachUtf8 has just produced complete
    // sequences.
    if (b0 < 0x80) {
      z = b0;
    } else if (b0 < 0xE0) {
      // The mask keeps the low six bits, so it does not matter whether char is signed. C3 BC gives
      // (3 << 6) | 3C = FC.
      z = ((b0 & 0x1F) << 6) | (utf8[pos + 1] & 0x3F);
      laenge = 2;
    } else {
      // For the euro sign E2 82 AC this is 2000 | 80 | 2C = 20AC.
      z = ((b0 & 0x0F) << 12) | ((utf8[pos + 1] & 0x3F) << 6) | (utf8[pos + 2] & 0x3F);
      laenge = 3;
    }
    // Little-endian puts the low byte first, so 20AC is stored as AC 20; the big-endian string
    // gets 20 AC.
    utf16.push_back(static_cast<char>(z & 0xFF));
    utf16.push_back(static_cast<char>(z >> 8));
    utf16be.push_back(static_cast<char>(z >> 8));
    utf16be.push_back(static_cast<char>(z & 0xFF));
    pos += laenge;
  }
  // Taken by value, because the conversion overwrites the string and the elements of the list are
  // const. The first variant has no BOM and is recognised because it is valid UTF-8 with
  // characters beyond ASCII.
  for (std::string bytes : {utf8, "\xEF\xBB\xBF" + utf8, utf16, utf16be}) {
    EXPECT_TRUE(TextdateiNachWin1252(bytes));
    EXPECT_EQ(Sichtbar(bytes), Sichtbar(alle));
  }
}
