// The language file on the real window: which text each section and key reaches, how values are
// read and decoded, what stays untouched, and that selections and settings.ini do not depend on it.
// And the shipped files: each names exactly the keys the program reads, the German one gives the
// built-in texts, the English one leaves no German word in the window and its messages.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QSet>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "KaventoTest.h"
#include "i18n/Meldungen.h"
#include "i18n/TextTabellen.h"
#include "model/Katalog.h"
#include "persistence/QText.h"

namespace {

// The column words as they end or stand inside the widgets' object names. Geaendert puts each of
// them in place of "<col>", so one expectation covers both columns.
const QStringList Spalten{QStringLiteral("Aktuell"), QStringLiteral("Geplant")};

// Every text of the window that no recalculation writes, by where it is shown:
//   "Titel"      the window caption as the window system gets it,
//   "Anwendung"  the application title,
//   a name       the text of that label, group box or button, or the caption of that edit,
//   "name#i"     item i of a list, "name#n" its item count, "name@" its selected index.
using TTexte = std::map<QString, QString>;

// Takes a snapshot by walking the widget tree by type, so a new named widget joins the comparison
// without a change here. The parameter is not const because winId() may create the native window.
// Keys are object names: two widgets of one name would share an entry, and the one visited later
// would win.
TTexte Texte(TKavento& fenster) {
  TTexte texte;
  fenster.winId();  // the caption the window system shows exists once the native window does
  // windowHandle() is null until the native window exists, so this read has to follow winId(). The
  // handle's title is compared rather than windowTitle(), because QWidget gives "[*]" in a window
  // title a meaning of its own and only the handle shows what became of it.
  texte[QStringLiteral("Titel")] = fenster.windowHandle()->title();
  texte[QStringLiteral("Anwendung")] = fenster.AnwendungsTitel();
  // The captions of the edits are labels too. They are collected here so that the next loop can
  // leave them out; otherwise a caption with an object name would appear under two places, and one
  // changed text would be reported twice.
  QSet<const QLabel*> beschriftungen;
  for (const auto* edit : fenster.findChildren<TBeschrifteteEingabe*>()) {
    texte[edit->objectName()] = edit->Beschriftung()->text();
    beschriftungen.insert(edit->Beschriftung());
  }
  for (const auto* label : fenster.findChildren<QLabel*>()) {
    if (!label->objectName().isEmpty() && !beschriftungen.contains(label)) texte[label->objectName()] = label->text();
  }
  for (const auto* gruppe : fenster.findChildren<QGroupBox*>()) texte[gruppe->objectName()] = gruppe->title();
  for (const auto* knopf : fenster.findChildren<QAbstractButton*>()) {
    if (!knopf->objectName().isEmpty()) texte[knopf->objectName()] = knopf->text();
  }
  // A list of five items yields seven entries: "#0" to "#4", "#n" and "@". With the count and the
  // selected index in the snapshot, a language file that lengthened a list or moved its selection
  // would show up as a difference, even if the item texts were right.
  for (const auto* liste : fenster.findChildren<TAuswahlListe*>()) {
    const QString name = liste->objectName();
    texte[name + QStringLiteral("#n")] = QString::number(liste->count());
    texte[name + u'@'] = QString::number(liste->currentIndex());
    for (int i = 0; i < liste->count(); ++i) texte[name + u'#' + QString::number(i)] = liste->itemText(i);
  }
  return texte;
}

// Differences between two snapshots, one line each.
std::string Unterschiede(const TTexte& erwartet, const TTexte& gesehen) {
  // Stays empty when both snapshots agree, so the tests compare the result with "" and a failure
  // prints each differing place instead of two whole maps.
  std::string bericht;
  const auto zeile = [&](const QString& wo, const QString& soll, const QString& ist) {
    bericht +=
        (wo + QStringLiteral(": expected \"") + soll + QStringLiteral("\", got \"") + ist + QStringLiteral("\"\n"))
            .toStdString();
  };
  // The first pass finds places that are gone or hold another text. A place misspelt in a test's
  // expectations ends up here as "<missing>", because Geaendert adds it to the expected map while
  // the window has no such widget.
  for (const auto& [wo, soll] : erwartet) {
    const auto ist = gesehen.find(wo);
    if (ist == gesehen.end())
      zeile(wo, soll, QStringLiteral("<missing>"));
    else if (ist->second != soll)
      zeile(wo, soll, ist->second);
  }
  // The second pass only looks for places that were not expected at all. Differing texts of common
  // places are already in the report from the first pass.
  for (const auto& [wo, ist] : gesehen) {
    if (!erwartet.contains(wo)) zeile(wo, QStringLiteral("<missing>"), ist);
  }
  return bericht;
}

// A change to the default texts; "<col>" in the place stands for both column words.
using TAenderungen = std::vector<std::pair<QString, QString>>;

// Works on its own copy of the snapshot, so the caller can go on using the defaults.
// "Label_Parkplatz<col>" sets Label_ParkplatzAktuell and Label_ParkplatzGeplant to the same text;
// a place without "<col>" is set once. If a place is named twice, the later change wins.
TTexte Geaendert(TTexte texte, const TAenderungen& aenderungen) {
  for (const auto& [wo, text] : aenderungen) {
    if (!wo.contains(QStringLiteral("<col>"))) {
      texte[wo] = text;
      continue;
    }
    // replace() alters the string it is called on, so each round starts from a fresh copy of the
    // place. Without the copy the first round would use up "<col>" and the second column would
    // never be reached.
    for (const QString& spalte : Spalten) texte[QString(wo).replace(QStringLiteral("<col>"), spalte)] = text;
  }
  return texte;
}

// The caption expected as soon as something named lang.txt exists but gives no language of its
// own. The defaults are taken without such a file, when the caption has no language part, so even
// an empty file changes this one text and nearly every case lists it.
const QString MitSprache = QStringLiteral("Kavento (Version 9) - Deutsch");

// One row of the parameterized test: the bytes to write as lang.txt and the complete list of texts
// they may change. A text that changes without being listed fails the case just as a listed one
// that does not change.
struct TFall {
  // Becomes part of the test's name, so it has to be unique and may hold only ASCII letters,
  // digits and underscores; GoogleTest rejects other names.
  const char* Name;
  // Raw bytes, since the encoding is part of what is tested. Built from a string literal, the
  // array ends at the first zero byte, so content with zero bytes has to be appended byte by byte
  // as Utf16Le does.
  QByteArray Datei;
  TAenderungen Aenderungen;  // beyond these, every text keeps its default
};

// GoogleTest finds this overload through the namespace of TFall and prints the case name with it.
// Without it, a failure would show the parameter as a dump of its bytes.
void PrintTo(const TFall& fall, std::ostream* os) { *os << fall.Name; }

QByteArray Mal(int n, const char* teil) { return QByteArray(teil).repeated(n); }

// The text as a "Unicode" file of a Windows editor: FF FE, then UTF-16 little-endian code units.
QByteArray Utf16Le(const QString& text) {
  QByteArray bytes("\xFF\xFE");
  // A QChar is one UTF-16 code unit, not one character. "Ε" (U+0395) becomes the bytes 95 03,
  // while "😀" lies beyond U+FFFF and passes through this loop twice, as two surrogates with four
  // bytes in all.
  for (const QChar c : text) {
    // Appending single characters keeps zero bytes: "[" gives 5B 00. The low byte has to come
    // first to agree with the mark FF FE.
    bytes += static_cast<char>(c.unicode() & 0xFF);
    bytes += static_cast<char>(c.unicode() >> 8);
  }
  return bytes;
}

// Builds its row in a loop because the keys follow the order of StatistikNamen. Keys count from 1
// and the array from 0, so key 1 is expected in the label named after StatistikNamen[0] and key 18
// in that of StatistikNamen[17].
TFall AlleStatistikTitel() {
  TFall fall{"StatistikSchluessel1Bis18", "[Statistics]\r\n", {{QStringLiteral("Titel"), MitSprache}}};
  for (int k = 1; k <= 18; ++k) {
    fall.Datei += QByteArray::number(k) + "=Titel " + QByteArray::number(k) + "\r\n";
    fall.Aenderungen.emplace_back(QStringLiteral("Label_") + Q(StatistikNamen[k - 1]),
                                  QStringLiteral("Titel %1").arg(k));
  }
  return fall;
}

// Expected item places count from 0 and file keys from 1: [Turf] 5 is item "#4". [Bank] feeds
// lists 1, 3, 5 and 7, [Stand] lists 2, 4, 6 and 8, [Turf] list 9. An empty value is still a value
// and empties its text; a group title then keeps just the two blanks the program puts around it.
// Tribuenennamen expects only the caption to change, since the snapshot holds no accessible names
// and no list has the focus that brings a stand name into Label_Tribuene.
std::vector<TFall> Faelle() {
  // Some literals are split, as in "Fran\xE7" "ais", because a hex escape takes in every hex digit
  // that follows and would swallow the "a". The length limit counts characters: 3000 bytes come
  // out as 2047 characters, a value of exactly 2047 stays whole. A matching pair of quotes is
  // dropped and the blanks inside it stay, while an unmatched pair such as "Pick' is shown as it
  // stands. Without a byte-order mark, bytes that form no valid UTF-8, such as a lone FC, are
  // expected as Windows-1252.
  const QString titel = QStringLiteral("Titel");
  return {
      {"LeereDatei", "", {{titel, MitSprache}}},
      {"NurSprache",
       "[Information]\r\nLanguage=English\r\n",
       {{titel, QStringLiteral("Kavento (Version 9) - English")}}},
      {"ProduktnameUndVersionswort",
       "[Strings]\r\n13=Stadionplaner\r\n14=Ausgabe\r\n",
       {{titel, QStringLiteral("Stadionplaner (Ausgabe 9) - Deutsch")},
        {QStringLiteral("Anwendung"), QStringLiteral("Stadionplaner")}}},
      {"LeereWerte",
       "[Information]\nLanguage=\n[Groups]\n1=\n8=\n[Labels]\n1=\n5=\n[Statistics]\n4=\n[Settings]\n1=\n3=\n"
       "[Stand]\n1=\n",
       {{titel, QStringLiteral("Kavento (Version 9) - ")},
        {QStringLiteral("GroupBox_Aktuell"), QStringLiteral("  ")},
        {QStringLiteral("GroupBox_Tribuene"), QStringLiteral("  ")},
        {QStringLiteral("Label_Parkplatz<col>"), QString()},
        {QStringLiteral("LabeledEdit_Zuschauer<col>"), QString()},
        {QStringLiteral("Label_StadionKapazitaet"), QString()},
        {QStringLiteral("ToolButton_NeuLaden"), QString()},
        {QStringLiteral("CheckBox_StarsVerwenden"), QString()},
        {QStringLiteral("ComboBox_Stadion<col>2#0"), QString()},
        {QStringLiteral("ComboBox_Stadion<col>4#0"), QString()},
        {QStringLiteral("ComboBox_Stadion<col>6#0"), QString()},
        {QStringLiteral("ComboBox_Stadion<col>8#0"), QString()}}},
      {"AlleGruppen",
       "[Groups]\n1=Now\n2=Planned\n3=Travel\n4=Stadium\n5=Decoration\n6=Other\n7=Statistics\n8=Selected stand\n",
       {{titel, MitSprache},
        {QStringLiteral("GroupBox_Aktuell"), QStringLiteral(" Now ")},
        {QStringLiteral("GroupBox_Geplant"), QStringLiteral(" Planned ")},
        {QStringLiteral("GroupBox_Anreise<col>"), QStringLiteral(" Travel ")},
        {QStringLiteral("GroupBox_Stadion<col>"), QStringLiteral(" Stadium ")},
        {QStringLiteral("GroupBox_Dekoration<col>"), QStringLiteral(" Decoration ")},
        {QStringLiteral("GroupBox_Sonstiges<col>"), QStringLiteral(" Other ")},
        {QStringLiteral("GroupBox_Statistik"), QStringLiteral(" Statistics ")},
        {QStringLiteral("GroupBox_Tribuene"), QStringLiteral(" Selected stand ")}}},
      // The blanks of a caption come from the program, not from the file.
      {"GruppeMitRandLeerzeichen",
       "[Groups]\n7=  Statistics  \n",
       {{titel, MitSprache}, {QStringLiteral("GroupBox_Statistik"), QStringLiteral(" Statistics ")}}},
      {"StandUndBankZweitesElementInAllenAchtListen",
       "[Stand]\n2=Stehplaetze\n[Bank]\n2=Kurve B\n",
       {{titel, MitSprache},
        {QStringLiteral("ComboBox_Stadion<col>2#1"), QStringLiteral("Stehplaetze")},
        {QStringLiteral("ComboBox_Stadion<col>4#1"), QStringLiteral("Stehplaetze")},
        {QStringLiteral("ComboBox_Stadion<col>6#1"), QStringLiteral("Stehplaetze")},
        {QStringLiteral("ComboBox_Stadion<col>8#1"), QStringLiteral("Stehplaetze")},
        {QStringLiteral("ComboBox_Stadion<col>1#1"), QStringLiteral("Kurve B")},
        {QStringLiteral("ComboBox_Stadion<col>3#1"), QStringLiteral("Kurve B")},
        {QStringLiteral("ComboBox_Stadion<col>5#1"), QStringLiteral("Kurve B")},
        {QStringLiteral("ComboBox_Stadion<col>7#1"), QStringLiteral("Kurve B")}}},
      {"EinzelneListen",
       "[Turf]\n5=Hybrid\n[Parking]\n1=None\n[PubTrans]\n10=Metro\n[Gastro]\n7=Gourmet\n[Deco]\n16=Statue\n",
       {{titel, MitSprache},
        {QStringLiteral("ComboBox_Stadion<col>9#4"), QStringLiteral("Hybrid")},
        {QStringLiteral("ComboBox_Parkplatz<col>#0"), QStringLiteral("None")},
        {QStringLiteral("ComboBox_Nahverkehr<col>#9"), QStringLiteral("Metro")},
        {QStringLiteral("ComboBox_Gastronomie<col>#6"), QStringLiteral("Gourmet")},
        {QStringLiteral("ComboBox_Dekoration<col>1#15"), QStringLiteral("Statue")},
        {QStringLiteral("ComboBox_Dekoration<col>2#15"), QStringLiteral("Statue")},
        {QStringLiteral("ComboBox_Dekoration<col>3#15"), QStringLiteral("Statue")},
        {QStringLiteral("ComboBox_Dekoration<col>4#15"), QStringLiteral("Statue")}}},
      // Key 0, keys past the end of every list or table, and a key with a leading zero.
      {"SchluesselAusserhalbNieGelesen",
       "[Bank]\n0=x\n01=x\n11=x\n[Stand]\n0=x\n12=x\n[Turf]\n0=x\n6=x\n[Parking]\n11=x\n[PubTrans]\n11=x\n"
       "[Gastro]\n8=x\n[Deco]\n0=x\n17=x\n[Stadium]\n0=x\n10=x\n[Strings]\n0=x\n15=x\n[Groups]\n0=x\n9=x\n"
       "[Labels]\n0=x\n6=x\n[Statistics]\n0=x\n19=x\n[Settings]\n0=x\n7=x\n",
       {{titel, MitSprache}}},
      {"GrossUndKleinschreibung",
       "[STRINGS]\n13=Planer\n[information]\nlanguage=English\n[sTaNd]\n1=Keine\n[GROUPS]\n2=Plan\n",
       {{titel, QStringLiteral("Planer (Version 9) - English")},
        {QStringLiteral("Anwendung"), QStringLiteral("Planer")},
        {QStringLiteral("ComboBox_Stadion<col>2#0"), QStringLiteral("Keine")},
        {QStringLiteral("ComboBox_Stadion<col>4#0"), QStringLiteral("Keine")},
        {QStringLiteral("ComboBox_Stadion<col>6#0"), QStringLiteral("Keine")},
        {QStringLiteral("ComboBox_Stadion<col>8#0"), QStringLiteral("Keine")},
        {QStringLiteral("GroupBox_Geplant"), QStringLiteral(" Plan ")}}},
      {"Anfuehrungszeichen",
       "[Settings]\n1=\"Reload\"\n2='Save'\n4=\"  Crowd  \"\n5=\"Pick'\n6=  Manual  \n",
       {{titel, MitSprache},
        {QStringLiteral("ToolButton_NeuLaden"), QStringLiteral("Reload")},
        {QStringLiteral("ToolButton_Speichern"), QStringLiteral("Save")},
        {QStringLiteral("Label_Zuschauer"), QStringLiteral("  Crowd  ")},
        {QStringLiteral("Label_ZuschauerWaehle"), QStringLiteral("\"Pick'")},
        {QStringLiteral("Label_ZuschauerManuell"), QStringLiteral("Manual")}}},
      {"ErstesVorkommenZaehlt",
       "[Labels]\n1=Erster\n1=Zweiter\n[Labels]\n1=Dritter\n",
       {{titel, MitSprache}, {QStringLiteral("Label_Parkplatz<col>"), QStringLiteral("Erster")}}},
      {"Hoechstens2047Zeichen",
       "[Statistics]\n4=" + Mal(3000, "x") + "\n5=" + Mal(3000, "\xFC") + "\n6=" + Mal(2047, "y") + "\n",
       {{titel, MitSprache},
        {QStringLiteral("Label_StadionKapazitaet"), QString(2047, u'x')},
        {QStringLiteral("Label_AnreiseKapazitaet"), QString(2047, u'ü')},
        {QStringLiteral("Label_GastronomieKapazitaet"), QString(2047, u'y')}}},
      // clang-format off
      {"Windows1252",
       "[Strings]\r\n13=Kavent\xFC\r\n[Information]\r\nLanguage=Fran\xE7" "ais \x80\r\n[Labels]\r\n1=Stra\xDF" "e:\r\n",
       {{titel, QStringLiteral("Kaventü (Version 9) - Français €")},
        {QStringLiteral("Anwendung"), QStringLiteral("Kaventü")},
        {QStringLiteral("Label_Parkplatz<col>"), QStringLiteral("Straße:")}}},
      // clang-format on
      {"Utf8MitBom",
       "\xEF\xBB\xBF[Strings]\n13=Kaventü\n[Information]\nLanguage=Ελληνικά\n",
       {{titel, QStringLiteral("Kaventü (Version 9) - Ελληνικά")},
        {QStringLiteral("Anwendung"), QStringLiteral("Kaventü")}}},
      {"Utf16MitBom",
       Utf16Le(QStringLiteral(
           "[Strings]\r\n13=Kaventü\r\n[Information]\r\nLanguage=Ελληνικά 😀\r\n[Labels]\r\n1=Straße:\r\n")),
       {{titel, QStringLiteral("Kaventü (Version 9) - Ελληνικά 😀")},
        {QStringLiteral("Anwendung"), QStringLiteral("Kaventü")},
        {QStringLiteral("Label_Parkplatz<col>"), QStringLiteral("Straße:")}}},
      // A header without ']' still opens its section, one with text after ']' too; a section
      // whose name came before is not read; vertical tabs are blanks.
      {"SektionskoepfeUndBlanks",
       "[Information\r\nLanguage=ohne Klammer\r\n[Labels]x]\r\n1=Erster\r\n[Settings]\r\n\v1\v=\vReload\v\r\n"
       "[labels]\r\n2=nie\r\n",
       {{titel, QStringLiteral("Kavento (Version 9) - ohne Klammer")},
        {QStringLiteral("Label_Parkplatz<col>"), QStringLiteral("Erster")},
        {QStringLiteral("ToolButton_NeuLaden"), QStringLiteral("Reload")}}},
      // What Linux editors write: UTF-8 without the byte-order mark.
      {"Utf8OhneBom",
       "[Information]\nLanguage=T\xC3\xBCrk\n[Strings]\n11=\xE2\x82\xAC\n[Labels]\n4=Eintritt (\xE2\x82\xAC):\n",
       {{titel, QStringLiteral("Kavento (Version 9) - Türk")},
        {QStringLiteral("LabeledEdit_Eintritt<col>"), QStringLiteral("Eintritt (€):")}}},
      {"Tribuenennamen", "[Stadium]\n1=North-west\n2=North\n9=Pitch\n", {{titel, MitSprache}}},
      {"Beschriftungen1Bis5",
       "[Labels]\n1=Parking:\n2=Public transport:\n3=Catering:\n4=Ticket:\n5=Crowd:\n",
       {{titel, MitSprache},
        {QStringLiteral("Label_Parkplatz<col>"), QStringLiteral("Parking:")},
        {QStringLiteral("Label_Nahverkehr<col>"), QStringLiteral("Public transport:")},
        {QStringLiteral("Label_Gastronomie<col>"), QStringLiteral("Catering:")},
        {QStringLiteral("LabeledEdit_Eintritt<col>"), QStringLiteral("Ticket:")},
        {QStringLiteral("LabeledEdit_Zuschauer<col>"), QStringLiteral("Crowd:")}}},
      AlleStatistikTitel(),
      {"Einstellungen1Bis6",
       "[Settings]\n1=Reload\n2=Save\n3=Use Stars\n4=Spectators\n5=Choose:\n6=Manual\n",
       {{titel, MitSprache},
        {QStringLiteral("ToolButton_NeuLaden"), QStringLiteral("Reload")},
        {QStringLiteral("ToolButton_Speichern"), QStringLiteral("Save")},
        {QStringLiteral("CheckBox_StarsVerwenden"), QStringLiteral("Use Stars")},
        {QStringLiteral("Label_Zuschauer"), QStringLiteral("Spectators")},
        {QStringLiteral("Label_ZuschauerWaehle"), QStringLiteral("Choose:")},
        {QStringLiteral("Label_ZuschauerManuell"), QStringLiteral("Manual")}}},
      // A caption is shown as written, whatever the window system makes of "[*]".
      {"TitelMitPlatzhalterzeichen",
       "[Information]\nLanguage=[*] x [*][*]\n",
       {{titel, QStringLiteral("Kavento (Version 9) - [*] x [*][*]")}}},
  };
}

// TEST_P needs GetParam(), which WithParamInterface adds to the window fixture. The other tests
// use the plain fixture under a second name, so they form a suite of their own and run once
// instead of once per row.
class SpracheDatei : public KaventoTest, public ::testing::WithParamInterface<TFall> {};
using SpracheFenster = KaventoTest;

}  // namespace

// Compares two windows built in the same way, the first before lang.txt exists and the second
// after. The first one supplies the built-in texts, so the table names only changes and does not
// have to repeat every default.
TEST_P(SpracheDatei, ErsetztGenauDieGenanntenTexte) {
  Erzeuge(false);
  const TTexte vorgaben = Texte(*Fenster);
  // The first window is gone before the file is written, so its snapshot cannot contain anything
  // read from the file.
  Fenster.reset();

  LegeAn(QStringLiteral("lang.txt"), GetParam().Datei);
  Erzeuge(false);
  EXPECT_EQ(Unterschiede(Geaendert(vorgaben, GetParam().Aenderungen), Texte(*Fenster)), "");
  // The product name (key 13 of [Strings]) has to reach the application object as well as the
  // window.
  EXPECT_EQ(QCoreApplication::applicationName(), Fenster->AnwendungsTitel());
  EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
  // None of the rows may raise a message box: keys out of range, broken section headers and
  // overlong values are passed over or cut in silence.
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

// The rows get their names from TFall::Name, as in
// Sprache/SpracheDatei.ErsetztGenauDieGenanntenTexte/LeereDatei, so a single case can be picked
// with a filter. Without the lambda they would only be numbered, and the numbers would shift with
// each row put in between.
INSTANTIATE_TEST_SUITE_P(Sprache, SpracheDatei, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.Name); });

// Fixes the built-in texts themselves. The parameterized test measures changes against whatever
// the window shows without a file, so it would not notice a default that had changed; the literals
// here do.
TEST_F(SpracheFenster, OhneDateiBleibenTitelUndVorgaben) {
  Erzeuge();
  EXPECT_EQ(Fenster->windowTitle(), QStringLiteral("Kavento (Version 9)"));
  EXPECT_EQ(Fenster->windowHandle()->title(), QStringLiteral("Kavento (Version 9)"));
  EXPECT_EQ(Fenster->AnwendungsTitel(), QStringLiteral("Kavento"));
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Kavento"));
  // The built-in title ends in two blanks, while a title from the file gets one blank on either
  // side, as the AlleGruppen case expects.
  EXPECT_EQ(Finde<QGroupBox>(QStringLiteral("GroupBox_Tribuene"))->title(), QStringLiteral(" Gewählte Tribüne  "));
  EXPECT_EQ(Finde<QGroupBox>(QStringLiteral("GroupBox_Aktuell"))->title(), QStringLiteral(" Aktuell "));
  // The accessible name joins the stand's name and the column, which tells lists apart that look
  // alike to a screen reader. List 4 belongs to the fourth stand name.
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Liste(QStringLiteral("ComboBox_StadionAktuell4")))->text(QAccessible::Name),
      QStringLiteral("Ost-Tribüne, Aktuell"));
}

// A file that exists but cannot be read counts as present: the caption gains its language part,
// all else keeps the defaults, and no message appears.
TEST_F(SpracheFenster, UnlesbareDateiGibtVorgabenOhneMeldung) {
  Erzeuge(false);
  const TTexte vorgaben = Texte(*Fenster);
  Fenster.reset();

  // A folder of that name exists and yet cannot be read as a file. Unlike withdrawn read
  // permission, this also works when the tests run as root.
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("lang.txt")));
  Erzeuge();
  EXPECT_EQ(Unterschiede(Geaendert(vorgaben, {{QStringLiteral("Titel"), MitSprache}}), Texte(*Fenster)), "");
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
  // The window still recalculates.
  Waehle(QStringLiteral("ComboBox_GastronomieGeplant"), 1);
  // Index 1 is the second item of the list. Its capacity of 3000 appears with a dot between the
  // thousands, which shows that a selection still leads to new figures after the failed read.
  EXPECT_EQ(Text(QStringLiteral("Label_GastronomieKapazitaetGeplant")), QStringLiteral("3.000"));
}

// Covers two moments at which a box can appear: during start, through a folder in place of
// settings.ini, and later through input. Both have to carry the product name from the file.
TEST_F(SpracheFenster, FehlermeldungenTragenDenNeuenProduktnamen) {
  LegeAn(QStringLiteral("lang.txt"), "[Strings]\n13=Stadionplaner\n");
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("settings.ini")));
  Erzeuge();
  // Has to stop the test when it fails, because front() on an empty list is undefined. The same
  // holds for the check before back() further down.
  ASSERT_FALSE(Umgebung->Meldungen.isEmpty());
  EXPECT_EQ(Umgebung->Titel.front(), QStringLiteral("Stadionplaner"));

  // A pasted spectator count too large for the recalculation.
  Umgebung->Titel.clear();
  ASSERT_EQ(Regler()->value(), 0);
  // The value goes in through the clipboard and a real Ctrl+V, the way a user enters it, and
  // selectAll() makes it replace the old content rather than join it. 99999999999 is greater than
  // 2147483647, the largest signed 32-bit number.
  QApplication::clipboard()->setText(QStringLiteral("99999999999"));
  TBeschrifteteEingabe* zuschauer = Edit(QStringLiteral("LabeledEdit_ZuschauerAktuell"));
  zuschauer->setFocus();
  zuschauer->selectAll();
  QTest::keyClick(zuschauer, Qt::Key_V, Qt::ControlModifier);
  ASSERT_FALSE(Umgebung->Titel.isEmpty());
  // How many boxes appear is left open; each of them has to bear the new name. The expected list
  // is therefore as long as the one seen, with the same title in every position.
  EXPECT_EQ(Umgebung->Titel, QStringList(Umgebung->Titel.size(), QStringLiteral("Stadionplaner")));
  EXPECT_TRUE(Umgebung->Meldungen.back().contains(QStringLiteral("99999999999")))
      << Umgebung->Meldungen.back().toStdString();
}

// Markup, entities and "&" in the file must reach the screen as the characters they are. Labels
// and mnemonic widgets need different treatment for that, so both kinds are checked.
TEST_F(SpracheFenster, TexteAusDerDateiErscheinenAlsSchlichteZeichen) {
  LegeAn(QStringLiteral("lang.txt"),
         "[Statistics]\n4=<b>x</b>\n[Labels]\n1=<img src=x>\n4=a &amp; b\n[Settings]\n1=A&B\n3=A&B\n"
         "[Groups]\n5=A&B\n8=&Tribune\n");
  Erzeuge();

  // This check covers how the labels are drawn. text() returns "<b>x</b>" whatever the format is,
  // so the comparisons below would pass even if Qt's automatic format turned the text into bold
  // type.
  for (const QLabel* label : Fenster->findChildren<QLabel*>()) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  }
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaet")), QStringLiteral("<b>x</b>"));
  EXPECT_EQ(Text(QStringLiteral("Label_ParkplatzGeplant")), QStringLiteral("<img src=x>"));
  EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittAktuell"))->Beschriftung()->text(), QStringLiteral("a &amp; b"));

  // "&&" is how buttons and group boxes show one literal '&'; what they show is "A&B".
  const auto gezeigt = [](QObject* element) {
    // The accessible name of a button or group box is its text after mnemonics are resolved, so it
    // stands for what the user sees, whereas text() returns the string with its doubled "&".
    return QAccessible::queryAccessibleInterface(element)->text(QAccessible::Name);
  };
  QToolButton* laden = Finde<QToolButton>(QStringLiteral("ToolButton_NeuLaden"));
  // A single "&" would make "B" the shortcut letter and vanish from the button, which is why the
  // stored text differs from the one in the file.
  EXPECT_EQ(laden->text(), QStringLiteral("A&&B"));
  EXPECT_EQ(gezeigt(laden), QStringLiteral("A&B"));
  QCheckBox* stars = Box(QStringLiteral("CheckBox_StarsVerwenden"));
  EXPECT_EQ(stars->text(), QStringLiteral("A&&B"));
  EXPECT_EQ(gezeigt(stars), QStringLiteral("A&B"));
  EXPECT_EQ(Finde<QGroupBox>(QStringLiteral("GroupBox_DekorationAktuell"))->title(), QStringLiteral(" A&&B "));
  EXPECT_EQ(Finde<QGroupBox>(QStringLiteral("GroupBox_Tribuene"))->title(), QStringLiteral(" &&Tribune "));
  // The name is made of the group's text, the list's number and the column. Here the "&" stands
  // once, since the doubled form belongs to titles and button texts only.
  EXPECT_EQ(gezeigt(Liste(QStringLiteral("ComboBox_DekorationGeplant3"))), QStringLiteral("A&B 3, Geplant"));
}

// Checks texts that the program puts together from several keys, with blanks, figures and the full
// stop coming from the program.
TEST_F(SpracheFenster, SaetzeDerStatistikAusErsetztenTexten) {
  LegeAn(QStringLiteral("lang.txt"),
         "[Strings]\n2=stadium\n5=No pay-back\n6=Break-even\n8=from\n9=ticket price\n11=$\n");
  Erzeuge();
  Finde<QToolButton>(QStringLiteral("ToolButton_NeuLaden"))->click();
  // With the default price of 15 and 500 spectators the income is 15 * 500 = 7500, followed by the
  // currency sign from key 11.
  EXPECT_EQ(Text(QStringLiteral("Label_TicketEinnahmenAktuell")), QStringLiteral("7.500 $"));

  Waehle(QStringLiteral("ComboBox_StadionGeplant2"), 3);
  EXPECT_EQ(Text(QStringLiteral("Label_UmbauKostenAenderung")), QStringLiteral("280.000 $"));
  EXPECT_EQ(Text(QStringLiteral("Label_UeberkapazitaetBeiGeplant")), QStringLiteral("stadium"));
  EXPECT_EQ(Text(QStringLiteral("Label_Amortisierung")), QStringLiteral("No pay-back."));
  // The parts come in the order key 6, key 8, amount, key 11, key 9: "Break-even", "from", "21",
  // "$", "ticket price". The full stop is not in the file.
  EXPECT_EQ(Text(QStringLiteral("Label_MoeglicheAmortisierung")), QStringLiteral("Break-even from 21 $ ticket price."));
}

// Gives each key a value that names its origin, such as "Turf5", so a text that changes shows at
// once which key reached it. What is checked is both sides: texts these sections must not touch,
// and the last item of several lists, which they must.
TEST_F(SpracheFenster, TexteOhneSchluesselBleiben) {
  // Every section with keys 0 to 20.
  QByteArray datei;
  for (const char* sektion : {"Information", "Stadium", "Strings", "Bank", "Stand", "Turf", "Parking", "PubTrans",
                              "Gastro", "Deco", "Groups", "Labels", "Statistics", "Settings"}) {
    // 14 sections with 21 keys each. Key 0 and the keys past the end of a list are written too, so
    // the counts compared below would reveal a list that took in surplus items.
    datei += QByteArray("[") + sektion + "]\n";
    for (int k = 0; k <= 20; ++k) datei += QByteArray::number(k) + "=" + sektion + QByteArray::number(k) + "\n";
  }
  Erzeuge(false);
  const TTexte vorgaben = Texte(*Fenster);
  Fenster.reset();
  LegeAn(QStringLiteral("lang.txt"), datei);
  Erzeuge(false);
  const TTexte texte = Texte(*Fenster);

  for (const QString& spalte : Spalten) {
    const QString bernabeu = QStringLiteral("CheckBox_Bernabeu") + spalte;
    EXPECT_EQ(texte.at(bernabeu), QStringLiteral("Bernabéu"));
  }
  // These are the remaining fixed texts and two calculated ones. Label_StadionKapazitaetAktuell
  // holds a figure, whereas Label_StadionKapazitaet without the column word is its title and does
  // come from the file. at() throws if a name is no longer in the window.
  for (const char* name : {"Label_ZuschauerProzent", "Label_Copyright", "Label_Tribuene", "ToolButton_AktuellZuGeplant",
                           "ToolButton_GeplantZuAktuell", "Label_StadionKapazitaetAktuell", "Label_Amortisierung"}) {
    EXPECT_EQ(texte.at(QLatin1String(name)), vorgaben.at(QLatin1String(name))) << name;
  }
  // Lists keep their length and selection; every item is replaced.
  for (const auto& [wo, text] : vorgaben) {
    if (wo.endsWith(QStringLiteral("#n")) || wo.endsWith(u'@')) {
      EXPECT_EQ(texte.at(wo), text) << wo.toStdString();
    }
  }
  // The item number is one less than the key: "#4" shows key 5. These are the last items of their
  // lists, with 5, 10, 11 and 16 entries.
  EXPECT_EQ(texte.at(QStringLiteral("ComboBox_StadionGeplant9#4")), QStringLiteral("Turf5"));
  EXPECT_EQ(texte.at(QStringLiteral("ComboBox_StadionAktuell1#9")), QStringLiteral("Bank10"));
  EXPECT_EQ(texte.at(QStringLiteral("ComboBox_StadionAktuell2#10")), QStringLiteral("Stand11"));
  EXPECT_EQ(texte.at(QStringLiteral("ComboBox_DekorationGeplant4#15")), QStringLiteral("Deco16"));
  // The caption still ends in "Deutsch" because [Information] has only numbered keys here and none
  // called Language.
  EXPECT_EQ(texte.at(QStringLiteral("Titel")), QStringLiteral("Strings13 (Strings14 9) - Deutsch"));
}

// Runs a first start twice, without and with a language file, and compares the bytes of the
// settings.ini that each start writes. Item texts and stand names from the file must not find
// their way into it.
TEST_F(SpracheFenster, ErsterStartZeigtElementNullUndSchreibtDieselbeEinstellungsdatei) {
  Erzeuge();
  const QByteArray ohneSprache = Lies(QStringLiteral("settings.ini"));
  // Without this stop, a start that wrote nothing would leave two empty results, and the
  // comparison at the end would pass.
  ASSERT_FALSE(ohneSprache.isEmpty());
  Fenster.reset();
  // The second window has to find no settings either; otherwise it would load the first one's file
  // and not be a first start.
  ASSERT_TRUE(QFile::remove(Ordner.filePath(QStringLiteral("settings.ini"))));

  // Every first item and every stand name replaced.
  QByteArray datei = "[Stadium]\n";
  for (int n = 1; n <= 9; ++n) datei += QByteArray::number(n) + "=Stand " + QByteArray::number(n) + "\n";
  for (const char* sektion : {"Bank", "Stand", "Turf", "Parking", "PubTrans", "Gastro", "Deco"}) {
    datei += QByteArray("[") + sektion + "]\n1=Erstes " + sektion + "\n";
  }
  LegeAn(QStringLiteral("lang.txt"), datei);
  Erzeuge();

  // An index of 0 together with a replaced text shows that the lists are preset by position. A
  // search for the German text of the first item would find nothing here.
  for (const TAuswahlListe* liste : Fenster->findChildren<TAuswahlListe*>()) {
    EXPECT_EQ(liste->currentIndex(), 0) << liste->objectName().toStdString();
    EXPECT_TRUE(liste->currentText().startsWith(QStringLiteral("Erstes "))) << liste->objectName().toStdString();
  }
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell9"))->currentText(), QStringLiteral("Erstes Turf"));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_NahverkehrGeplant"))->currentText(), QStringLiteral("Erstes PubTrans"));
  EXPECT_EQ(Lies(QStringLiteral("settings.ini")), ohneSprache);
}

// Saves three selections with the German texts and loads them with replaced ones. All other lists
// are compared as well, so a selection that slipped into a wrong list would be seen.
TEST_F(SpracheFenster, AuswahlAusDerEinstellungsdateiBleibt) {
  Erzeuge();
  Waehle(QStringLiteral("ComboBox_StadionGeplant4"), 3);
  Waehle(QStringLiteral("ComboBox_StadionAktuell1"), 2);
  Waehle(QStringLiteral("ComboBox_DekorationGeplant2"), 5);
  Finde<QToolButton>(QStringLiteral("ToolButton_Speichern"))->click();
  // Records the indices before the window goes, keyed by object name, because the widgets of the
  // next window are different objects.
  std::map<QString, int> auswahl;
  for (const TAuswahlListe* liste : Fenster->findChildren<TAuswahlListe*>())
    auswahl[liste->objectName()] = liste->currentIndex();
  const QByteArray gespeichert = Lies(QStringLiteral("settings.ini"));
  Fenster.reset();

  // Each key is the chosen index plus one: index 3 needs key 4, index 2 key 3, index 5 key 6. So
  // the three chosen items are the ones with new texts.
  LegeAn(QStringLiteral("lang.txt"), "[Stand]\n4=Vier\n[Bank]\n3=Drei\n[Deco]\n6=Sechs\n");
  Erzeuge();
  for (const TAuswahlListe* liste : Fenster->findChildren<TAuswahlListe*>()) {
    EXPECT_EQ(liste->currentIndex(), auswahl.at(liste->objectName())) << liste->objectName().toStdString();
  }
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionGeplant4"))->currentText(), QStringLiteral("Vier"));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_StadionAktuell1"))->currentText(), QStringLiteral("Drei"));
  EXPECT_EQ(Liste(QStringLiteral("ComboBox_DekorationGeplant2"))->currentText(), QStringLiteral("Sechs"));
  // Starting with a language file must leave the saved file as it was, byte for byte.
  EXPECT_EQ(Lies(QStringLiteral("settings.ini")), gespeichert);
}

// A stand has two names: the one from the file for display, and the fixed German one as its key in
// settings.ini. If saving used the displayed name, a change of language would lose the saved
// stands.
TEST_F(SpracheFenster, OstTribueneZeigtDenNeuenNamenUndSpeichertUnterDemAlten) {
  LegeAn(QStringLiteral("lang.txt"), "[Stadium]\n4=East stand\n");
  TKavento& k = Erzeuge();
  k.activateWindow();
  // Focus events reach a widget only while its window is active. Without the wait, setFocus()
  // would merely note the widget and Label_Tribuene might not be updated yet.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&k));

  Liste(QStringLiteral("ComboBox_StadionGeplant4"))->setFocus();
  EXPECT_EQ(Text(QStringLiteral("Label_Tribuene")), QStringLiteral("East stand"));
  Waehle(QStringLiteral("ComboBox_StadionGeplant4"), 2);
  EXPECT_EQ(Text(QStringLiteral("Label_Tribuene")), QStringLiteral("East stand"));

  Finde<QToolButton>(QStringLiteral("ToolButton_Speichern"))->click();
  const QByteArray datei = Lies(QStringLiteral("settings.ini"));
  ASSERT_TRUE(datei.contains("[Nachher]"));
  // "Ost-Tribüne" is a key in both column sections, so the search begins at [Nachher]; only there
  // was the value set to 2. FC is the single byte for "ü" in the file's Latin-1 encoding.
  EXPECT_TRUE(datei.mid(datei.indexOf("[Nachher]")).contains("Ost-Trib\xFCne=2")) << datei.toStdString();
  EXPECT_FALSE(datei.contains("East"));
}

// Gives one button a text too long for the bar and the other a very short one, to see who yields
// when the row runs out of room.
TEST_F(SpracheFenster, WerkzeugknoepfePassenSichDenNeuenTextenAn) {
  LegeAn(QStringLiteral("lang.txt"), "[Settings]\n1=Aus der Datei neu laden\n2=S\n");
  Erzeuge();
  const QToolButton* laden = Finde<QToolButton>(QStringLiteral("ToolButton_NeuLaden"));
  const QToolButton* speichern = Finde<QToolButton>(QStringLiteral("ToolButton_Speichern"));
  // The short text keeps its width; the long one gives way to what the image buttons leave.
  EXPECT_EQ(speichern->width(), speichern->sizeHint().width());
  // Narrower than its hint means that the long text is cut, rather than pushing the elements after
  // it out of the bar.
  EXPECT_LT(laden->width(), laden->sizeHint().width());
  // The row stays closed: each element begins where the one before it ends, and ends in the bar.
  int x = 4;
  for (const char* name : {"ToolButton_NeuLaden", "ToolButton_Speichern", "ToolButton_Trenner1",
                           "ToolButton_AktuellZuGeplant", "ToolButton_GeplantZuAktuell", "ToolButton_Trenner2"}) {
    // x holds the end of the element before. An overlap or a hole in the row fails at the first
    // element out of place, whose name is then printed.
    const QWidget* element = Finde<QWidget>(QLatin1String(name));
    EXPECT_EQ(element->x(), x) << name;
    x += element->width();
  }
  // After the loop x is the right end of the last separator, which has to meet the edge of the bar
  // exactly.
  EXPECT_EQ(x, Finde<QWidget>(QStringLiteral("ToolBar_Buttons"))->width());
  // The image buttons do not share in the shrinking; the long text alone gives up the width.
  EXPECT_EQ(Finde<QWidget>(QStringLiteral("ToolButton_AktuellZuGeplant"))->width(), 24);
}

// ---------------------------------------------------------------------------------------------
// The shipped language files

namespace {

// KAVENTO_SPRACHORDNER has to be a string literal, since it is joined to "/" at compile time. The
// check is an EXPECT because ASSERT macros cannot be used in a function that returns a value; if
// opening fails, the result is empty and the caller's comparisons fail too.
QByteArray Gelieferte(const char* name) {
  QFile datei(QStringLiteral(KAVENTO_SPRACHORDNER "/") + QLatin1String(name));
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << datei.fileName().toStdString();
  return datei.readAll();
}

// Every key of a file as "Section/key", in the order the file names them; a section line that no
// comment line directly precedes is noted as "no comment before [Section]".
std::vector<std::string> SchluesselDerDatei(const QByteArray& bytes) {
  // Keeps repeated keys and their order, as the caller checks both.
  std::vector<std::string> gesehen;
  QString sektion;
  bool kommentar = false;
  for (const QString& roh : QString::fromUtf8(bytes).split(u'\n')) {
    // Trimming also removes the "\r" of Windows line ends, which splitting at "\n" leaves behind.
    const QString zeile = roh.trimmed();
    if (zeile.startsWith(u';')) {
      kommentar = true;
      continue;
    }
    if (zeile.startsWith(u'[')) {
      // For "[Bank]" the bracket is at index 5, so 5 - 1 = 4 characters are taken from index 1:
      // "Bank".
      sektion = zeile.mid(1, zeile.indexOf(u']') - 1);
      if (!kommentar && sektion != QStringLiteral("Information"))
        gesehen.push_back("no comment before [" + sektion.toStdString() + "]");
    } else if (zeile.contains(u'=')) {
      // The key is everything before the first "=", so further "=" signs belong to the value. A
      // blank before the sign stays in the key, which is then reported as unknown.
      gesehen.push_back((sektion + u'/' + zeile.left(zeile.indexOf(u'='))).toStdString());
    }
    // Any line that is not a comment clears the mark, an empty one included, so a comment counts
    // only when it stands right above its section.
    kommentar = false;
  }
  return gesehen;
}

}  // namespace

// The expected keys come from SprachSektionen, the table of sections and key counts, so a key
// added there has to be added to both shipped files before this test passes again.
TEST(GelieferteSprachen, NennenJedenGelesenenSchluesselEinmalUndKeinenAnderen) {
  std::vector<std::string> gelesen{"Information/Language"};
  for (const TSprachSektion& s : SprachSektionen) {
    for (unsigned k = 1; k <= s.Schluessel; ++k) gelesen.push_back(std::string(s.Name) + '/' + std::to_string(k));
  }
  for (const char* name : {"lang.en.txt", "lang.de.txt"}) {
    SCOPED_TRACE(name);
    const QByteArray bytes = Gelieferte(name);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 as Linux editors write it";
    const std::vector<std::string> genannt = SchluesselDerDatei(bytes);
    std::string fehlt, fremd;
    for (const std::string& k : gelesen) {
      // A count other than 1 catches a missing key as well as a repeated one.
      if (std::count(genannt.begin(), genannt.end(), k) != 1) fehlt += k + ' ';
    }
    for (const std::string& k : genannt) {
      // The notes about missing section comments are no known keys either, so they end up in this
      // list without a check of their own.
      if (std::find(gelesen.begin(), gelesen.end(), k) == gelesen.end()) fremd += k + ' ';
    }
    EXPECT_EQ(fehlt, "") << "read by the program, but not named exactly once";
    EXPECT_EQ(fremd, "") << "named, but never read (or a section without its comment)";
    // This equality includes the two checks before it. Those stay useful because they name the
    // keys at fault, while this one alone notices a wrong order.
    EXPECT_EQ(genannt, gelesen) << "in the program's order";
  }
}

// The item sections are as long as the lists they name.
TEST(GelieferteSprachen, ListensektionenSoLangWieIhreListen) {
  // "Stand" appears twice because two categories take their items from that one section. Both
  // lists therefore need the same length as the section.
  const std::vector<std::pair<std::string_view, TKategorie>> listen{
      {"Bank", TKategorie::Kurve},         {"Stand", TKategorie::TribueneNS},  {"Stand", TKategorie::TribueneOW},
      {"Turf", TKategorie::Rasen},         {"Parking", TKategorie::Parkplatz}, {"PubTrans", TKategorie::Nahverkehr},
      {"Gastro", TKategorie::Gastronomie}, {"Deco", TKategorie::Deko}};
  for (const auto& [sektion, kategorie] : listen) {
    EXPECT_EQ(SchluesselVon(sektion), Katalog(kategorie).size()) << sektion;
  }
}

// Applies the German file and expects what an empty file would give: only the caption changes. So
// the file can serve as a starting point for a translation without altering a text.
TEST_F(SpracheFenster, DeutscheVorlageGibtGenauDieEingebautenTexte) {
  Erzeuge(false);
  const TTexte vorgaben = Texte(*Fenster);
  Fenster.reset();
  LegeAn(QStringLiteral("lang.txt"), Gelieferte("lang.de.txt"));
  Erzeuge(false);
  EXPECT_EQ(Unterschiede(Geaendert(vorgaben, {{QStringLiteral("Titel"), MitSprache}}), Texte(*Fenster)), "");
  // Message numbers start at 1 and run up to and including MeldungAnzahl. The messages appear in
  // no widget, so the snapshot cannot cover them and they are compared with their defaults one by
  // one.
  for (unsigned nr = 1; nr <= MeldungAnzahl; ++nr) {
    EXPECT_EQ(Meldung(static_cast<TMeldungNr>(nr)), MeldungVorgaben[nr]) << nr;
  }
}

// Every text of the window, what screen readers hear and the error boxes are English. The words
// both languages share are the only texts that stay.
TEST_F(SpracheFenster, EnglischeDateiLaesstKeinDeutschesWort) {
  Erzeuge(false);
  const TTexte deutsch = Texte(*Fenster);
  Fenster.reset();
  LegeAn(QStringLiteral("lang.txt"), Gelieferte("lang.en.txt"));
  // mkdir() fails if the name is already taken, so this line also makes sure that no settings.ini
  // was there. The folder provokes a real error message at the next start.
  ASSERT_TRUE(QDir(Ordner.path()).mkdir(QStringLiteral("settings.ini")));
  Erzeuge();
  const TTexte englisch = Texte(*Fenster);
  const QSet<QString> gleich{QStringLiteral("Stars"),     QStringLiteral("Bernabéu"),  QStringLiteral("Reputation"),
                             QStringLiteral("2 - Kiosk"), QStringLiteral("2 - Villa"), QStringLiteral("Kavento")};
  for (const auto& [wo, text] : deutsch) {
    // Counts and selections must be equal in both languages, so they are left out. Trimming lets a
    // group title with its surrounding blanks match a shared word.
    if (wo.endsWith(QStringLiteral("#n")) || wo.endsWith(u'@') || gleich.contains(text.trimmed())) continue;
    // The test for an empty text has to come first, because front() is undefined on an empty
    // string.
    if (text.isEmpty() || text.front().isDigit() || text.front() == u'-') continue;  // figures
    EXPECT_NE(englisch.at(wo), text) << wo.toStdString();
  }
  EXPECT_EQ(englisch.at(QStringLiteral("Titel")), QStringLiteral("Kavento (Version 9) - English"));
  EXPECT_EQ(englisch.at(QStringLiteral("Label_Copyright")), QStringLiteral("Planning aid without guarantee"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Finde<QToolButton>(QStringLiteral("ToolButton_AktuellZuGeplant")))
                ->text(QAccessible::Name),
            QStringLiteral("Copy Current to Planned"));
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Liste(QStringLiteral("ComboBox_StadionGeplant4")))->text(QAccessible::Name),
      QStringLiteral("East stand, Planned"));
  // The real error of a folder in place of settings.ini, and a spectator count that is no number.
  ASSERT_EQ(Umgebung->Meldungen.size(), 1);
  // The path between the quotation marks and the system's reason after the colon vary with the
  // machine, so only the fixed parts of the sentence are compared, here and in the next check.
  EXPECT_TRUE(Umgebung->Meldungen[0].startsWith(QStringLiteral("The settings file “")))
      << Umgebung->Meldungen[0].toStdString();
  EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("” cannot be read: ")))
      << Umgebung->Meldungen[0].toStdString();
  // 70 digits exceed what the message quotes: it is expected to show the first 60, then an
  // ellipsis and the full length of 70.
  Einfuegen(QStringLiteral("LabeledEdit_ZuschauerAktuell"), QString(70, u'9'));
  ASSERT_GE(Umgebung->Meldungen.size(), 2);
  EXPECT_EQ(Umgebung->Meldungen.back(), QStringLiteral("“") + QString(60, u'9') +
                                            QStringLiteral("… (70 characters)” is not a valid whole number."));

  // The next window without a language file is German again, messages and all.
  Fenster.reset();
  ASSERT_TRUE(QFile::remove(Ordner.filePath(QStringLiteral("lang.txt"))));
  Erzeuge(false);
  // The first snapshot was taken before any language file existed. Getting it back shows that no
  // English text outlives its window.
  EXPECT_EQ(Unterschiede(deutsch, Texte(*Fenster)), "");
  // Meldung() is called without a window, so its texts live outside of it and have to be reset by
  // the next start. The values fill the sentence in order: "a", then "b".
  EXPECT_EQ(Meldung(mKopieren, {"a", "b"}), "a nach b kopieren");
}
