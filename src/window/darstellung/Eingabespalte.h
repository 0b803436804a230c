#pragma once
// One input column of the window (Aktuell or Geplant): typed pointers to its controls, read as
// the stadium it describes, and taken over whole from the other column.

#include <array>

#include "model/Stadion.h"
#include "persistence/EinstellungsSchluessel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TAuswahlListe;
class TBeschrifteteEingabe;
class TUpDown;
class QWidget;

struct TEingabespalte {
  QGroupBox* Gruppe = nullptr;
  std::array<QGroupBox*, 4> Untergruppen{};  // Anreise, Stadion, Dekoration, Sonstiges
  std::array<TAuswahlListe*, TStadion::Tribuenen> Stadion{};
  TAuswahlListe* Parkplatz = nullptr;
  TAuswahlListe* Nahverkehr = nullptr;
  TAuswahlListe* Gastronomie = nullptr;
  std::array<TAuswahlListe*, TStadion::Dekorationen> Dekoration{};
  QCheckBox* Bernabeu = nullptr;
  TBeschrifteteEingabe* Eintritt = nullptr;
  TUpDown* EintrittUpDown = nullptr;
  TBeschrifteteEingabe* Zuschauer = nullptr;
  std::array<QLabel*, 3> Beschriftungen{};  // Parkplatz, Nahverkehr, Gastronomie
  // Every control of the settings file, in the order of its keys (SpaltenSchluessel).
  std::array<QWidget*, SpaltenSchluessel.size()> Steuerelemente{};

  // The column's choices as the model reads them.
  TStadion LiesStadion() const;
  // Every choice and entry of the other column, in the order of the settings file's keys.
  void Uebernimm(const TEingabespalte& von);
};
