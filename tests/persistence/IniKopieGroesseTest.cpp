// Large files are read completely and correctly; their speed is measured in the benchmarks.

#include "persistence/IniKopie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Builds INI texts of one to fifty megabytes in memory, passes them through TIniKopie::Lesen, and
// checks single lookups with Wert as well as the bytes that Schreiben returns. The inputs strain
// different things: many keys, a million sections of one name, single lines of 1 MiB, and output
// handed to a sink in pieces. Expected results are built from the same parts as the input, so a
// changed generator line needs a changed expectation.
TEST(IniKopieGroesse, FuenfzigMiBMitZehntausendSektionen) {
  std::string datei;
  datei.reserve(52u << 20);
  const std::string zeilenrest(30, 'v');
  int sektion = 0;
  while (datei.size() < (50u << 20)) {
    // Names wrap at 10000. A section takes about 4.7 KB, so some 11100 are built and the first
    // thousand or so names occur twice, with equal content.
    datei += "[Sektion" + std::to_string(sektion % 10000) + "]\r\n";
    for (int k = 0; k < 100; ++k) datei += "Schluessel" + std::to_string(k) + " = " + zeilenrest + "\r\n";
    ++sektion;
  }
  ASSERT_GE(sektion, 10000);
  const TIniKopie kopie = TIniKopie::Lesen(datei);
  const std::string geschrieben = kopie.Schreiben();
  EXPECT_EQ(kopie.Wert("Sektion0", "Schluessel99"), zeilenrest);
  EXPECT_EQ(kopie.Wert("sektion9999", "SCHLUESSEL0"), zeilenrest);
  EXPECT_FALSE(kopie.Wert("Sektion10000", "Schluessel0"));
  // Two blanks less per key line, nothing else changes.
  EXPECT_EQ(geschrieben.size(),
            datei.size() - static_cast<std::size_t>(sektion) * 100 * 2 + static_cast<std::size_t>(sektion) * 2);
}

TEST(IniKopieGroesse, VieleKleineSektionenGleichenNamens) {
  std::string datei;
  for (int i = 0; i < 1000000; ++i) datei += "[S]\na=" + std::to_string(i % 10) + "\n";
  TIniKopie kopie = TIniKopie::Lesen(datei);
  EXPECT_EQ(kopie.Wert("S", "a"), "9");
  // Setzen changes the last [S], the one Wert reads (999999 % 10 gives 9), so the first sections
  // still show a=0 and a=1 below.
  kopie.Setzen("S", "a", "x");
  kopie.Setzen("Neu", "b", "y");
  const std::string geschrieben = kopie.Schreiben();
  EXPECT_TRUE(geschrieben.ends_with("[S]\r\na=x\r\n\r\n[Neu]\r\nb=y\r\n\r\n"));
  EXPECT_TRUE(geschrieben.starts_with("[S]\r\na=0\r\n\r\n[S]\r\na=1\r\n\r\n"));
}

TEST(IniKopieGroesse, EinMiBLangeZeilen) {
  const std::string lang(1u << 20, 'x');
  const std::string blanks(1u << 20, ' ');
  const std::string gleich(1u << 20, '=');
  const std::string datei = "[S]\r\nk=" + lang + "\r\n" + blanks + "\r\n" + "g" + gleich + "\r\n" +
                            std::string(1u << 20, '\r') + "ohne=" + lang;
  const TIniKopie kopie = TIniKopie::Lesen(datei);
  const std::string geschrieben = kopie.Schreiben();
  EXPECT_EQ(kopie.Wert("S", "k"), lang);
  EXPECT_EQ(kopie.Wert("S", "g"), gleich.substr(1));
  EXPECT_EQ(kopie.Wert("S", "ohne"), lang);
  EXPECT_EQ(geschrieben, "[S]\r\nk=" + lang + "\r\ng" + gleich + "\r\nohne=" + lang + "\r\n\r\n");
}

// Written in pieces: together they are the whole file; short lines are gathered into pieces of
// bounded size, a line longer than that goes out as one piece; a refusing sink stops the writing.
TEST(IniKopieGroesse, SchreibenInStuecken) {
  std::string datei = "[S]\r\n";
  for (int i = 0; i < 100000; ++i) datei += "k" + std::to_string(i) + "=v\r\n";
  const std::string lang = "lang=" + std::string(1u << 20, 'x');
  datei += lang + "\r\n[T]\r\nt=1\r\n";
  const TIniKopie kopie = TIniKopie::Lesen(datei);

  std::string zusammen;
  std::size_t stuecke = 0;
  std::size_t groesstes = 0;
  EXPECT_TRUE(kopie.Schreiben([&](std::string_view teil) {
    zusammen.append(teil);
    ++stuecke;
    // The long line must arrive without its CR LF; with it the piece would differ from lang, be
    // counted here and break the bound below.
    if (teil != lang) groesstes = std::max(groesstes, teil.size());
    return true;
  }));
  EXPECT_TRUE(zusammen == kopie.Schreiben());
  EXPECT_TRUE(zusammen.ends_with(lang + "\r\n\r\n[T]\r\nt=1\r\n\r\n"));
  EXPECT_LE(groesstes, std::size_t{128} << 10);
  // The short lines come to about 989 KB, which eight full pieces of 128 KiB would hold.
  EXPECT_GT(stuecke, 10u);

  int aufrufe = 0;
  // The sink accepts two pieces and refuses the third; a count above 3 would mean writing went on
  // after the refusal.
  EXPECT_FALSE(kopie.Schreiben([&aufrufe](std::string_view) { return ++aufrufe < 3; }));
  EXPECT_EQ(aufrufe, 3);
}
