#pragma once
// One replacement of a file while it runs (TDateiErsetzen::Ersetzen): what every platform shares
// (the reason of the first failure, the bytes written so far, what was kept aside) and the three
// steps each platform takes in a file of its own (ErsetzungPosix.cpp, ErsetzungWindows.cpp), where
// the completion of a save killed half-way is too (Vollende).

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DateiErsetzen.h"
#include "DateiLesen.h"

class TErsetzung {
public:
  // The platform's replacement of name in ordner.
  static std::unique_ptr<TErsetzung> Neu(const TOrdner& ordner, std::string name, TDateiErsetzen::TSchreiber schreiber,
                                         bool altesAufbewahren);
  virtual ~TErsetzung() = default;
  TErsetzung(const TErsetzung&) = delete;
  TErsetzung& operator=(const TErsetzung&) = delete;

  TErsetzung(const TOrdner& ordner, std::string name, TDateiErsetzen::TSchreiber schreiber, bool altesAufbewahren);

  // Checks, begins, writes what inhalt hands over and completes; returns what is left to report.
  // With unveraendert (the file read, whose very bytes inhalt would write) and the name still
  // holding that file unchanged, it writes nothing and reports what would have stopped the write.
  TDateiErsetzen::TErgebnis Fuehre(const TDateiErsetzen::TInhalt& inhalt,
                                   const TDateiLesen::TKennung* unveraendert = nullptr);

  // The platform's completion of a save killed while it moved the old file aside
  // (TDateiErsetzen::Vollenden).
  static bool Vollende(const TOrdner& ordner, const std::string& name);
  // The reason for a folder that is gone.
  static QString Ordnerweg(const QString& ordner);

protected:
  // Checks the target: what it is, where a link leads, whether it may be replaced, whether it goes
  // aside first (Aufbewahren); notes the file found (Vorgefunden). False on failure (see Scheitert).
  virtual bool Pruefe() = 0;
  // After Pruefe: creates the temporary file; false on failure.
  virtual bool Beginne() = 0;
  // After Pruefe, in place of everything after it: whether a temporary file of groesse bytes could
  // be made, written and renamed over the file found, judged without creating, writing or renaming
  // anything; false with the reason the replace would have given. A killed save's leftovers go
  // (as before any save), so that the names are judged as the replace finds them.
  virtual bool KoennteErsetzen(std::uint64_t groesse) = 0;
  // Appends to the temporary file; false after any failure.
  virtual bool SchreibeTeil(std::string_view teil) = 0;
  // Syncs and renames into place; an existing file that could not be read (too large, unreadable)
  // is first kept under a free name ending in ".bak" (see Beiseite). When the rename fails, the
  // old name holds the old file again and no ".bak" is left.
  virtual bool Abschliessen() = 0;

  // The fixed names of the temporary files.
  static constexpr int TempNamen = TDateiErsetzen::TempNamen;
  static std::string TempName(std::string_view name, int nummer) { return TDateiErsetzen::TempName(name, nummer); }

  // The numbered names of kept files.
  static constexpr int NummerierteNamen = TDateiErsetzen::NummerierteNamen;
  static std::string BakName(std::string_view name, int nummer) { return TDateiErsetzen::BakName(name, nummer); }
  static std::string NeuName(std::string_view name, int nummer) { return TDateiErsetzen::NeuName(name, nummer); }

  // Notes the first failure's reason (a write error when none is given); returns false.
  bool Scheitert(const QString& grund);
  bool Scheitert(int fehler);
  // Every fixed name of a temporary file of name is taken; erster is the first one's path. A name
  // of any other pattern would stay for good after a kill, so the save is refused.
  bool NamenBelegt(const QString& erster, std::string_view name);

  const TOrdner& Ordner;
  const std::string Name;
  const TDateiErsetzen::TSchreiber Schreiber;
  // The last load failed: the old file goes aside even when it reads now.
  const bool AltesAufbewahren;
  // The old file goes aside before the new one takes its name.
  bool Aufbewahren = false;
  bool Fertig = false;
  QString Fehler;
  QString Beiseite;
  // The file that Pruefe found under the name (none when there was none, or it could not be read).
  std::optional<TDateiLesen::TKennung> Vorgefunden;

  // How the old file was kept aside: as a second link or a copy (its own name still holds it), or
  // renamed (its name holds the new file or nothing). Swapped with the new file needs no undoing.
  enum class TBeiseite { Nicht, Verlinkt, Kopiert, Umbenannt };
  TBeiseite Beiseitegelegt = TBeiseite::Nicht;

private:
  bool Schreibe(std::string_view teil);

  std::size_t Geschrieben = 0;
};
