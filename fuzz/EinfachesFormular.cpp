/*
 * Keeps a settings form in memory as three maps from control name to value, plus a slider position
 * and a window position. The constructor enters the known controls with their starting values, so
 * the maps' keys also tell which names exist. Setters that take a name note one that is missing,
 * and value setters end in Gesetzt, which checks the guard flag. No method clears either note.
 */
#include "EinfachesFormular.h"

#include <algorithm>

// Writes the maps directly: through the setters these names would count as unknown and, with the
// guard still off, as set outside it.
TEinfachesFormular::TEinfachesFormular() {
  for (const QString& spalte : {QStringLiteral("Aktuell"), QStringLiteral("Geplant")}) {
    for (const QString& rolle : {QStringLiteral("ComboBox_Parkplatz"), QStringLiteral("ComboBox_Nahverkehr"),
                                QStringLiteral("ComboBox_Gastronomie")}) {
      Auswahlen[rolle + spalte] = 0;
    }
    for (int i = 1; i <= 9; ++i) Auswahlen[QStringLiteral("ComboBox_Stadion") + spalte + QString::number(i)] = 0;
    for (int i = 1; i <= 4; ++i) Auswahlen[QStringLiteral("ComboBox_Dekoration") + spalte + QString::number(i)] = 0;
    Haken_[QStringLiteral("CheckBox_Bernabeu") + spalte] = false;
    Texte[QStringLiteral("LabeledEdit_Eintritt") + spalte] = QStringLiteral("15");
    Texte[QStringLiteral("LabeledEdit_Zuschauer") + spalte] = QStringLiteral("500");
  }
  Haken_[QStringLiteral("CheckBox_StarsVerwenden")] = false;
}

int TEinfachesFormular::Auswahl(const QString& name) const {
  const auto it = Auswahlen.find(name);
  // An unknown name gives -1, whereas a fresh list gives 0.
  return it == Auswahlen.end() ? -1 : it->second;
}

void TEinfachesFormular::SetzeAuswahl(const QString& name, const int index) {
  // Looked up before the assignment below, since operator[] inserts a missing name and contains
  // would then be true.
  UnbekannterName |= !Auswahlen.contains(name);
  Auswahlen[name] = index;
  Gesetzt();
}

bool TEinfachesFormular::Haken(const QString& name) const {
  const auto it = Haken_.find(name);
  return it != Haken_.end() && it->second;
}

void TEinfachesFormular::SetzeHaken(const QString& name, const bool an) {
  UnbekannterName |= !Haken_.contains(name);
  Haken_[name] = an;
  Gesetzt();
}

QString TEinfachesFormular::Text(const QString& name) const {
  const auto it = Texte.find(name);
  return it == Texte.end() ? QString() : it->second;
}

void TEinfachesFormular::SetzeText(const QString& name, const QString& text) {
  UnbekannterName |= !Texte.contains(name);
  Texte[name] = text;
  Gesetzt();
}

int TEinfachesFormular::Regler() const { return Position; }

void TEinfachesFormular::SetzeRegler(const int position) {
  Position = std::clamp(position, 0, 11);
  Gesetzt();
}

QPoint TEinfachesFormular::Fensterposition() const { return Fenster; }

void TEinfachesFormular::SetzeFensterposition(const QPoint position) {
  Fenster = position;
  Gesetzt();
}

void TEinfachesFormular::SetzeAktualisierung(const bool an) { Aktualisierung = an; }

void TEinfachesFormular::Neuberechnen() { ++Berechnungen; }

void TEinfachesFormular::ZeigeFehler(const QString& text) { Fehler << text; }

// Even equal forms differ once either was given an unknown name. Guard, recalculation count and
// messages are left out, so a form whose load failed can equal a fresh one.
bool TEinfachesFormular::GleicherZustand(const TEinfachesFormular& anderes) const {
  return !UnbekannterName && !anderes.UnbekannterName && Auswahlen == anderes.Auswahlen &&
         Haken_ == anderes.Haken_ && Texte == anderes.Texte && Position == anderes.Position &&
         Fenster == anderes.Fenster;
}

void TEinfachesFormular::Gesetzt() { OhneSperreGesetzt |= !Aktualisierung; }
