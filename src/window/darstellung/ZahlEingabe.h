#pragma once
// The rules of the numeric entries: digits only, a count read as a 32-bit number, the steps of
// the arrow keys and the message for a count that does not convert.

#include <QString>
#include <cstdint>
#include <optional>

class TBeschrifteteEingabe;
class TUmgebung;

class TZahlEingabe {
public:
  // The text of an entry as a 32-bit count: decimal digits only, at most 2147483647.
  static std::optional<std::int32_t> Anzahl(const QString& text);
  // The error box's text for an entry that holds no such count.
  static QString KeineAnzahl(const QString& text);
  // Drops every character but the digits, with a beep when there was one; an emptied entry reads
  // "0". The caret stays where it was, one back when a character went.
  static void Bereinige(TBeschrifteteEingabe& eingabe, TUmgebung& umgebung);
  // Up and down by 1, with Ctrl by 10, with Alt by 100, within 0 and maximum; the message when
  // the entry holds no count.
  static std::optional<QString> Stufe(TBeschrifteteEingabe& eingabe, std::int32_t maximum, int taste,
                                      Qt::KeyboardModifiers mods);
  // Whether a key edits the digits of an entry.
  static bool Bearbeitet(int taste);
};
