#pragma once
// The texts of the error boxes and of the notice in the window, by the key the language file
// gives them in its section [Messages]. The persistence layer words most messages and has no
// window to ask, so the table is one for the whole program: German until the language load
// replaces entries. "%1" to "%3" stand for the values the text is given.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

enum TMeldungNr : unsigned {
  mNichtGelesen = 1,            // settings.ini cannot be read: %1 its path, %2 the reason
  mNichtGeladen = 2,            // settings.ini cannot be loaded: %1, %2
  mNichtErstellt = 3,           // settings.ini cannot be created: %1, %2
  mNichtGeschrieben = 4,        // settings.ini cannot be written: %1, %2
  mAufbewahrt = 5,              // an unreadable settings.ini was kept: %1 its path, %2 the copy's
  mZeigtInsLeere = 6,           // reason: a link to nothing
  mKeineGewoehnlicheDatei = 7,  // reason: a FIFO, device or folder
  mZuGross = 8,                 // reason: larger than %1 MiB
  mOrdnerFehlt = 9,             // reason: the folder %1 is gone
  mSchreibfehler = 10,          // reason when the system gives none
  mUnbekannterFehler = 11,      // reason of an unforeseen failure
  mKeineGanzzahl = 12,          // a spectator entry that is no number: %1 the text
  mGekuerzt = 13,               // a long text in a message: %1 its beginning, %2 its length
  mHinweis = 14,                // the notice under the stand picture
  mKopieren = 15,               // what a copy button does, for screen readers: %1 from, %2 to
  mSchreibgeschuetzt = 16,      // reason (Windows): the read-only attribute
  mAnderesProgramm = 17,        // reason (Windows): another program holds the file
  mDatentraegerVoll = 18,       // reason (Windows): the disk is full
  mAufbewahrtUngeladen = 19,    // a settings.ini read but not loaded was kept: %1, %2 as for 5, %3 the reason
  mKeineEinstellungen = 20,     // reason: none of the settings file's sections in it
};
inline constexpr unsigned MeldungAnzahl = 20;
inline constexpr std::string_view MeldungSektion = "Messages";

// The text of entry nr, its "%1" to "%3" replaced by werte in one pass (a value holding "%2"
// stays as it is); a missing value or placeholder is no error.
std::string Meldung(TMeldungNr nr, std::initializer_list<std::string_view> werte = {});

// Replaces entry nr (UTF-8) for the rest of the run.
void SetzeMeldung(TMeldungNr nr, std::string text);

// Every entry back to German: the start of each language load.
void MeldungenZuruecksetzen();

// The German texts, entry 0 unused.
extern const std::array<std::string_view, MeldungAnzahl + 1> MeldungVorgaben;
