/*
 * Carries out a file replacement or its later completion by handing the work to TErsetzung, and
 * turns a lack of memory into an ordinary result for the caller. It also builds the temporary,
 * kept and waiting names from the file's name and a number.
 */
#include "DateiErsetzen.h"

#include <cerrno>
#include <memory>
#include <new>
#include <utility>

#include "DateiLesen.h"
#include "Ersetzung.h"

TDateiErsetzen::TErgebnis TDateiErsetzen::Ersetzen(const TOrdner& ordner, std::string name, const TInhalt& inhalt,
                                                   const TSchreiber& schreiber, bool altesAufbewahren,
                                                   const TDateiLesen::TKennung* unveraendert) {
  try {
    const std::unique_ptr<TErsetzung> ersetzung = TErsetzung::Neu(ordner, std::move(name), schreiber, altesAufbewahren);
    return ersetzung->Fuehre(inhalt, unveraendert);
  } catch (const std::bad_alloc&) {
    // A reason that is not empty marks the failure; no kept file is reported.
    return {TDateiLesen::Systemgrund(ENOMEM), {}};
  }
}

// For settings.ini and 3 this gives ".settings.ini.kavento3.tmp".
std::string TDateiErsetzen::TempName(std::string_view name, int nummer) {
  return '.' + std::string(name) + ".kavento" + std::to_string(nummer) + ".tmp";
}

namespace {
// Number 0 is left out: settings.ini gives "settings.ini.bak", then "settings.ini.1.bak" for 1.
std::string Nummeriert(std::string_view name, int nummer, std::string_view endung) {
  return std::string(name) + (nummer == 0 ? std::string() : '.' + std::to_string(nummer)) + std::string(endung);
}
}  // namespace

std::string TDateiErsetzen::BakName(std::string_view name, int nummer) { return Nummeriert(name, nummer, ".bak"); }

std::string TDateiErsetzen::NeuName(std::string_view name, int nummer) { return Nummeriert(name, nummer, ".new"); }

bool TDateiErsetzen::Vollenden(const TOrdner& ordner, std::string_view name) {
  try {
    return TErsetzung::Vollende(ordner, std::string(name));
  } catch (const std::bad_alloc&) {
    return false;
  }
}
