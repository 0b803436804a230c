#include "Einstellungen.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "DateiErsetzen.h"
#include "DateiLesen.h"
#include "EinstellungsFormular.h"
#include "EinstellungsSchluessel.h"
#include "Fingerabdruck.h"
#include "IniKopie.h"
#include "QText.h"
#include "i18n/Meldungen.h"
#include "i18n/TextTabellen.h"
#include "i18n/Windows1252.h"

namespace {

// The two column sections and the column word of their controls.
struct TSpaltenSektion {
  const char* Sektion;
  std::string_view Spalte;
};
constexpr std::array<TSpaltenSektion, 2> SpaltenSektionen{{{"Vorher", Aktuell}, {"Nachher", Geplant}}};

using TAusgabe = TDateiErsetzen::TAusgabe;

// A line before the first section (dropped when read) that no UTF-8 reader accepts: "äöü".
constexpr std::string_view Win1252Kennzeichen = "; Windows-1252: \xE4\xF6\xFC\r\n";

// A text value for its control. Windows-1252 differs from Latin-1 only in 80 to 9F, so the value
// is widened at once and only those characters are looked up: no third copy of a large value.
QString AlsText(std::string_view wert) {
  QString text = QString::fromLatin1(wert.data(), static_cast<qsizetype>(wert.size()));
  for (QChar& c : text) {
    if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) {
      const char byte = static_cast<char>(c.unicode());
      c = Q(Win1252NachUtf8(std::string_view(&byte, 1))).at(0);
    }
  }
  return text;
}
std::string Bytes(std::string_view utf8) { return Utf8NachWin1252(utf8); }
std::string Bytes(const QString& text) { return Utf8NachWin1252(text.toStdString()); }

QString Steuer(const TSpaltenSchluessel& s, std::string_view spalte) { return Q(SteuerName(s, spalte)); }
QString Stars() { return Q(TSteuerTeil::StarsVerwenden); }

// Files of versions 6 to 7 count parks; they become decorations "1 - Mittlerer Park".
// Their slider had six positions.
void ErneuereVonVersion6Bis7(TIniKopie& ini) {
  for (const TSpaltenSektion& s : SpaltenSektionen) {
    const std::int32_t parks = LiesGanzzahl(ini.Wert(s.Sektion, "Parks"), 0);
    for (int k = 1; k <= 4; ++k) ini.Setzen(s.Sektion, "Deko" + std::to_string(k), k <= parks ? "1" : "0");
  }
  const std::int64_t position = LiesGanzzahl(ini.Wert("Einstellungen", "Zuschauerzahl"), 0);
  ini.Setzen("Einstellungen", "Zuschauerzahl", std::to_string(2 * position - 1));
}

// Version 8 numbered fewer decorations.
void ErneuereVonVersion8(TIniKopie& ini) {
  static constexpr std::array<std::pair<int, int>, 6> neu{{{4, 7}, {5, 8}, {6, 10}, {7, 11}, {8, 13}, {9, 14}}};
  for (const TSpaltenSektion& s : SpaltenSektionen) {
    for (int k = 1; k <= 4; ++k) {
      const std::string schluessel = "Deko" + std::to_string(k);
      const std::int32_t alt = LiesGanzzahl(ini.Wert(s.Sektion, schluessel), 0);
      for (const auto& [von, nach] : neu) {
        if (alt == von) ini.Setzen(s.Sektion, schluessel, std::to_string(nach));
      }
    }
  }
}

// Upgrades a file of an older version, chosen by its version key, and marks it as the current one.
// A new step is due when a version changes what a key means; it is named after the versions it
// upgrades from and runs after the older steps.
void Erneuere(TIniKopie& ini) {
  std::string version = std::string(LiesText(ini.Wert("Information", "Version"), Versionsnummer));
  bool erneuert = false;
  if (version == "6" || version == "6.1" || version == "6.2" || version == "7") {
    ErneuereVonVersion6Bis7(ini);
    version = "8";
    erneuert = true;
  }
  if (version == "8" || version == "8.1" || version == "8.4" || version == "8.5") {
    ErneuereVonVersion8(ini);
    erneuert = true;
  }
  if (erneuert) ini.Setzen("Information", "Version", Versionsnummer);
}

// Sets every control, the slider and the window position from the file.
void SetzeSteuerelemente(const TIniKopie& ini, TEinstellungsFormular& formular) {
  for (const TSpaltenSektion& s : SpaltenSektionen) {
    for (const TSpaltenSchluessel& k : SpaltenSchluessel) {
      const auto wert = ini.Wert(s.Sektion, Bytes(k.Schluessel));
      const QString name = Steuer(k, s.Spalte);
      switch (k.Art) {
        case TSteuerArt::Auswahl: formular.SetzeAuswahl(name, LiesGanzzahl(wert, 0)); break;
        case TSteuerArt::Haken: formular.SetzeHaken(name, LiesWahrheitswert(wert, false)); break;
        case TSteuerArt::Text: formular.SetzeText(name, AlsText(wert.value_or(k.Vorgabe))); break;
      }
    }
  }
  formular.SetzeHaken(Stars(), LiesWahrheitswert(ini.Wert("Einstellungen", "Stars"), false));
  formular.SetzeRegler(LiesGanzzahl(ini.Wert("Einstellungen", "Zuschauerzahl"), 0));
  // Each default is the window's edge just before its key is read.
  QPoint position = formular.Fensterposition();
  position.setY(LiesGanzzahl(ini.Wert("Einstellungen", "Oben"), position.y()));
  formular.SetzeFensterposition(position);
  position = formular.Fensterposition();
  position.setX(LiesGanzzahl(ini.Wert("Einstellungen", "Links"), position.x()));
  formular.SetzeFensterposition(position);
}

// Holds the form's recalculation guard; on release the form recalculates.
class TLadeSperre {
public:
  explicit TLadeSperre(TEinstellungsFormular& formular) : Formular(formular) { Formular.SetzeAktualisierung(true); }
  ~TLadeSperre() {
    Formular.SetzeAktualisierung(false);
    Formular.Neuberechnen();
  }
  TLadeSperre(const TLadeSperre&) = delete;
  TLadeSperre& operator=(const TLadeSperre&) = delete;

private:
  TEinstellungsFormular& Formular;
};

QString MeldungMit(TMeldungNr nr, const QString& pfad, const QString& zweiter, const QString& dritter = {}) {
  return Q(Meldung(nr, {pfad.toStdString(), zweiter.toStdString(), dritter.toStdString()}));
}

// Adds messages on lines of their own.
void Melde(QString& meldungen, const QString& text) {
  if (text.isEmpty()) return;
  if (!meldungen.isEmpty()) meldungen += QLatin1Char('\n');
  meldungen += text;
}

// A replace's result in the messages: where an old file was kept (with the reason why the file,
// read, could not be loaded: ungeladen), and why writing failed (grundNr: the message for the
// reason).
void MeldeErgebnis(QString& meldungen, const TDateiErsetzen::TErgebnis& ergebnis, TMeldungNr grundNr,
                   const QString& pfad, const QString& ungeladen) {
  if (!ergebnis.Aufbewahrt.isEmpty()) {
    Melde(meldungen, ungeladen.isEmpty() ? MeldungMit(mAufbewahrt, pfad, ergebnis.Aufbewahrt)
                                         : MeldungMit(mAufbewahrtUngeladen, pfad, ergebnis.Aufbewahrt, ungeladen));
  }
  if (!ergebnis.Grund.isEmpty()) Melde(meldungen, MeldungMit(grundNr, pfad, ergebnis.Grund));
}

// Whether the copy is a settings file: one of its sections is there, or the file held nothing but
// comments. Anything else (another program's file, an encoding not recognised, bytes cut short or
// random) would lose itself to its own write-back.
bool IstEinstellungsdatei(const TIniKopie& ini) {
  if (ini.NurKommentare() || ini.HatSektion("Information") || ini.HatSektion("Einstellungen")) return true;
  return std::any_of(SpaltenSektionen.begin(), SpaltenSektionen.end(),
                     [&ini](const TSpaltenSektion& s) { return ini.HatSektion(s.Sektion); });
}

QString Speicherfehler() { return TDateiLesen::Systemgrund(ENOMEM); }

}  // namespace

QByteArray TEinstellungen::Inhalt(const TEinstellungsFormular& formular) {
  TIniKopie ini;
  ini.Setzen("Information", "Version", Versionsnummer);
  for (const TSpaltenSektion& s : SpaltenSektionen) {
    for (const TSpaltenSchluessel& k : SpaltenSchluessel) {
      const QString name = Steuer(k, s.Spalte);
      std::string wert;
      switch (k.Art) {
        case TSteuerArt::Auswahl: wert = std::to_string(formular.Auswahl(name)); break;
        case TSteuerArt::Haken: wert = formular.Haken(name) ? "1" : "0"; break;
        case TSteuerArt::Text: wert = Bytes(formular.Text(name)); break;
      }
      ini.Setzen(s.Sektion, Bytes(k.Schluessel), wert);
    }
  }
  ini.Setzen("Einstellungen", "Stars", formular.Haken(Stars()) ? "1" : "0");
  ini.Setzen("Einstellungen", "Zuschauerzahl", std::to_string(formular.Regler()));
  ini.Setzen("Einstellungen", "Oben", std::to_string(formular.Fensterposition().y()));
  ini.Setzen("Einstellungen", "Links", std::to_string(formular.Fensterposition().x()));
  const std::string bytes = ini.Schreiben();
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

TEinstellungen::TEinstellungen(const TOrdner& ordner, std::string name, TSchreiber schreiber)
    : Ordner(ordner), Name(std::move(name)), Schreiber(std::move(schreiber)) {}

TDateiErsetzen::TErgebnis TEinstellungen::Schreibe(const TDateiErsetzen::TInhalt& inhalt, TMeldungNr grundNr,
                                                   QString& meldungen, const TDateiLesen::TKennung* unveraendert) {
  const TDateiErsetzen::TErgebnis ergebnis =
      TDateiErsetzen::Ersetzen(Ordner, Name, inhalt, Schreiber, AltesAufbewahren, unveraendert);
  MeldeErgebnis(meldungen, ergebnis, grundNr, Pfad(), AltesUngeladen);
  if (ergebnis.Grund.isEmpty()) {
    AltesAufbewahren = false;
    AltesUngeladen.clear();
  }
  return ergebnis;
}

bool TEinstellungen::Speichern(TEinstellungsFormular& formular) {
  TDateiErsetzen::TErgebnis ergebnis;
  QString meldungen;
  try {
    const QByteArray bytes = Inhalt(formular);
    ergebnis = Schreibe(
        [&bytes](const TAusgabe& ausgabe) {
          return ausgabe(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        },
        mNichtGeschrieben, meldungen);
  } catch (const std::bad_alloc&) {
    ergebnis.Grund = Speicherfehler();
    Melde(meldungen, MeldungMit(mNichtGeschrieben, Pfad(), ergebnis.Grund));
  }
  if (!meldungen.isEmpty()) formular.ZeigeFehler(meldungen);
  return ergebnis.Grund.isEmpty();
}

void TEinstellungen::Laden(TEinstellungsFormular& formular) {
  TDateiLesen::TErgebnis datei = TDateiLesen::Lesen(Ordner, Name);
  AltesUngeladen.clear();
  // A save killed while it moved the old file aside left the new one complete under another name.
  if (datei.Art == TDateiLesen::TArt::Fehlt && TDateiErsetzen::Vollenden(Ordner, Name)) {
    datei = TDateiLesen::Lesen(Ordner, Name);
  }
  if (datei.Art == TDateiLesen::TArt::Fehlt) {
    AltesAufbewahren = false;
    Speichern(formular);
    return;
  }
  // Whatever stops the load below, the file is kept aside before a save replaces it.
  AltesAufbewahren = true;
  const QString pfad = Pfad();
  QString fehler;
  {
    TLadeSperre sperre(formular);
    try {
      if (datei.Art == TDateiLesen::TArt::Fehler) {
        fehler = MeldungMit(mNichtGelesen, pfad, datei.Grund);
      } else {
        Anwenden(std::move(datei.Bytes), datei.Kennung, formular, fehler);
      }
    } catch (const std::bad_alloc&) {
      if (AltesAufbewahren && datei.Art == TDateiLesen::TArt::Gelesen) AltesUngeladen = Speicherfehler();
      Melde(fehler, MeldungMit(mNichtGeladen, pfad, Speicherfehler()));
    }
  }
  if (!fehler.isEmpty()) formular.ZeigeFehler(fehler);
}

void TEinstellungen::Anwenden(std::string&& bytes, const std::optional<TDateiLesen::TKennung>& kennung,
                              TEinstellungsFormular& formular, QString& fehler) {
  const QString pfad = Pfad();
  // An editor may have saved it as UTF-8 or UTF-16: read alike, written back as always.
  const bool umkodiert = TextdateiNachWin1252(bytes);
  // The bytes as they are on disk, known without a copy: the copy is built in their place.
  std::optional<TFingerabdruck> gelesen;
  if (!umkodiert && kennung) gelesen = TFingerabdruck::Von(bytes);
  TIniKopie ini = TIniKopie::Uebernehmen(std::move(bytes));
  if (!IstEinstellungsdatei(ini)) {
    // Nothing of it is applied or written back; the next save keeps it aside.
    AltesUngeladen = Q(Meldung(mKeineEinstellungen));
    Melde(fehler, MeldungMit(mNichtGeladen, pfad, AltesUngeladen));
    return;
  }
  // The write-back and the recalculation follow however the upgrade and the controls end.
  QString grund;
  try {
    Erneuere(ini);
    SetzeSteuerelemente(ini, formular);
    AltesAufbewahren = false;
  } catch (const std::bad_alloc&) {
    grund = Speicherfehler();
  } catch (const std::exception& e) {
    grund = QString::fromLocal8Bit(e.what());
  } catch (...) {
    grund = Q(Meldung(mUnbekannterFehler));
  }
  AltesUngeladen = grund;
  // Bytes that only the dropped lines made invalid UTF-8 would read as UTF-8 next time and
  // change their values: a comment of umlauts keeps the file Windows-1252.
  const bool kennzeichnen = ini.SiehtAusWieUtf8();
  const TDateiErsetzen::TInhalt inhalt = [&ini, kennzeichnen](const TAusgabe& ausgabe) {
    return (!kennzeichnen || ausgabe(Win1252Kennzeichen)) && ini.Schreiben(ausgabe);
  };
  // Usually the file holds what it would be written back as: then no write (and no sync) at all.
  bool gleich = false;
  try {
    gleich = gelesen && !AltesAufbewahren && *gelesen == TFingerabdruck::Von(inhalt);
  } catch (const std::bad_alloc&) {
    // Not known to be the same: written as always.
  }
  QString ersetzt;
  const TDateiErsetzen::TErgebnis ergebnis = Schreibe(inhalt, mNichtErstellt, ersetzt, gleich ? &*kennung : nullptr);
  // Kept aside, the file's message gives the reason too: one line for the one failure.
  if (!grund.isEmpty() && ergebnis.Aufbewahrt.isEmpty()) Melde(fehler, MeldungMit(mNichtGeladen, pfad, grund));
  Melde(fehler, ersetzt);
}

void TEinstellungen::Laden(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber) {
  const auto [ordner, name] = TDateiLesen::Teile(pfad);
  const TOrdner o = TOrdner::Von(ordner);
  TEinstellungen(o, name, schreiber).Laden(formular);
}

bool TEinstellungen::Speichern(TEinstellungsFormular& formular, const QString& pfad, const TSchreiber& schreiber) {
  const auto [ordner, name] = TDateiLesen::Teile(pfad);
  const TOrdner o = TOrdner::Von(ordner);
  return TEinstellungen(o, name, schreiber).Speichern(formular);
}
