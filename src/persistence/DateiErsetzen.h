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
// clean-up looks at those few names, however full the folder. A save that finds every one of them
// taken is refused: a name of any other pattern would stay for good after a kill.
//
// An old file kept aside gets its ".bak" name only once it is complete. Where it must be moved
// aside (it can be neither linked nor copied, and the file system cannot swap two names), the
// complete new file waits under a ".new" name meanwhile; a save killed in that instant leaves no
// file under the name, and the next start puts the ".new" file in its place (Vollenden).
//
// The work of one replacement is TErsetzung's (Ersetzung.h), whose platform steps are in
// ErsetzungPosix.cpp and ErsetzungWindows.cpp.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "DateiLesen.h"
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
  //
  // unveraendert: the file as it was read (TDateiLesen::TErgebnis::Kennung), given when inhalt
  // writes exactly the bytes read from it. While the name still holds that file unchanged, nothing
  // is written (no temporary file, no sync, no rename: the file keeps its time and identity), and
  // the result is what the replace would have reported before its first write: the same checks of
  // the file, its links and its folder, the temporary names, the file-size limit and the free
  // space, judged without writing. Otherwise the replace runs as it always does.
  static TErgebnis Ersetzen(const TOrdner& ordner, std::string name, const TInhalt& inhalt,
                            const TSchreiber& schreiber = {}, bool altesAufbewahren = false,
                            const TDateiLesen::TKennung* unveraendert = nullptr);

  // How many saves of one file may run at once under the fixed names; beyond, a save is refused.
  static constexpr int TempNamen = 8;
  // The hidden temporary file of a save of name: "." name ".kavento" nummer ".tmp".
  static std::string TempName(std::string_view name, int nummer);

  // How many numbered names a kept file tries before the save gives up.
  static constexpr int NummerierteNamen = 100;
  // The old file kept aside: name ".bak", then name ".1.bak" and so on.
  static std::string BakName(std::string_view name, int nummer);
  // The complete new file while the old one is moved aside: name ".new", name ".1.new" and so on.
  static std::string NeuName(std::string_view name, int nummer);

  // Completes a save killed while it moved the old file aside: when nothing at all is under name,
  // the newest ".new" file of name that is the user's own, not empty and not held by a running
  // save takes that name (never replacing anything). Returns whether one did. Never throws.
  static bool Vollenden(const TOrdner& ordner, std::string_view name);

  TDateiErsetzen() = delete;
};
