#pragma once
// Load and save of settings.ini, applied to a form. The whole new file is written with
// QSaveFile, so a failure never leaves a half-written settings file behind.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;
class TEinstellungsFormular;

class TEinstellungen {
public:
  // Writes the bytes into the device and returns whether all of them were written. Replaceable
  // so that tests can make a write fail part-way.
  using TSchreiber = std::function<bool(QIODevice& datei, const QByteArray& bytes)>;

  // Loads the file into the form (creating it from the form's state when it does not exist),
  // upgrades older versions, writes the normalised file back and recalculates. Failures are
  // reported through the form after the recalculation.
  static void Laden(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber = {});

  // Writes the form's state; returns false after reporting a failure through the form. When it
  // fails, the previous file stays as it was.
  static bool Speichern(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber = {});

  // The bytes a save writes for the form's current state.
  static QByteArray Inhalt(const TEinstellungsFormular& formular);
};
