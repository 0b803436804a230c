// LiesGanzzahl, LiesWahrheitswert and LiesText: the value forms of the settings file.

#include "IniTestHilfen.h"
#include "persistence/IniKopie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using testhilfe::B;

namespace {

// Checks how the text of a setting becomes a number, a truth value or a string, and when the
// caller's default takes its place. The number tables pair a text with its expected result, or
// with nothing where the default must come back, and go through one helper. LiesWahrheitswert is
// held to the same number forms, while LiesText hands its text on unchanged. The last test joins
// the readers to TIniKopie: Wert supplies an optional text, and a missing key reaches the reader
// as an empty optional.
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t V = 4711;  // a default that no case reads on its own

struct TGanzzahlFall {
  std::string Text;
  std::optional<std::int32_t> Erwartet;  // nothing: the default
};

// Each text is read with two defaults. A reader that returned some fixed number for bad input
// might agree with one of them by chance, but not with both; and where -1 is the proper result, V
// shows that it was really read.
void Pruefe(const char* gruppe, const std::vector<TGanzzahlFall>& faelle) {
  for (const TGanzzahlFall& f : faelle) {
    SCOPED_TRACE(std::string(gruppe) + ": \"" + testhilfe::Sichtbar(f.Text) + "\"");
    EXPECT_EQ(LiesGanzzahl(f.Text, V), f.Erwartet.value_or(V));
    EXPECT_EQ(LiesGanzzahl(f.Text, -1), f.Erwartet.value_or(-1));
  }
}

}  // namespace

TEST(LiesGanzzahl, Dezimal) {
  Pruefe("dezimal", {
                        {"0", 0},
                        {"7", 7},
                        {"42", 42},
                        {"007", 7},
                        {"1000000", 1000000},
                        {"-1", -1},
                        {"-0", 0},
                        {"+0", 0},
                    });
}

// One sign at most, in first place, with the number directly after it. A sign alone is not read as
// 0 but yields the default.
TEST(LiesGanzzahl, Vorzeichen) {
  Pruefe("Vorzeichen", {
                           {"+7", 7},
                           {"-7", -7},
                           {"+", std::nullopt},
                           {"-", std::nullopt},
                           {"+-1", std::nullopt},
                           {"--1", std::nullopt},
                           {"++1", std::nullopt},
                           {"1-", std::nullopt},
                           {"- 1", std::nullopt},
                       });
}

// Numbers out of range give the default; they are neither clamped nor wrapped, though 4294967295
// cut to 32 bits would be -1 and 4294967296 would be 0. The sign has to count in the range check,
// as 2147483648 fits only when negative. Length is no criterion: leading zeros may make a valid
// number longer than ten digits.
TEST(LiesGanzzahl, Bereichsgrenzen) {
  Pruefe("Bereich", {
                        {"2147483647", Max},
                        {"+2147483647", Max},
                        {"2147483648", std::nullopt},
                        {"-2147483648", Min},
                        {"-2147483649", std::nullopt},
                        {"4294967295", std::nullopt},
                        {"4294967296", std::nullopt},
                        {"99999999999999999999999999", std::nullopt},
                        {"-99999999999999999999999999", std::nullopt},
                        {"00000000000000002147483647", Max},
                        {"-00000000000000002147483648", Min},
                    });
}

// The prefixes are "$", "x" and "0x", with the x and the digits in either case. "x0" and "0x0"
// must give 0 through the hexadecimal path, not fall back to the default.
TEST(LiesGanzzahl, HexadezimalJedesPraefix) {
  Pruefe("hex", {
                    {"$a", 10},
                    {"$A", 10},
                    {"xA", 10},
                    {"xa", 10},
                    {"XA", 10},
                    {"Xa", 10},
                    {"0xA", 10},
                    {"0xa", 10},
                    {"0XA", 10},
                    {"0Xa", 10},
                    {"$0", 0},
                    {"$10", 16},
                    {"0x10", 16},
                    {"$fF", 255},
                    {"$aBcDeF", 0xABCDEF},
                    {"$00000000000000ff", 255},
                    {"x0", 0},
                    {"0x0", 0},
                    {"0x00", 0},
                });
}

// Hexadecimal digits are taken as a 32-bit pattern, so $FFFFFFFF is -1, where the same number in
// decimal is out of range. A minus sign then negates the result: -$FFFFFFFF gives 1. Negating
// $80000000 gives Min again, because 2147483648 has no positive form in 32 bits; in C++ that step
// needs unsigned or wider arithmetic, since the signed negation would overflow. A pattern of more
// than 32 bits yields the default.
TEST(LiesGanzzahl, HexadezimalAlsMuster) {
  Pruefe("Muster", {
                       {"$7FFFFFFF", Max},
                       {"$80000000", Min},
                       {"$FFFFFFFF", -1},
                       {"0xFFFFFFFE", -2},
                       {"$100000000", std::nullopt},
                       {"$FFFFFFFFFFFFFFFF", std::nullopt},
                       {"$10000000000000000000", std::nullopt},
                       {"-$1", -1},
                       {"+$1", 1},
                       {"-xA", -10},
                       {"-0x10", -16},
                       {"-0X10", -16},
                       {"+0x10", 16},
                       {"-$80000000", Min},
                       {"-$FFFFFFFF", 1},
                       {"-$7FFFFFFF", -Max},
                       {"-$0", 0},
                   });
}

// The whole text must be a number; a valid beginning such as the 1 in "1a5" or "1.5" is not used.
// The reader trims nothing itself: " 3" and "3 " fail here, while in a file the blanks around a
// value are already gone after TIniKopie::Lesen. The sign belongs before the prefix, so "$-1"
// fails although "-$1" is valid. A NUL counts as a character like others and does not end the
// text.
TEST(LiesGanzzahl, Fehlerhaft) {
  // clang-format off
  Pruefe("fehlerhaft", {
                           {"", std::nullopt},
                           {"$", std::nullopt},
                           {"x", std::nullopt},
                           {"X", std::nullopt},
                           {"0x", std::nullopt},
                           {"0X", std::nullopt},
                           {"-$", std::nullopt},
                           {"+0x", std::nullopt},
                           {"$-1", std::nullopt},
                           {"$+1", std::nullopt},
                           {"0x-1", std::nullopt},
                           {"$$1", std::nullopt},
                           {"0$1", std::nullopt},
                           {"00x1", std::nullopt},
                           {"0x0x1", std::nullopt},
                           {"$g", std::nullopt},
                           {"$1g", std::nullopt},
                           {"$ 1", std::nullopt},
                           {"0b1", std::nullopt},
                           {"h1", std::nullopt},
                           {"1h", std::nullopt},
                           {"3 4", std::nullopt},
                           {" 3", std::nullopt},
                           {"3 ", std::nullopt},
                           {"abc", std::nullopt},
                           {"1a5", std::nullopt},
                           {"1.5", std::nullopt},
                           {"1,5", std::nullopt},
                           {"1e3", std::nullopt},
                           {"a", std::nullopt},
                           {"true", std::nullopt},
                           {B("1\0"), std::nullopt},
                           {B("\0" "1"), std::nullopt},
                           {"\xB9", std::nullopt},  // superscript one
                       });
  // clang-format on
}

TEST(LiesGanzzahl, FehlenderWertGibtDieVorgabe) {
  EXPECT_EQ(LiesGanzzahl(std::nullopt, V), V);
  EXPECT_EQ(LiesGanzzahl(std::nullopt, Min), Min);
  EXPECT_EQ(LiesGanzzahl(std::nullopt, 0), 0);
}

// A text that reads as a number is true unless the number is 0, so 2 and -1 are true and "$0" is
// false. Anything else gives the default, words included: "false" with the default true comes out
// as true. A number out of range, such as 2147483648, counts as unreadable, not as non-zero.
TEST(LiesWahrheitswert, Tabelle) {
  struct TFall {
    std::optional<std::string> Text;
    bool Vorgabe;
    bool Erwartet;
  };
  // clang-format off
  const std::vector<TFall> faelle = {
      {"1", false, true},          {"0", true, false},        {"2", false, true},
      {"-1", false, true},         {"00", true, false},       {"$0", true, false},
      {"0x1", false, true},        {"$FFFFFFFF", false, true}, {"+0", true, false},
      {"true", false, false},      {"true", true, true},      {"false", true, true},
      {"yes", false, false},       {"", false, false},        {"", true, true},
      {"2147483648", true, true},  {"2147483648", false, false},
      {std::nullopt, false, false}, {std::nullopt, true, true},
  };
  // clang-format on
  for (const TFall& f : faelle) {
    SCOPED_TRACE((f.Text ? "\"" + *f.Text + "\"" : std::string("(fehlt)")) + " Vorgabe " +
                 (f.Vorgabe ? "wahr" : "falsch"));
    // LiesWahrheitswert gets a view into the string held by f, which outlives the call.
    const std::optional<std::string_view> text = f.Text ? std::optional<std::string_view>(*f.Text) : std::nullopt;
    EXPECT_EQ(LiesWahrheitswert(text, f.Vorgabe), f.Erwartet);
  }
}

// Only a missing value brings the default. An empty text is a value of its own and stays empty,
// and text that is no number passes unchanged.
TEST(LiesText, Tabelle) {
  EXPECT_EQ(LiesText("abc", "15"), "abc");
  EXPECT_EQ(LiesText("", "15"), "");
  EXPECT_EQ(LiesText("1a5", "15"), "1a5");
  EXPECT_EQ(LiesText("a b", "15"), "a b");
  EXPECT_EQ(LiesText(B("x\0y"), "15"), B("x\0y"));
  EXPECT_EQ(LiesText(std::nullopt, "15"), "15");
  EXPECT_EQ(LiesText(std::nullopt, ""), "");
}

// Typical hand-edited values, read through a file.
TEST(WertLeser, BeispieleAusDerBeschreibung) {
  const TIniKopie kopie = TIniKopie::Lesen(
      "[Vorher]\r\n"
      "Deko1=xA\r\n"
      "Deko2=$a\r\n"
      "Parkplatz=abc\r\n"
      "Nahverkehr=\r\n"
      "Gastronomie=3 4\r\n"
      "Bernabeu=2\r\n"
      "Eintritt=\r\n"
      "Zuschauer=1a5\r\n"
      "[Nachher]\r\n"
      "Bernabeu=true\r\n"
      "Parkplatz=1\r\n"
      "Parkplatz=2\r\n"
      "[Einstellungen]\r\n"
      "Zuschauerzahl=-3\r\n");
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Deko1"), 0), 10);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Deko2"), 0), 10);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Parkplatz"), 0), 0);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Nahverkehr"), 0), 0);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Gastronomie"), 0), 0);
  // The same three texts once more with the default 5: above, a result of 0 could have been a
  // number that was read, here it is clear that the default came back.
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Parkplatz"), 5), 5);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Nahverkehr"), 5), 5);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Gastronomie"), 5), 5);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Vorher", "Deko3"), 0), 0);
  EXPECT_TRUE(LiesWahrheitswert(kopie.Wert("Vorher", "Bernabeu"), false));
  // "true" is no number, so this false is the default and not a reading of the word.
  EXPECT_FALSE(LiesWahrheitswert(kopie.Wert("Nachher", "Bernabeu"), false));
  // Eintritt is present but empty in [Vorher], so "" wins over "15"; in [Nachher] the key is
  // missing and "15" is returned.
  EXPECT_EQ(LiesText(kopie.Wert("Vorher", "Eintritt"), "15"), "");
  EXPECT_EQ(LiesText(kopie.Wert("Vorher", "Zuschauer"), "500"), "1a5");
  EXPECT_EQ(LiesText(kopie.Wert("Nachher", "Eintritt"), "15"), "15");
  // Parkplatz stands twice in [Nachher]; the later line counts, found here in other letter case.
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("nachher", "PARKPLATZ"), 0), 2);
  EXPECT_EQ(LiesGanzzahl(kopie.Wert("Einstellungen", "Zuschauerzahl"), 0), -3);
  // There is no [Information] section in this text, which has the same effect as a missing key.
  EXPECT_EQ(LiesText(kopie.Wert("Information", "Version"), "9"), "9");
}
