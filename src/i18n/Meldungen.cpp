/*
 * Holds the program's message templates in one table and fills in their placeholders. The table is
 * built from the German texts on first use, whichever function comes first; from then on
 * SetzeMeldung swaps single entries and MeldungenZuruecksetzen puts the German ones back. Meldung
 * reads the entry as it is at the time of the call and returns a new string, so a text already
 * handed out does not change when the table does.
 */
#include "Meldungen.h"

#include <cstddef>
#include <utility>

// clang-format off
constexpr std::array<std::string_view, MeldungAnzahl + 1> MeldungVorgaben = {
    "",
    "Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2",                                 // 1
    "Die Einstellungsdatei „%1“ kann nicht geladen werden: %2",                                 // 2
    "Die Einstellungsdatei „%1“ kann nicht erstellt werden: %2",                                // 3
    "Die Einstellungsdatei „%1“ kann nicht geschrieben werden: %2",                             // 4
    "Die bisherige Einstellungsdatei „%1“ konnte nicht gelesen werden; sie bleibt als „%2“ erhalten.", // 5
    "die Verknüpfung zeigt auf keine vorhandene Datei",                                        // 6
    "keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät)",                                 // 7
    "die Datei ist zu groß (mehr als %1 MiB)",                                                 // 8
    "der Ordner „%1“ existiert nicht mehr",                                                    // 9
    "Schreibfehler",                                                                           // 10
    "unbekannter Fehler",                                                                      // 11
    "„%1“ ist keine gültige ganze Zahl.",                                                      // 12
    "%1… (%2 Zeichen)",                                                                        // 13
    "Planungshilfe ohne Gewähr",                                                               // 14
    "%1 nach %2 kopieren",                                                                     // 15
    "die Datei ist schreibgeschützt",                                                          // 16
    "die Datei ist von einem anderen Programm geöffnet",                                       // 17
    "der Datenträger ist voll",                                                                // 18
    "Die bisherige Einstellungsdatei „%1“ konnte nicht geladen werden: %3; sie bleibt als „%2“ erhalten.", // 19
    "die Datei enthält keinen der Abschnitte [Information], [Vorher], [Nachher] und [Einstellungen] "
    "(die Datei eines anderen Programms, oder in einer Kodierung gespeichert, die Kavento nicht liest, "
    "etwa UTF-32)", // 20
};
// clang-format on

namespace {

// Never destroyed: a save from an exit handler, which may run after the statics made since its
// registration are gone, still words its messages.
std::array<std::string, MeldungAnzahl + 1>& Tabelle() {
  // The lambda runs once, on the first call. It copies the views into strings, because an entry
  // must own its text once SetzeMeldung replaces it.
  static auto* const tabelle = [] {
    auto* t = new std::array<std::string, MeldungAnzahl + 1>;
    for (std::size_t i = 0; i < t->size(); ++i) (*t)[i] = std::string(MeldungVorgaben[i]);
    return t;
  }();
  return *tabelle;
}

}  // namespace

std::string Meldung(TMeldungNr nr, std::initializer_list<std::string_view> werte) {
  const std::string& vorlage = Tabelle()[nr];
  std::string text;
  text.reserve(vorlage.size());
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    // A '%' counts as a placeholder only with a digit 1 to 3 behind it; "%4" or a '%' at the end
    // is copied as it stands. One digit is read, so "%12" is the first value followed by "2".
    if (vorlage[i] == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '3') {
      const std::size_t n = static_cast<std::size_t>(vorlage[i + 1] - '1');
      // With too few values the placeholder stays visible: entry 13 given only "abc" becomes "abc…
      // (%2 Zeichen)".
      if (n < werte.size()) {
        text += werte.begin()[n];
        ++i;
        continue;
      }
    }
    text += vorlage[i];
  }
  return text;
}

// nr indexes the array unchecked, so it must not exceed MeldungAnzahl.
void SetzeMeldung(TMeldungNr nr, std::string text) { Tabelle()[nr] = std::move(text); }

void MeldungenZuruecksetzen() {
  // Starts at 1, so entry 0 keeps whatever it holds.
  for (unsigned nr = 1; nr <= MeldungAnzahl; ++nr)
    SetzeMeldung(static_cast<TMeldungNr>(nr), std::string(MeldungVorgaben[nr]));
}
