// settings.ini on arbitrary bytes, loaded into a form of plain values. The state a load gives is
// reproduced by loading either the file it wrote back or the file a save then writes; a second
// load leaves the written-back file as it is. The only load that may fail in a writable folder is
// one of a file without any of the file's sections: it changes neither the form nor the file, and
// the save that follows keeps the file's bytes aside. No save may fail.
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
#include "i18n/Meldungen.h"
#include "persistence/Einstellungen.h"
#include "persistence/Ordner.h"

namespace {

// One folder for the whole run; TMPDIR chooses where (a RAM disk keeps it fast).
const QTemporaryDir& Verzeichnis() {
  static QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/kavento-fuzz-XXXXXX"));
  return ordner;
}
const QString& Pfad() {
  static const QString pfad = Verzeichnis().filePath(QStringLiteral("settings.ini"));
  return pfad;
}
const TOrdner& Ordner() {
  static const TOrdner ordner = TOrdner::Von(Verzeichnis().path());
  return ordner;
}

void Schreibe(const QByteArray& bytes) {
  QFile datei(Pfad());
  Pruefe(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(bytes) == bytes.size(),
         "cannot write the input file");
}

QByteArray Lies(const QString& pfad = Pfad()) {
  QFile datei(pfad);
  Pruefe(datei.open(QIODevice::ReadOnly), "cannot read settings.ini");
  return datei.readAll();
}

// The checks every load must pass, failed or not.
void PruefeLaden(const TEinfachesFormular& formular) {
  Pruefe(!formular.Aktualisierung, "guard left set");
  Pruefe(formular.Berechnungen == 1, "not exactly one recalculation");
  Pruefe(!formular.OhneSperreGesetzt, "control set outside the guard");
}

// A load on a fresh form that must not fail.
void Lade(TEinfachesFormular& formular) {
  TEinstellungen::Laden(formular, Pfad());
  Pruefe(formular.Fehler.isEmpty(), "load reported a failure");
  PruefeLaden(formular);
}

// A file without its sections: one line says so, nothing is applied or written, and the save
// keeps the bytes as settings.ini.bak before it writes the form's state.
void PruefeFremdeDatei(TEinstellungen& einstellungen, TEinfachesFormular& formular, const QByteArray& eingabe) {
  const QString& meldung = formular.Fehler.front();
  Pruefe(formular.Fehler.size() == 1 && !meldung.contains(QLatin1Char('\n')) &&
             meldung.endsWith(QString::fromStdString(Meldung(mKeineEinstellungen))),
         "load failed for another reason than a file without its sections");
  Pruefe(formular.GleicherZustand(TEinfachesFormular()), "a file that failed to load changed the form");
  Pruefe(Lies() == eingabe, "a file that failed to load was written over");
  Pruefe(einstellungen.Speichern(formular) && formular.Fehler.size() == 2, "save after a failed load");
  const QString bak = Pfad() + QStringLiteral(".bak");
  Pruefe(Lies(bak) == eingabe, "the file that failed to load was not kept");
  Pruefe(QFile::remove(bak), "cannot remove settings.ini.bak");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  Schreibe(eingabe);
  TEinstellungen einstellungen(Ordner());
  TEinfachesFormular erstes;
  einstellungen.Laden(erstes);
  PruefeLaden(erstes);
  if (!erstes.Fehler.isEmpty()) {
    PruefeFremdeDatei(einstellungen, erstes, eingabe);
    erstes.Fehler.clear();
  } else {
    const QByteArray zurueckgeschrieben = Lies();
    TEinfachesFormular zweites;
    Lade(zweites);
    Pruefe(zweites.GleicherZustand(erstes), "written-back file loads differently");
    Pruefe(Lies() == zurueckgeschrieben, "second load changed the written-back file");
  }

  Pruefe(TEinstellungen::Speichern(erstes, Pfad()) && erstes.Fehler.isEmpty(), "save failed");
  const QByteArray gespeichert = Lies();
  Pruefe(gespeichert == TEinstellungen::Inhalt(erstes), "save wrote other bytes than Inhalt");
  TEinfachesFormular drittes;
  Lade(drittes);
  Pruefe(drittes.GleicherZustand(erstes), "saved file loads differently");
  Pruefe(Lies() == gespeichert, "load changed a freshly saved file");
  return 0;
}
