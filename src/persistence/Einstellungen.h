#pragma once
// Load and save of settings.ini, applied to a form. The file is read only when it is a regular
// file of sensible size, and replaced as a whole (TDateiErsetzen), so a failure never leaves a
// half-written settings file behind.

#include <QByteArray>
#include <QString>

#include "DateiErsetzen.h"

class TEinstellungsFormular;

class TEinstellungen {
public:
  using TSchreiber = TDateiErsetzen::TSchreiber;

  // Loads the file into the form (creating it from the form's state when it does not exist),
  // upgrades older versions, writes the normalised file back and recalculates. Failures are
  // reported through the form after the recalculation.
  static void Laden(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber = {});

  // Writes the form's state; returns false after reporting a failure through the form. When it
  // fails, the previous file stays as it was. An old file that could not be read is kept aside
  // (settings.ini.bak) before it is replaced, with a message.
  static bool Speichern(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber = {});

  // The bytes a save writes for the form's current state.
  static QByteArray Inhalt(const TEinstellungsFormular& formular);
};
