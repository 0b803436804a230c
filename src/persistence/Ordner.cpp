/*
 * Moves ownership of a folder handle between objects and joins file names to folder names. A
 * moved-from object is left with KeinGriff, so one handle is never closed twice.
 */
#include "Ordner.h"

#include <utility>

TOrdner::TOrdner(TGriff griff, QString name, int fehler)
    : Anzeige(std::move(name)), Oeffnungsfehler(fehler), Halt(griff) {}

TOrdner::TOrdner(TOrdner&& anderer) noexcept
    : Anzeige(std::move(anderer.Anzeige)),
      Oeffnungsfehler(anderer.Oeffnungsfehler),
      Halt(std::exchange(anderer.Halt, KeinGriff)) {}

TOrdner& TOrdner::operator=(TOrdner&& anderer) noexcept {
  if (this != &anderer) {
    // Takes the old handle, which its destructor closes at the end of this block.
    TOrdner alt(std::move(*this));
    Anzeige = std::move(anderer.Anzeige);
    Oeffnungsfehler = anderer.Oeffnungsfehler;
    Halt = std::exchange(anderer.Halt, KeinGriff);
  }
  return *this;
}

QString TOrdner::MitDatei(const QString& ordner, std::string_view name, QChar trenner) {
  const QString datei = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (ordner.isEmpty()) return datei;
  // Both "a" and "a/" with file "b" give "a/b".
  return ordner.endsWith(trenner) ? ordner + datei : ordner + trenner + datei;
}
