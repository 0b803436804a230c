#pragma once
// A folder held open for the whole run. Every file operation of the program is done relative to
// this handle, never through the folder's name: a name that is not valid in the locale's encoding,
// a path longer than the system's limit, or a folder deleted and made again under the same name
// all leave the program in the folder it started in. The name serves only for messages.
//
// On Windows the folder is held without delete sharing, so that it can be neither deleted nor
// renamed while the program runs; file operations there go through the folder's wide path.
// What each platform's calls need of the folder is in OrdnerPosix.h and OrdnerWindows.h.

#include <QString>
#include <string>
#include <string_view>

#include "Griff.h"

class TOrdner {
public:
  // The folder the process works in now.
  static TOrdner Arbeitsordner();
  // A folder by its name, which messages then use as it is written; the working folder for an
  // empty name.
  static TOrdner Von(const QString& pfad);
  // Takes over a handle that the platform's code opened (KeinGriff, with the error of the
  // opening, when it failed); the name serves messages.
  TOrdner(TGriff griff, QString name, int fehler);

  TOrdner(TOrdner&& anderer) noexcept;
  TOrdner& operator=(TOrdner&& anderer) noexcept;
  ~TOrdner();
  TOrdner(const TOrdner&) = delete;
  TOrdner& operator=(const TOrdner&) = delete;

  // For messages: the folder's name, with native separators.
  const QString& Name() const { return Anzeige; }
  // For messages: the name of a file in the folder.
  QString Datei(std::string_view name) const;

  // The error of the opening, 0 when the folder is open.
  int Fehler() const { return Oeffnungsfehler; }
  // The handle the folder is held by.
  TGriff Griff() const { return Halt; }

private:
  TOrdner() = default;
  // A file's name after the folder's, joined by trenner.
  static QString MitDatei(const QString& ordner, std::string_view name, QChar trenner);

  QString Anzeige;
  int Oeffnungsfehler = 0;
  TGriff Halt = KeinGriff;
};
