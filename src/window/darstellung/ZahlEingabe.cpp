/*
 * Filters, parses and steps the digits of numeric entries. Anzahl is the strict reader that Stufe
 * relies on, with KeineAnzahl wording its failure; Bereinige instead repairs the entry's text in
 * place.
 */
#include "ZahlEingabe.h"

#include <algorithm>

#include "i18n/Meldungen.h"
#include "persistence/QText.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/umgebung/Umgebung.h"

namespace {

QString NurZiffern(const QString& text, TUmgebung& umgebung) {
  QString ziffern;
  ziffern.reserve(text.size());
  for (const QChar zeichen : text) {
    if (zeichen >= u'0' && zeichen <= u'9') ziffern += zeichen;
  }
  // Comparing lengths gives one beep however many characters were dropped.
  if (ziffern.size() != text.size()) umgebung.Piep();
  return ziffern;
}

}  // namespace

std::optional<std::int32_t> TZahlEingabe::Anzahl(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  std::int64_t wert = 0;
  for (const QChar zeichen : text) {
    if (zeichen < u'0' || zeichen > u'9') return std::nullopt;
    wert = wert * 10 + (zeichen.unicode() - u'0');
    // Checked after each digit, so wert stays far below the 64-bit limit however long the text is.
    // 2147483648 is refused at its last digit.
    if (wert > INT32_MAX) return std::nullopt;
  }
  return static_cast<std::int32_t>(wert);
}

QString TZahlEingabe::KeineAnzahl(const QString& text) {
  // A pasted number can be thousands of digits long; the box shows its beginning and length.
  constexpr int Anzeige = 60;
  const std::string gezeigt = text.size() > Anzeige
                                  ? Meldung(mGekuerzt, {text.left(Anzeige).toStdString(), std::to_string(text.size())})
                                  : text.toStdString();
  return Q(Meldung(mKeineGanzzahl, {gezeigt}));
}

void TZahlEingabe::Bereinige(TBeschrifteteEingabe& eingabe, TUmgebung& umgebung) {
  if (eingabe.text().isEmpty()) eingabe.SetzeText(QStringLiteral("0"));
  const QString vorher = eingabe.text();
  // Read before the text is replaced, which can move the caret.
  const int caret = eingabe.cursorPosition();
  eingabe.SetzeText(NurZiffern(vorher, umgebung));
  eingabe.setCursorPosition(eingabe.text() != vorher ? std::max(caret - 1, 0) : caret);
}

std::optional<QString> TZahlEingabe::Stufe(TBeschrifteteEingabe& eingabe, std::int32_t maximum, int taste,
                                           Qt::KeyboardModifiers mods) {
  // Any key but Up steps down, so callers pass only the two arrows. Ctrl and Alt together multiply
  // to 1000.
  std::int64_t schritt = taste == Qt::Key_Up ? 1 : -1;
  if (mods & Qt::ControlModifier) schritt *= 10;
  if (mods & Qt::AltModifier) schritt *= 100;
  const std::optional<std::int32_t> wert = Anzahl(eingabe.text());
  if (!wert) return KeineAnzahl(eingabe.text());
  // The sum is 64-bit, so a step from near INT32_MAX cannot overflow. With a maximum of 500, 495
  // and Ctrl+Up gives 505, cut to 500.
  const std::int64_t neu = std::min<std::int64_t>(std::max<std::int64_t>(*wert + schritt, 0), maximum);
  eingabe.SetzeText(QString::number(neu));
  return std::nullopt;
}

// The planned spectator entry uses this to decide when typing ends the slider's control of the
// count.
bool TZahlEingabe::Bearbeitet(int taste) {
  return taste == Qt::Key_Backspace || taste == Qt::Key_Delete || (taste >= Qt::Key_0 && taste <= Qt::Key_9);
}
