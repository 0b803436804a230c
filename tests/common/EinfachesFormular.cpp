/*
 * Keeps a settings form as plain maps from control name to value, filled once by the constructor
 * from the key table. Later reads go through Lies and named writes through Setze, and both report
 * names missing from the maps. Setters also append to Protokoll, from which Ablauf later picks the
 * guard, recalculation and error entries.
 */
#include "EinfachesFormular.h"

#include <algorithm>

#include "persistence/EinstellungsSchluessel.h"

// Every control of the settings file, at its default.
TEinfachesFormular::TEinfachesFormular() {
  FuerJedenSchluessel([this](const TEinstellungsSektion& s, const TEinstellungsSchluessel& k) {
    const QString name = QString::fromStdString(SteuerName(k, s.Spalte));
    const QString vorgabe = QString::fromUtf8(k.Vorgabe.data(), static_cast<qsizetype>(k.Vorgabe.size()));
    switch (k.Art) {
      case TSteuerArt::Auswahl: Auswahlen[name] = vorgabe.toInt(); break;
      case TSteuerArt::Haken: Haken_[name] = vorgabe.toInt() != 0; break;
      case TSteuerArt::Text: Texte[name] = vorgabe; break;
      // These kinds ignore k.Vorgabe here: Position and Fenster start from their member
      // initialisers, 0 and (0,0).
      case TSteuerArt::Regler:
      case TSteuerArt::FensterOben:
      case TSteuerArt::FensterLinks:
      case TSteuerArt::Version: break;  // no control by name
    }
  });
}

void TEinfachesFormular::Unbekannt(const QString& name) const {
  // Noted before the callback runs, so the callback already finds the name in the list. Repeated
  // reports stay as duplicates.
  UnbekannteNamen << name;
  if (BeiUnbekanntemNamen) BeiUnbekanntemNamen(name);
}

template <class T>
T TEinfachesFormular::Lies(const std::map<QString, T>& werte, const QString& name, T vorgabe) const {
  // find instead of operator[] keeps a read from adding the name, so each further read of an
  // unknown name is reported again.
  const auto it = werte.find(name);
  if (it != werte.end()) return it->second;
  Unbekannt(name);
  return vorgabe;
}

template <class T>
void TEinfachesFormular::Setze(std::map<QString, T>& werte, const QString& name, T wert, const QString& eintrag) {
  // Must precede the assignment, which inserts the name. Setting unknown "X" to 3 reports it once;
  // afterwards Auswahl("X") returns 3 without a report.
  if (!werte.contains(name)) Unbekannt(name);
  werte[name] = std::move(wert);
  Protokoll << name + QLatin1Char('=') + eintrag;
  // Latches: one write outside the guard leaves it true, whatever follows.
  OhneSperreGesetzt |= !Aktualisierung;
}

int TEinfachesFormular::Auswahl(const QString& name) const { return Lies(Auswahlen, name, -1); }

void TEinfachesFormular::SetzeAuswahl(const QString& name, const int index) {
  Setze(Auswahlen, name, index, QString::number(index));
}

bool TEinfachesFormular::Haken(const QString& name) const { return Lies(Haken_, name, false); }

void TEinfachesFormular::SetzeHaken(const QString& name, const bool an) {
  Setze(Haken_, name, an, an ? QStringLiteral("an") : QStringLiteral("aus"));
}

QString TEinfachesFormular::Text(const QString& name) const { return Lies(Texte, name, QString()); }

void TEinfachesFormular::SetzeText(const QString& name, const QString& text) {
  Setze(Texte, name, text, QLatin1Char('"') + text + QLatin1Char('"'));
}

int TEinfachesFormular::Regler() const { return Position; }

void TEinfachesFormular::SetzeRegler(const int position) {
  // Logs the requested position, not the stored one: 15 gives "Regler=15" while Position becomes
  // 11.
  Protokoll << QStringLiteral("Regler=") + QString::number(position);
  // Regler() still returns the old position inside this callback. The guard is checked only
  // afterwards, so a change the callback makes to it counts.
  if (BeimRegler) BeimRegler();
  Position = std::clamp(position, 0, 11);
  OhneSperreGesetzt |= !Aktualisierung;
}

QPoint TEinfachesFormular::Fensterposition() const { return Fenster; }

void TEinfachesFormular::SetzeFensterposition(const QPoint position) {
  Fenster = position;
  Protokoll << QStringLiteral("Fenster=%1,%2").arg(position.x()).arg(position.y());
  OhneSperreGesetzt |= !Aktualisierung;
}

void TEinfachesFormular::SetzeAktualisierung(const bool an) {
  Aktualisierung = an;
  Protokoll << (an ? QStringLiteral("Sperre an") : QStringLiteral("Sperre aus"));
}

void TEinfachesFormular::Neuberechnen() {
  ++Berechnungen;
  Protokoll << (Aktualisierung ? QStringLiteral("Neuberechnen (gesperrt)") : QStringLiteral("Neuberechnen"));
}

void TEinfachesFormular::ZeigeFehler(const QString& text) {
  Fehler << text;
  // The message itself goes only to Fehler, so Ablauf doesn't depend on its wording.
  Protokoll << QStringLiteral("Fehler");
}

bool TEinfachesFormular::GleicherZustand(const TEinfachesFormular& anderes) const {
  // Logs, counters and error texts are left out, so forms filled in a different order can still be
  // equal.
  return UnbekannteNamen.isEmpty() && anderes.UnbekannteNamen.isEmpty() && Auswahlen == anderes.Auswahlen &&
         Haken_ == anderes.Haken_ && Texte == anderes.Texte && Position == anderes.Position &&
         Fenster == anderes.Fenster;
}

QStringList TEinfachesFormular::Ablauf() const {
  QStringList ablauf;
  for (const QString& eintrag : Protokoll) {
    // The prefixes cover both guard entries and "Neuberechnen (gesperrt)"; they must match the
    // texts logged above.
    if (eintrag.startsWith(QStringLiteral("Sperre")) || eintrag.startsWith(QStringLiteral("Neuberechnen")) ||
        eintrag == QStringLiteral("Fehler")) {
      ablauf << eintrag;
    }
  }
  return ablauf;
}
