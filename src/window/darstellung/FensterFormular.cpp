/*
 * Adapts the window to the interface through which settings are loaded and saved, and passes
 * itself to both operations. Choices, ticks and texts go to child controls found by object name,
 * while the slider, position, recalculation and errors are forwarded to the window. SetzeOrdner
 * must be called before Pfad, Laden or Speichern, because it creates the object that they
 * dereference.
 */
#include "FensterFormular.h"

#include <QCheckBox>

#include "FensterFuerFormular.h"
#include "persistence/Einstellungen.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Regler.h"

TFensterFormular::TFensterFormular(TFensterFuerFormular& fenster) : Fenster(fenster) {}

// Defined here because destroying the unique_ptr needs the complete TEinstellungen, which the
// header only declares.
TFensterFormular::~TFensterFormular() = default;

void TFensterFormular::SetzeOrdner(const TOrdner& ordner) { Einstellungen = std::make_unique<TEinstellungen>(ordner); }

QString TFensterFormular::Pfad() const { return Einstellungen->Pfad(); }

void TFensterFormular::Laden() { Einstellungen->Laden(*this); }

bool TFensterFormular::Speichern() { return Einstellungen->Speichern(*this); }

// The settings load and save find the controls by composed name. An unknown name is a
// programming error: a debug build stops here, a release build leaves the control alone and
// reads it as empty.
template <class T>
T* TFensterFormular::Steuerelement(const QString& name) const {
  // Searches the children at every depth and matches class as well as name, so a control of the
  // right name but another class also gives null.
  T* element = Fenster.Flaeche().findChild<T*>(name);
  Q_ASSERT_X(element != nullptr, "TKavento", qPrintable(QStringLiteral("no control named ") + name));
  return element;
}

int TFensterFormular::Auswahl(const QString& name) const {
  const auto* liste = Steuerelement<TAuswahlListe>(name);
  // A missing list reads as -1, the same as one without a selection.
  return liste != nullptr ? liste->currentIndex() : -1;
}

void TFensterFormular::SetzeAuswahl(const QString& name, int index) {
  if (auto* liste = Steuerelement<TAuswahlListe>(name)) liste->SetzeAuswahl(index);
}

bool TFensterFormular::Haken(const QString& name) const {
  const auto* box = Steuerelement<QCheckBox>(name);
  return box != nullptr && box->isChecked();
}

void TFensterFormular::SetzeHaken(const QString& name, bool an) {
  if (auto* box = Steuerelement<QCheckBox>(name)) box->setChecked(an);
}

QString TFensterFormular::Text(const QString& name) const {
  // Reading needs no more than QLineEdit, whereas SetzeText below asks for TBeschrifteteEingabe; a
  // plain line edit could therefore be read but not set.
  const auto* edit = Steuerelement<QLineEdit>(name);
  return edit != nullptr ? edit->text() : QString();
}

void TFensterFormular::SetzeText(const QString& name, const QString& text) {
  if (auto* edit = Steuerelement<TBeschrifteteEingabe>(name)) edit->SetzeText(text);
}

int TFensterFormular::Regler() const { return Fenster.Schieberegler().value(); }

void TFensterFormular::SetzeRegler(int position) { Fenster.Schieberegler().setValue(position); }

QPoint TFensterFormular::Fensterposition() const { return Fenster.Flaeche().pos(); }

void TFensterFormular::SetzeFensterposition(QPoint position) { Fenster.Flaeche().move(position); }

void TFensterFormular::SetzeAktualisierung(bool an) { Fenster.SetzeAktualisierung(an); }

void TFensterFormular::Neuberechnen() { Fenster.Neuberechnen(); }

void TFensterFormular::ZeigeFehler(const QString& text) { Fenster.ZeigeFehlerBox(text); }
