#pragma once
// Load and save of settings.ini, applied to a form. The file is read only when it is a regular
// file of sensible size, and replaced as a whole (TDateiErsetzen), so a failure never leaves a
// half-written settings file behind.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "DateiErsetzen.h"
#include "DateiLesen.h"
#include "Ordner.h"
#include "i18n/Meldungen.h"

class TEinstellungsFormular;

class TEinstellungen {
public:
  using TSchreiber = TDateiErsetzen::TSchreiber;

  // The file name in the folder, which must outlive this object.
  explicit TEinstellungen(const TOrdner& ordner, std::string name = "settings.ini", TSchreiber schreiber = {});

  // Loads the file into the form (creating it from the form's state when it does not exist),
  // upgrades older versions, writes the normalised file back (nothing when the file already holds
  // exactly those bytes) and recalculates. Failures are
  // reported through the form after the recalculation. A file that failed to load in any way
  // is kept aside (settings.ini.bak) before any later save replaces it; so is a non-empty file
  // in which none of the file's sections is found, which is neither applied nor written back.
  void Laden(TEinstellungsFormular& formular);

  // Writes the form's state; returns false after reporting a failure through the form. When it
  // fails, the previous file stays as it was. An old file that could not be read is kept aside
  // (settings.ini.bak) before it is replaced, with a message.
  bool Speichern(TEinstellungsFormular& formular);

  // The file's name for messages.
  QString Pfad() const { return Ordner.Datei(Name); }

  // One load or one save of the file under a path, for tools and tests.
  static void Laden(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber = {});
  static bool Speichern(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber = {});

  // The bytes a save writes for the form's current state.
  static QByteArray Inhalt(const TEinstellungsFormular& formular);

private:
  // Applies a file's bytes read to the form and writes them back (failures added to fehler); a
  // file without any section of its own is neither applied nor written over. A write-back of the
  // very bytes read writes nothing while the file read (kennung) is unchanged under its name.
  void Anwenden(std::string&& bytes, const std::optional<TDateiLesen::TKennung>& kennung,
                TEinstellungsFormular& formular, QString& fehler);
  // Replaces the file and adds what its result has to report to meldungen (unveraendert: see
  // TDateiErsetzen::Ersetzen).
  TDateiErsetzen::TErgebnis Schreibe(const TDateiErsetzen::TInhalt& inhalt, TMeldungNr grundNr, QString& meldungen,
                                     const TDateiLesen::TKennung* unveraendert = nullptr);

  const TOrdner& Ordner;
  const std::string Name;
  const TSchreiber Schreiber;
  // The last load failed: the file goes aside before the next save replaces it.
  bool AltesAufbewahren = false;
  // Why it failed after the file was read (its values could not be loaded): the message that it
  // was kept says so. Empty when it could not even be read.
  QString AltesUngeladen;
};
