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

QString Steuer(const TEinstellungsSchluessel& k, std::string_view spalte) { return Q(SteuerName(k, spalte)); }

// Calls f(section, key) for each decoration key of both columns, in the file's order.
template <class F>
void FuerJedeDeko(F&& f) {
  FuerJedenSchluessel([&f](const TEinstellungsSektion& s, const TEinstellungsSchluessel& k) {
    if (k.Teil == TSteuerTeil::Dekoration) f(s.Name, k);
  });
}

// Files of versions 6 to 7 count parks; they become decorations "1 - Mittlerer Park".
// Their slider had six positions.
void ErneuereVonVersion6Bis7(TIniKopie& ini) {
  FuerJedeDeko([&ini](std::string_view sektion, const TEinstellungsSchluessel& k) {
    const std::int32_t parks = LiesGanzzahl(ini.Wert(sektion, "Parks"), 0);
    ini.Setzen(sektion, k.Schluessel, k.Nummer <= parks ? "1" : "0");
  });
  const std::string_view sektion = SektionsName(TSektion::Einstellungen);
  const std::string_view regler = SchluesselVonArt(TSteuerArt::Regler).Schluessel;
  const std::int64_t position = LiesGanzzahl(ini.Wert(sektion, regler), 0);
  ini.Setzen(sektion, regler, std::to_string(2 * position - 1));
}

// Version 8 numbered fewer decorations.
void ErneuereVonVersion8(TIniKopie& ini) {
  static constexpr std::array<std::pair<int, int>, 6> neu{{{4, 7}, {5, 8}, {6, 10}, {7, 11}, {8, 13}, {9, 14}}};
  FuerJedeDeko([&ini](std::string_view sektion, const TEinstellungsSchluessel& k) {
    const std::int32_t alt = LiesGanzzahl(ini.Wert(sektion, k.Schluessel), 0);
    for (const auto& [von, nach] : neu) {
      if (alt == von) ini.Setzen(sektion, k.Schluessel, std::to_string(nach));
    }
  });
}

// Upgrades a file of an older version, chosen by its version key, and marks it as the current one.
// A new step is due when a version changes what a key means; it is named after the versions it
// upgrades from and runs after the older steps.
void Erneuere(TIniKopie& ini) {
  const TEinstellungsSchluessel& schluessel = SchluesselVonArt(TSteuerArt::Version);
  const std::string_view sektion = SektionsName(schluessel.Sektion);
  const std::string gelesen = LiesText(ini.Wert(sektion, schluessel.Schluessel), schluessel.Vorgabe);
  std::string_view version = gelesen;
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
  if (erneuert) ini.Setzen(sektion, schluessel.Schluessel, schluessel.Vorgabe);
}

// The two directions of each kind of key, side by side: what the load sets from the file's value
// (wert, missing when the key is), and what the save writes (in the file's bytes). A number's
// default is the row's, or else the window's edge as it is just before its key is read.
void SetzeWert(TEinstellungsFormular& formular, const TEinstellungsSchluessel& k, const QString& name,
               std::optional<std::string_view> wert) {
  const auto zahl = [&k, wert](std::int32_t rand = 0) { return LiesGanzzahl(wert, LiesGanzzahl(k.Vorgabe, rand)); };
  switch (k.Art) {
    case TSteuerArt::Auswahl: formular.SetzeAuswahl(name, zahl()); break;
    case TSteuerArt::Haken: formular.SetzeHaken(name, zahl() != 0); break;
    case TSteuerArt::Text: formular.SetzeText(name, AlsText(wert.value_or(k.Vorgabe))); break;
    case TSteuerArt::Regler: formular.SetzeRegler(zahl()); break;
    case TSteuerArt::FensterOben:
    case TSteuerArt::FensterLinks: {
      QPoint position = formular.Fensterposition();
      if (k.Art == TSteuerArt::FensterOben) {
        position.setY(zahl(position.y()));
      } else {
        position.setX(zahl(position.x()));
      }
      formular.SetzeFensterposition(position);
      break;
    }
    case TSteuerArt::Version: break;  // read by the upgrade
  }
}

std::string LiesWert(const TEinstellungsFormular& formular, const TEinstellungsSchluessel& k, const QString& name) {
  switch (k.Art) {
    case TSteuerArt::Auswahl: return std::to_string(formular.Auswahl(name));
    case TSteuerArt::Haken: return formular.Haken(name) ? "1" : "0";
    case TSteuerArt::Text: return Bytes(formular.Text(name));
    case TSteuerArt::Regler: return std::to_string(formular.Regler());
    case TSteuerArt::FensterOben: return std::to_string(formular.Fensterposition().y());
    case TSteuerArt::FensterLinks: return std::to_string(formular.Fensterposition().x());
    case TSteuerArt::Version: return std::string(k.Vorgabe);
  }
  return {};
}

// Sets every control, the slider and the window position from the file.
void SetzeSteuerelemente(const TIniKopie& ini, TEinstellungsFormular& formular) {
  FuerJedenSchluessel([&](const TEinstellungsSektion& s, const TEinstellungsSchluessel& k) {
    SetzeWert(formular, k, Steuer(k, s.Spalte), ini.Wert(s.Name, Bytes(k.Schluessel)));
  });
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
  return ini.NurKommentare() || std::any_of(EinstellungsSektionen.begin(), EinstellungsSektionen.end(),
                                            [&ini](const TEinstellungsSektion& s) { return ini.HatSektion(s.Name); });
}

QString Speicherfehler() { return TDateiLesen::Systemgrund(ENOMEM); }

}  // namespace

QByteArray TEinstellungen::Inhalt(const TEinstellungsFormular& formular) {
  TIniKopie ini;
  FuerJedenSchluessel([&](const TEinstellungsSektion& s, const TEinstellungsSchluessel& k) {
    ini.Setzen(s.Name, Bytes(k.Schluessel), LiesWert(formular, k, Steuer(k, s.Spalte)));
  });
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
