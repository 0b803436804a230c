// settings.ini on arbitrary bytes, loaded into a form of plain values. The state a load gives is
// reproduced by loading either the file it wrote back or the file a save then writes; a second
// load leaves the written-back file as it is. No load or save may fail in a writable folder.
//
// The form keeps edit texts and list indices as they come: the window's edits would drop
// non-digits and its lists ignore unknown indices, which the window tests cover.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "EinfachesFormular.h"
#include "Pruefen.h"
#include "persistence/Einstellungen.h"

namespace {

// One folder for the whole run; TMPDIR chooses where (a RAM disk keeps it fast).
const QString& Pfad() {
  static QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/kavento-fuzz-XXXXXX"));
  static const QString pfad = ordner.filePath(QStringLiteral("settings.ini"));
  return pfad;
}

void Schreibe(const QByteArray& bytes) {
  QFile datei(Pfad());
  Pruefe(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(bytes) == bytes.size(),
         "cannot write the input file");
}

QByteArray Lies() {
  QFile datei(Pfad());
  Pruefe(datei.open(QIODevice::ReadOnly), "cannot read settings.ini");
  return datei.readAll();
}

// A load on a fresh form, with the checks every load must pass.
void Lade(TEinfachesFormular& formular) {
  TEinstellungen::Laden(formular, Pfad());
  Pruefe(formular.Fehler.isEmpty(), "load reported a failure");
  Pruefe(!formular.Aktualisierung, "guard left set");
  Pruefe(formular.Berechnungen == 1, "not exactly one recalculation");
  Pruefe(!formular.OhneSperreGesetzt, "control set outside the guard");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Schreibe(QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)));
  TEinfachesFormular erstes;
  Lade(erstes);
  const QByteArray zurueckgeschrieben = Lies();

  TEinfachesFormular zweites;
  Lade(zweites);
  Pruefe(zweites.GleicherZustand(erstes), "written-back file loads differently");
  Pruefe(Lies() == zurueckgeschrieben, "second load changed the written-back file");

  Pruefe(TEinstellungen::Speichern(erstes, Pfad()) && erstes.Fehler.isEmpty(), "save failed");
  const QByteArray gespeichert = Lies();
  Pruefe(gespeichert == TEinstellungen::Inhalt(erstes), "save wrote other bytes than Inhalt");
  TEinfachesFormular drittes;
  Lade(drittes);
  Pruefe(drittes.GleicherZustand(erstes), "saved file loads differently");
  Pruefe(Lies() == gespeichert, "load changed a freshly saved file");
  return 0;
}
