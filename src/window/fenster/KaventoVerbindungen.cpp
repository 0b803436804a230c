// Which handler each control of the window calls.

#include <QCheckBox>
#include <QSlider>
#include <QToolButton>

#include "Kavento.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Regler.h"

// Hooks up both input columns, then the controls that exist once. The columns and named buttons
// must exist beforehand: findChild returns null for an unknown name, and connect then only warns
// and connects nothing. A second call would make each handler run twice per signal.
void TKavento::Verbinde() {
  for (const TVergleich::Spalte spalte : {TVergleich::Aktuell, TVergleich::Geplant}) VerbindeSpalte(spalte);
  const auto knopf = [this](const char* name) { return findChild<QToolButton*>(QString::fromLatin1(name)); };
  connect(knopf("ToolButton_NeuLaden"), &QToolButton::clicked, this, &TKavento::ToolButton_NeuLadenClick);
  connect(knopf("ToolButton_Speichern"), &QToolButton::clicked, this, &TKavento::ToolButton_SpeichernClick);
  connect(knopf("ToolButton_AktuellZuGeplant"), &QToolButton::clicked, this,
          &TKavento::ToolButton_AktuellZuGeplantClick);
  connect(knopf("ToolButton_GeplantZuAktuell"), &QToolButton::clicked, this,
          &TKavento::ToolButton_GeplantZuAktuellClick);
  // Both toggled and valueChanged also report changes made from code, so these handlers run
  // whenever the state really changes, not just on user input.
  connect(StarsVerwenden, &QCheckBox::toggled, this, [this] { Change(StarsVerwenden); });
  connect(ZuschauerRegler, &QSlider::valueChanged, this, &TKavento::TrackBar_ZuschauerChange);
}

void TKavento::VerbindeSpalte(TVergleich::Spalte spalte) {
  TEingabespalte& s = Spalten[spalte];
  for (TAuswahlListe* liste : s.Stadion) {
    // Qt emits activated only for a user's choice, even of the item already selected; SetzeAuswahl
    // therefore does not reach TChange.
    connect(liste, &TAuswahlListe::activated, this, [this, liste] { TChange(liste); });
    connect(liste, &TAuswahlListe::FokusErhalten, this, [this, liste] { SPic(liste); });
    connect(liste, &TAuswahlListe::ZeigerBetritt, this, [this, liste] { SPic(liste); });
    connect(liste, &TAuswahlListe::FokusVerloren, this, [this, liste] { DSPic(liste); });
    connect(liste, &TAuswahlListe::ZeigerVerlaesst, this, [this, liste] { DSPic(liste); });
  }
  std::vector<TAuswahlListe*> andere{s.Parkplatz, s.Nahverkehr, s.Gastronomie};
  andere.insert(andere.end(), s.Dekoration.begin(), s.Dekoration.end());
  for (TAuswahlListe* liste : andere) {
    connect(liste, &TAuswahlListe::activated, this, [this, liste] { Change(liste); });
  }
  // The capture copies just the pointer, as the lambda outlives this call and its local s.
  connect(s.Bernabeu, &QCheckBox::toggled, this, [this, box = s.Bernabeu] { Change(box); });
  for (TBeschrifteteEingabe* edit : {s.Eintritt, s.Zuschauer}) {
    // Unlike textEdited, textChanged also fires for text set from code.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { NChange(edit); });
  }
  if (spalte == TVergleich::Aktuell) {
    connect(s.Zuschauer, &TBeschrifteteEingabe::TasteGedrueckt, this,
            [this, e = s.Zuschauer](int t, Qt::KeyboardModifiers m) { LabeledEdit_ZuschauerAktuellKeyDown(e, t, m); });
    // The handler runs directly within the signal, so what it writes to erledigt decides whether
    // the edit still opens its own menu.
    connect(s.Zuschauer, &TBeschrifteteEingabe::KontextmenueAngefordert, this,
            [this, e = s.Zuschauer](bool& erledigt) { LabeledEdit_ZuschauerAktuellContextPopup(e, erledigt); });
  } else {
    connect(s.Zuschauer, &TBeschrifteteEingabe::TasteGedrueckt, this,
            [this, e = s.Zuschauer](int t, Qt::KeyboardModifiers m) { LabeledEdit_ZuschauerGeplantKeyDown(e, t, m); });
    connect(s.Zuschauer, &TBeschrifteteEingabe::KontextmenueAngefordert, this,
            [this, e = s.Zuschauer](bool& erledigt) { LabeledEdit_ZuschauerGeplantContextPopup(e, erledigt); });
  }
}
