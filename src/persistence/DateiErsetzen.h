#pragma once
// Replaces a file as a whole: the new contents go into a temporary file beside it, every write is
// checked, the data is synced to disk, and only then the temporary file is renamed over the old
// one. After any failure the old file is untouched and the temporary file removed. Where the
// system allows, the temporary file has no name until it is complete, so that not even a killed
// process leaves one behind.
//
// A symbolic link is followed: its target is replaced and the link stays. Refused are a link that
// leads nowhere (no file comes into being through it elsewhere), a link whose target cannot be
// read, another user's link (see Verknuepfung.h), and anything that is not a regular file (a
// folder, a FIFO, a device).
//
// Every name is taken relative to the held folder (TOrdner). The new contents may not exceed
// what the reader accepts (TDateiLesen::Hoechstgroesse): a file written is always one that reads.
// Temporary files have a few fixed names of their own (TempName), locked while a save writes
// them; those that a killed save left beside the file are removed first, and nothing else: the
// clean-up looks at those few names, however full the folder.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Ordner.h"

class QIODevice;

class TDateiErsetzen {
public:
  // Writes the bytes into the device and returns whether all of them were written. Replaceable
  // so that tests can make a write fail part-way.
  using TSchreiber = std::function<bool(QIODevice& datei, const QByteArray& bytes)>;

  // Hands each piece of the new contents to the sink it is given; stops when the sink fails.
  using TAusgabe = std::function<bool(std::string_view teil)>;
  using TInhalt = std::function<bool(const TAusgabe& ausgabe)>;

  // What a replace leaves to report: why it failed (empty on success), and where an old file
  // that could not be read was kept (empty when none was).
  struct TErgebnis {
    QString Grund;
    QString Aufbewahrt;
  };

  // Replaces name in ordner with what inhalt writes. With altesAufbewahren the old file goes
  // aside (".bak") even when it reads now: its load failed. Never throws.
  static TErgebnis Ersetzen(const TOrdner& ordner, std::string name, const TInhalt& inhalt,
                            const TSchreiber& schreiber = {}, bool altesAufbewahren = false);

  // How many saves of one file may run at once under the fixed names; beyond, a random name.
  static constexpr int TempNamen = 8;
  // The hidden temporary file of a save of name: "." name ".kavento" nummer ".tmp".
  static std::string TempName(std::string_view name, int nummer);

private:
  TDateiErsetzen(const TOrdner& ordner, std::string name, TSchreiber schreiber);
  ~TDateiErsetzen();
  TDateiErsetzen(const TDateiErsetzen&) = delete;
  TDateiErsetzen& operator=(const TDateiErsetzen&) = delete;

  // Checks the target and creates the temporary file; false on failure (see Grund).
  bool Beginne();
  // Appends to the temporary file; false after any failure.
  bool Schreibe(std::string_view teil);
  // Syncs and renames into place; an existing file that could not be read (too large, unreadable)
  // is first kept under a free name ending in ".bak" (see Aufbewahrt). When the rename fails, the
  // old name holds the old file again and no ".bak" is left.
  bool Abschliessen();

  bool Scheitert(const QString& grund);
  bool Scheitert(int fehler);
  bool SchreibeTeil(std::string_view teil);
  void RaeumeAuf() const;
  std::string BakName(int nummer) const;

  const TOrdner& Ordner;
  const std::string Name;
  TSchreiber Schreiber;
  bool AltesAufbewahren = false;
  bool Aufbewahren = false;
  bool Fertig = false;
  std::size_t Geschrieben = 0;
  QString Fehler;
  QString Beiseite;

  // How the old file was kept aside: as a second link or a copy (its own name still holds it), or
  // renamed (its name holds the new file or nothing). Swapped with the new file needs no undoing.
  enum class TBeiseite { Nicht, Verlinkt, Kopiert, Umbenannt };
  TBeiseite Beiseitegelegt = TBeiseite::Nicht;
  void NimmBeiseiteZurueck();

#ifndef _WIN32
  bool ErzeugeTemp(int modus);
  bool GesperrtUnterSeinemNamen() const;
  bool Benenne();  // only where the system has unnamed temporary files
  QString Ordnergrund(int fehler) const;
  bool Ersetze();
  bool BewahreAufUndErsetze();
  bool VerlinkeBeiseite();
  bool KopiereBeiseite();
  bool TauscheOderBenenneUm();

  std::optional<TOrdner> ZielOrdner;  // the folder of the file to replace, links resolved
  std::string Ziel;                   // its name there
  std::string Temp;                   // the new file's name, once it has one
  std::string Bak;                    // the old file's name aside while it is kept
  bool Unbenannt = false;             // created without a name, which it gets when complete
  int Fd = -1;
#else
  bool ErzeugeTemp();
  bool LegeBeiseite();

  std::wstring Ziel;
  std::wstring Temp;
  std::wstring Bak;
  void* Griff = nullptr;  // the temporary file's handle while it is written
#endif
};
