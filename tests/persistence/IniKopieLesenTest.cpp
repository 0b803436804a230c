// TIniKopie::Lesen: how the bytes of a file become sections and lines. Each table gives the input
// bytes and the copy as the write-back format shows it (which lists every section and line).

#include "IniTestHilfen.h"
#include "persistence/IniKopie.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using testhilfe::B;
using testhilfe::Sichtbar;

namespace {

// Runs tables of byte strings through TIniKopie::Lesen and compares what Schreiben gives back,
// then asks Wert for single values. The tables are functions that return vectors, so the same
// cases serve twice: against their expected text, and in the test that reads and writes two times
// over. Lookups have their own record and helper, because the written text cannot show which line
// a key resolves to. The cases fix the rules for a line: it is trimmed, dropped if empty or a
// comment, tested for being a header, and only then split at its first equals sign.
struct TFall {
  const char* Name;
  std::string Eingabe;
  std::string Erwartet;  // Lesen(Eingabe).Schreiben()
};

// The checks are EXPECT, not ASSERT, so a failing case does not hide the ones after it; the trace
// adds the case's name to the failure message.
void Pruefe(const std::vector<TFall>& faelle) {
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(Sichtbar(TIniKopie::Lesen(f.Eingabe).Schreiben()), Sichtbar(f.Erwartet));
  }
}

// CR LF counts as one line end, a lone CR or LF as one each. So "\n\r" ends a line and then an
// empty one, and "\r\r\n" does the same. The last line needs no line end to be kept. The expected
// texts carry CR LF throughout, with an empty line after each section, even one without keys:
// "[S]" becomes "[S]\r\n\r\n".
std::vector<TFall> Zeilenenden() {
  return {
      {"leere Datei", "", ""},
      {"nur Zeilenenden", "\r\n\n\r\r\n", ""},
      {"CR LF", "[S]\r\na=1\r\nb=2\r\n", "[S]\r\na=1\r\nb=2\r\n\r\n"},
      {"LF", "[S]\na=1\nb=2\n", "[S]\r\na=1\r\nb=2\r\n\r\n"},
      {"CR", "[S]\ra=1\rb=2\r", "[S]\r\na=1\r\nb=2\r\n\r\n"},
      {"gemischt", "[S]\na=1\r\nb=2\rc=3\n", "[S]\r\na=1\r\nb=2\r\nc=3\r\n\r\n"},
      {"ohne letztes Zeilenende", "[S]\r\na=1", "[S]\r\na=1\r\n\r\n"},
      {"einzelnes CR beendet die Zeile mitten im Wert", "[S]\r\na=x\ry=z\r\n", "[S]\r\na=x\r\ny=z\r\n\r\n"},
      {"LF CR sind zwei Zeilenenden", "[S]\n\ra=1\n\rb=2", "[S]\r\na=1\r\nb=2\r\n\r\n"},
      {"CR CR LF", "[S]\r\r\na=1\r\r\n", "[S]\r\na=1\r\n\r\n"},
      {"Kopfzeile ohne Zeilenende", "[S]", "[S]\r\n\r\n"},
      {"Datei endet mit CR", "[S]\r\na=1\r", "[S]\r\na=1\r\n\r\n"},
  };
}

// Trimming takes blanks and control bytes, NUL included, from the edges of lines, section names,
// keys and values, but leaves 7F, 81 and A0 alone; blanks inside a key or value stay. Some
// literals are split after an escape because \x takes in all hex digits that follow: "\x02" "a=1"
// written in one piece would read as \x02a. A std::string made from a bare literal would end at
// its first NUL, so the NUL cases are not passed that way.
std::vector<TFall> Stutzen() {
  // clang-format off
  return {
      {"Leerzeichen und Tab um Zeilen", "  [S]  \r\n\t a=1 \t\r\n", "[S]\r\na=1\r\n\r\n"},
      {"Steuerzeichen um Zeilen", "\x01[S]\x1F\r\n\x02" "a=1\x1F\r\n", "[S]\r\na=1\r\n\r\n"},
      {"NUL am Rand wird gestutzt", B("[S]\r\n\0a=1\0\r\n"), "[S]\r\na=1\r\n\r\n"},
      {"Leerzeichen um das Gleichheitszeichen", "[S]\r\na \t= \t1\r\n", "[S]\r\na=1\r\n\r\n"},
      {"Leerzeichen im Schlüssel und Wert bleiben", "[S]\r\na b = c  d\r\n", "[S]\r\na b=c  d\r\n\r\n"},
      {"Sektionsname gestutzt", "[ Vorher ]\r\n[\tA B\x01]\r\n", "[Vorher]\r\n\r\n[A B]\r\n\r\n"},
      {"Zeile ohne = gestutzt", "[S]\r\n   abc   \r\n", "[S]\r\nabc\r\n\r\n"},
      {"A0 wird nicht gestutzt", "[S]\r\n\xA0" "a=1\xA0\r\n", "[S]\r\n\xA0" "a=1\xA0\r\n\r\n"},
      {"7F wird nicht gestutzt", "[S]\r\na=1\x7F\r\n", "[S]\r\na=1\x7F\r\n\r\n"},
      {"81 wird nicht gestutzt", "[S]\r\n\x81=\x81\r\n", "[S]\r\n\x81=\x81\r\n\r\n"},
  };
  // clang-format on
}

// The semicolon is looked for after trimming, so "   ;a=1" goes too, while one inside a value
// stays. A commented header opens no section: after "; [T]" the line a=1 still belongs to [S].
// Lines before the first header belong to no section and are lost on writing, even if they are
// valid key lines.
std::vector<TFall> WegfallendeZeilen() {
  return {
      {"leere Zeilen", "\r\n[S]\r\n\r\n\r\na=1\r\n\r\n", "[S]\r\na=1\r\n\r\n"},
      {"Zeilen nur aus Leerzeichen", "[S]\r\n   \r\n\t\x01\r\na=1", "[S]\r\na=1\r\n\r\n"},
      {"Semikolon-Zeilen", "[S]\r\n; Kommentar\r\n;a=1\r\nb=2\r\n", "[S]\r\nb=2\r\n\r\n"},
      {"Semikolon nach Leerzeichen", "[S]\r\n   ;a=1\r\n", "[S]\r\n\r\n"},
      {"Semikolon-Kopfzeile", ";[T]\r\n[S]\r\n; [T]\r\na=1", "[S]\r\na=1\r\n\r\n"},
      {"Zeilen vor der ersten Sektion", "a=1\r\nfrei\r\n[S]\r\nb=2\r\n", "[S]\r\nb=2\r\n\r\n"},
      {"nur Zeilen ohne Sektion", "a=1\r\nb=2\r\n", ""},
      {"Semikolon im Wert bleibt", "[S]\r\na=1;2\r\nb=;x\r\n", "[S]\r\na=1;2\r\nb=;x\r\n\r\n"},
      {"Raute ist kein Kommentar", "[S]\r\n#a=1\r\n", "[S]\r\n#a=1\r\n\r\n"},
  };
}

// A header needs "[" as its first and "]" as its last character after trimming, and this is tested
// before the equals sign: "[a=b]" is a header, "[abc = 1" a key line. Only the outer pair is
// removed, so "[a]b]" has the name "a]b". A lone "[" or "]" cannot be both ends and stays a plain
// line. Repeated sections keep their place and spelling and are not merged.
std::vector<TFall> Sektionen() {
  return {
      {"wiederholte Sektion wird nicht zusammengelegt", "[S]\r\na=1\r\n[T]\r\nb=2\r\n[S]\r\nc=3\r\n",
       "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n\r\n[S]\r\nc=3\r\n\r\n"},
      {"wiederholte Sektion in anderer Schreibung", "[S]\r\na=1\r\n[s]\r\na=2\r\n",
       "[S]\r\na=1\r\n\r\n[s]\r\na=2\r\n\r\n"},
      {"leere Sektionen bleiben", "[S]\r\n[T]\r\n", "[S]\r\n\r\n[T]\r\n\r\n"},
      {"leerer Name", "[]\r\na=1\r\n[ ]\r\n", "[]\r\na=1\r\n\r\n[]\r\n\r\n"},
      {"[abc ist eine Zeile der Sektion", "[S]\r\n[abc\r\na=1\r\n", "[S]\r\n[abc\r\na=1\r\n\r\n"},
      {"[abc vor der ersten Sektion fällt weg", "[abc\r\n[S]\r\n", "[S]\r\n\r\n"},
      {"abc] ist eine Zeile", "[S]\r\nabc]\r\n", "[S]\r\nabc]\r\n\r\n"},
      {"[ allein ist eine Zeile", "[S]\r\n[\r\n", "[S]\r\n[\r\n\r\n"},
      {"] allein ist eine Zeile", "[S]\r\n]\r\n", "[S]\r\n]\r\n\r\n"},
      {"Kommentar nach der Kopfzeile: keine Kopfzeile", "[S]\r\n[T] ; x\r\n", "[S]\r\n[T] ; x\r\n\r\n"},
      {"Kopfzeile mit = ist eine Kopfzeile", "[a=b]\r\nc=d\r\n", "[a=b]\r\nc=d\r\n\r\n"},
      {"Klammer im Namen", "[a]b]\r\n[[x]]\r\n", "[a]b]\r\n\r\n[[x]]\r\n\r\n"},
      {"[abc mit = ist eine Schlüsselzeile", "[S]\r\n[abc = 1\r\n", "[S]\r\n[abc=1\r\n\r\n"},
  };
}

// Trimming happens after the split, on both halves: "a = b = c" gives the key "a" and the value "b
// = c", written as "a=b = c". An empty key or an empty value still makes a key line, and a line
// without an equals sign is kept as it is.
std::vector<TFall> SchluesselUndWert() {
  // clang-format off
  return {
      {"am ersten = geteilt", "[S]\r\na=b=c\r\n", "[S]\r\na=b=c\r\n\r\n"},
      {"am ersten = geteilt, gestutzt", "[S]\r\na = b = c\r\n", "[S]\r\na=b = c\r\n\r\n"},
      {"= als erstes Zeichen: leerer Schlüssel", "[S]\r\n=x\r\n  = y\r\n", "[S]\r\n=x\r\n=y\r\n\r\n"},
      {"nur =", "[S]\r\n=\r\n", "[S]\r\n=\r\n\r\n"},
      {"leerer Wert", "[S]\r\na=\r\nb =  \r\n", "[S]\r\na=\r\nb=\r\n\r\n"},
      {"ohne = unverändert", "[S]\r\nabc\r\na b  c\r\n", "[S]\r\nabc\r\na b  c\r\n\r\n"},
      {"NUL im Wert bleibt", B("[S]\r\na=x\0y\r\n"), B("[S]\r\na=x\0y\r\n\r\n")},
      {"NUL im Schlüssel bleibt", B("[S]\r\nk\0ey = 1\r\n"), B("[S]\r\nk\0ey=1\r\n\r\n")},
      {"NUL am Rand von Schlüssel und Wert wird gestutzt", B("[S]\r\nk\0=\0" "1\0\r\n"), "[S]\r\nk=1\r\n\r\n"},
  };
  // clang-format on
}

}  // namespace

TEST(IniKopieLesen, Zeilenenden) { Pruefe(Zeilenenden()); }
TEST(IniKopieLesen, Stutzen) { Pruefe(Stutzen()); }
TEST(IniKopieLesen, WegfallendeZeilen) { Pruefe(WegfallendeZeilen()); }
TEST(IniKopieLesen, Sektionen) { Pruefe(Sektionen()); }
TEST(IniKopieLesen, SchluesselUndWert) { Pruefe(SchluesselUndWert()); }

// Lesen -> Schreiben -> Lesen -> Schreiben gives the same bytes the second time.
TEST(IniKopieLesen, LesenSchreibenIstStabil) {
  // The mixed case added below leaves Erwartet empty, because this test compares the two passes
  // only with each other.
  std::vector<TFall> alle;
  for (auto tabelle : {Zeilenenden(), Stutzen(), WegfallendeZeilen(), Sektionen(), SchluesselUndWert()}) {
    alle.insert(alle.end(), tabelle.begin(), tabelle.end());
  }
  // clang-format off
  alle.push_back({"Alles durcheinander",
                  B("vorweg=1\r\n; Kommentar\n  [ Vorher ]  \rParkplatz = 3 \r\n[abc\r\n=leer\r\n"
                    "ohne\r\n\r\n[Nachher]\nS\xFC" "d-Trib\xFC" "ne=\x81\x8D\x8F\x90\x9D\0x\r\n[Vorher]\r\n"),
                  ""});
  // clang-format on
  for (const TFall& f : alle) {
    SCOPED_TRACE(f.Name);
    // The first pass may drop and trim lines; its result is the normal form, which the second pass
    // must not alter.
    const std::string einmal = TIniKopie::Lesen(f.Eingabe).Schreiben();
    const std::string zweimal = TIniKopie::Lesen(einmal).Schreiben();
    EXPECT_EQ(Sichtbar(zweimal), Sichtbar(einmal));
  }
}

namespace {

struct TAbfrage {
  const char* Name;
  std::string Sektion;
  std::string Schluessel;
  // No value means that the key must not be found; an empty string means that it is found with an
  // empty value.
  std::optional<std::string> Erwartet;
};

void PruefeAbfragen(const std::string& datei, const std::vector<TAbfrage>& abfragen) {
  const TIniKopie kopie = TIniKopie::Lesen(datei);
  for (const TAbfrage& a : abfragen) {
    SCOPED_TRACE(a.Name);
    // A view owns no bytes, so the comparison is made while kopie is still alive. The expected
    // view points into the string held by a, not into a temporary copy.
    const std::optional<std::string_view> wert = kopie.Wert(a.Sektion, a.Schluessel);
    const std::optional<std::string_view> erwartet =
        a.Erwartet ? std::optional<std::string_view>(*a.Erwartet) : std::nullopt;
    EXPECT_EQ(testhilfe::SichtbarWert(wert), testhilfe::SichtbarWert(erwartet));
  }
}

}  // namespace

// Keys from the file are trimmed but the key asked for is not, so "a " finds nothing. Lines
// without an equals sign are kept for writing yet cannot be looked up, not even with the empty
// key, which matches only "=x". Comparison covers the full length: "k" does not match "k\0ey".
TEST(IniKopieWert, SchluesselUndWert) {
  const std::string datei =
      B("[S]\r\n"
        "a = b = c\r\n"
        "=x\r\n"
        "leer=\r\n"
        "ohne\r\n"
        "[abc\r\n"
        "k\0ey=nul\r\n"
        "w=x\0y\r\n");
  PruefeAbfragen(datei, {
                            {"Wert nach dem ersten =", "S", "a", "b = c"},
                            {"Schlüssel mit Leerzeichen gibt es nicht", "S", "a ", std::nullopt},
                            {"leerer Wert ist leer, nicht fehlend", "S", "leer", ""},
                            {"Zeile ohne = trifft keinen Schlüssel", "S", "ohne", std::nullopt},
                            {"[abc trifft keinen Schlüssel", "S", "[abc", std::nullopt},
                            {"Schlüssel mit NUL", "S", B("k\0ey"), "nul"},
                            {"Anfang vor NUL ist ein anderer Schlüssel", "S", "k", std::nullopt},
                            {"Wert mit NUL vollständig", "S", "w", B("x\0y")},
                            {"leerer Schlüssel nur für die =-Zeile", "S", "", "x"},
                            {"fehlende Sektion", "T", "a", std::nullopt},
                            {"fehlender Schlüssel", "S", "b", std::nullopt},
                        });
}

// Letter case is folded byte by byte as Windows-1252, and not by a fixed distance of 20 hex: FF
// pairs with 9F, whereas FF minus 20 would give DF, the ß. The same distance would wrongly pair F7
// with D7 (÷ and ×) and "{" with "[". The ß has no capital in that code page and matches only
// itself. UTF-8 bytes are not converted here, so C3 BC does not match FC.
TEST(IniKopieWert, GrossUndKleinschreibung) {
  // clang-format off
  const std::string datei =
      "[Vorher]\r\n"
      "Parkplatz=3\r\n"
      "S\xFC" "d-Trib\xFC" "ne=4\r\n"
      "\x9A\x9C\x9E\xFF=5\r\n"
      "\xF7=6\r\n"
      "{=7\r\n"
      "stra\xDF" "e=8\r\n"
      "[\xE4rger]\r\n"
      "x=1\r\n"
      "[Utf8]\r\n"
      "S\xC3\xBC" "d=9\r\n";
  PruefeAbfragen(datei, {
                            {"Sektion klein", "vorher", "Parkplatz", "3"},
                            {"Schlüssel groß", "Vorher", "PARKPLATZ", "3"},
                            {"gemischt", "vORHER", "pArKpLaTz", "3"},
                            {"ü trifft Ü", "VORHER", "S\xDC" "D-TRIB\xDC" "NE", "4"},
                            {"ü trifft ü", "Vorher", "s\xFC" "d-trib\xFC" "ne", "4"},
                            {"UTF-8-ü trifft Windows-1252-ü nicht", "Vorher", "S\xC3\xBC" "d-Trib\xC3\xBC" "ne",
                             std::nullopt},
                            {"š œ ž ÿ treffen Š Œ Ž Ÿ", "Vorher", "\x8A\x8C\x8E\x9F", "5"},
                            {"÷ trifft × nicht", "Vorher", "\xD7", std::nullopt},
                            {"{ trifft [ nicht", "Vorher", "[", std::nullopt},
                            {"ß bleibt ß", "Vorher", "STRA\xDF" "E", "8"},
                            {"ß trifft SS nicht", "Vorher", "STRASSE", std::nullopt},
                            {"ä im Sektionsnamen", "\xC4RGER", "X", "1"},
                            {"Windows-1252-ü trifft UTF-8-ü nicht", "Utf8", "S\xFC" "d", std::nullopt},
                            {"UTF-8 trifft sich selbst", "UTF8", "S\xC3\xBC" "D", "9"},
                        });
  // clang-format on
}

// The last section of a name is chosen first, whatever its letter case, and then the last matching
// key in it. There is no falling back to an earlier section: "nur" stands only in the first
// [Nachher] and is therefore not found, although Schreiben would still write it.
TEST(IniKopieWert, LetztesVorkommenWirdGelesen) {
  const std::string datei =
      "[Vorher]\r\n"
      "Parkplatz=1\r\n"
      "Nahverkehr=1\r\n"
      "Parkplatz=2\r\n"
      "[Nachher]\r\n"
      "Parkplatz=5\r\n"
      "nur=vorne\r\n"
      "[NACHHER]\r\n"
      "PARKPLATZ=6\r\n"
      "parkplatz=7\r\n"
      "[x]\r\n";
  PruefeAbfragen(datei, {
                            {"zweites Vorkommen im Abschnitt", "Vorher", "Parkplatz", "2"},
                            {"einmaliger Schlüssel", "Vorher", "Nahverkehr", "1"},
                            {"letzte Sektion, letzter Schlüssel", "Nachher", "Parkplatz", "7"},
                            {"frühere Sektion gleichen Namens wird nicht gelesen", "Nachher", "nur", std::nullopt},
                        });
}
