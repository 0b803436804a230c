#pragma once
// Replaces a file as a whole: the new contents go into a temporary file beside it, every write is
// checked, the data is synced to disk, and only then the temporary file is renamed over the old
// one. After any failure the old file is untouched and the temporary file removed. Where the
// system allows, the temporary file has no name until it is complete, so that not even a killed
// process leaves one behind.
//
// A symbolic link is followed: its target is replaced and the link stays. A link that leads
// nowhere is refused (no file comes into being through it elsewhere), and so is anything that is
// not a regular file (a folder, a FIFO, a device).

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QIODevice;

class TDateiErsetzen {
public:
  // Writes the bytes into the device and returns whether all of them were written. Replaceable
  // so that tests can make a write fail part-way.
  using TSchreiber = std::function<bool(QIODevice& datei, const QByteArray& bytes)>;

  explicit TDateiErsetzen(const QString& pfad, TSchreiber schreiber = {});
  ~TDateiErsetzen();
  TDateiErsetzen(const TDateiErsetzen&) = delete;
  TDateiErsetzen& operator=(const TDateiErsetzen&) = delete;

  // Checks the target and creates the temporary file; false on failure (see Grund).
  bool Beginne();
  // Appends to the temporary file; false after any failure.
  bool Schreibe(std::string_view teil);
  // Syncs, closes and renames into place; an existing file that could not be read (too large,
  // unreadable) is first moved aside under a free name ending in ".bak" (see Aufbewahrt).
  bool Abschliessen();

  // Why the replace failed, for a message.
  QString Grund() const { return Fehler; }
  // Where the old, unreadable file was kept, or empty.
  QString Aufbewahrt() const { return Beiseite; }

private:
  bool Scheitert(const QString& grund);
  bool Scheitert(int fehler);

  QString Pfad;
  TSchreiber Schreiber;
  bool Aufbewahren = false;
  bool Fertig = false;
  QString Fehler;
  QString Beiseite;

#ifndef _WIN32
  bool ErzeugeTemp(int modus);
  QByteArray TempName() const;
  bool Benenne();  // only where the system has unnamed temporary files

  QByteArray Ziel;         // the file to replace, with links resolved
  QByteArray Temp;         // the temporary file, once it has a name
  bool Unbenannt = false;  // created without a name, which it gets when complete
  int Fd = -1;
#else
  bool ErzeugeTemp();
  bool LegeBeiseite();

  std::wstring Ziel;
  std::wstring Temp;
  void* Griff = nullptr;  // the temporary file's handle while it is written
#endif
};
