#pragma once
// A folder held open for the whole run. Every file operation of the program is done relative to
// this handle, never through the folder's name: a name that is not valid in the locale's encoding,
// a path longer than the system's limit, or a folder deleted and made again under the same name
// all leave the program in the folder it started in. The name serves only for messages.
//
// On Windows the folder is held without delete sharing, so that it can be neither deleted nor
// renamed while the program runs; file operations there go through the folder's wide path.

#include <QString>
#include <string>
#include <string_view>

class TOrdner {
public:
  // The folder the process works in now.
  static TOrdner Arbeitsordner();
  // A folder by its name, which messages then use as it is written; the working folder for an
  // empty name.
  static TOrdner Von(const QString& pfad);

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

#ifndef _WIN32
  int Fd() const { return Griff; }
  // The folder was deleted since it was opened.
  bool Geloescht() const;
  // A second handle on the same folder (for a link's target folder that is this one).
  TOrdner Kopie() const;
  // The folder name relative to this one, or absolute, as a link gives it.
  TOrdner Unterordner(const std::string& pfad) const;
#else
  // The folder's path for the wide-character API, without a trailing separator.
  const std::wstring& Pfad() const { return Weg; }
  // The wide path of a file in the folder.
  std::wstring DateiPfad(std::string_view name) const;
#endif

private:
  TOrdner() = default;
  QString Anzeige;
  int Oeffnungsfehler = 0;
#ifndef _WIN32
  int Griff = -1;
#else
  std::wstring Weg;
  void* Griff = nullptr;
#endif
};
