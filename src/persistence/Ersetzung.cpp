#include "Ersetzung.h"

#include <cerrno>
#include <utility>

#include "DateiLesen.h"
#include "QText.h"
#include "i18n/Meldungen.h"

TErsetzung::TErsetzung(const TOrdner& ordner, std::string name, TDateiErsetzen::TSchreiber schreiber,
                       bool altesAufbewahren)
    : Ordner(ordner), Name(std::move(name)), Schreiber(std::move(schreiber)), AltesAufbewahren(altesAufbewahren) {}

TDateiErsetzen::TErgebnis TErsetzung::Fuehre(const TDateiErsetzen::TInhalt& inhalt,
                                             const TDateiLesen::TKennung* unveraendert) {
  bool geschrieben = Pruefe();
  if (geschrieben && unveraendert != nullptr && !Aufbewahren && Vorgefunden == *unveraendert) {
    // The file already holds these bytes: nothing is written, and the player still learns now
    // that a later save would fail.
    KoennteErsetzen(unveraendert->Groesse);
    return {Fehler, {}};
  }
  geschrieben =
      geschrieben && Beginne() && inhalt([this](std::string_view teil) { return Schreibe(teil); }) && Abschliessen();
  if (!geschrieben) Scheitert(QString());
  return {Fehler, Beiseite};
}

QString TErsetzung::Ordnerweg(const QString& ordner) { return Q(Meldung(mOrdnerFehlt, {ordner.toStdString()})); }

bool TErsetzung::Scheitert(const QString& grund) {
  if (Fehler.isEmpty()) Fehler = grund.isEmpty() ? Q(Meldung(mSchreibfehler)) : grund;
  return false;
}

bool TErsetzung::Scheitert(int fehler) { return Scheitert(TDateiLesen::Systemgrund(fehler)); }

bool TErsetzung::NamenBelegt(const QString& erster, std::string_view name) {
  // The first name with its folder and the last: what the player may look at and remove.
  return Scheitert(erster + QStringLiteral(" … ") + Q(TempName(name, TempNamen - 1)) + QStringLiteral(": ") +
                   TDateiLesen::Systemgrund(EEXIST));
}

bool TErsetzung::Schreibe(std::string_view teil) {
  if (!Fehler.isEmpty()) return false;
  // Stops before the file would grow past what the next load reads.
  Geschrieben += teil.size();
  if (Geschrieben > TDateiLesen::Hoechstgroesse) return Scheitert(TDateiLesen::ZuGross(TDateiLesen::Hoechstgroesse));
  return SchreibeTeil(teil);
}
