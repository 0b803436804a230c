#pragma once
// TKavento, the one window of the program, and the thin handlers of its controls.
//
// Its rooms: KaventoAufbau.cpp builds the fixed layout (rectangles in FensterLage.h) in loops
// from the controls' name parts (every control carries its exact objectName, so a composed name
// is found with findChild) and keeps typed pointers per column in TEingabespalte;
// each control is connected to its handler where it is made; KaventoNamen.cpp gives the tab
// order and what a screen reader calls each control; TAnsage what it hears after a change;
// KaventoSprache.cpp loads lang.txt. Kavento.cpp holds the handlers: Change reads both
// columns, has the model compare them (Vergleich.h: every figure is computed there), keeps the
// spectator counts within their maxima and lets TStatistikTafel write the captions (worded by
// TStatistikText); the numeric entries follow TZahlEingabe; the stand preview is
// TStandVorschau; TFensterFormular is the window as the settings load and save see it, through
// what the window offers it as TFensterFuerFormular. Change returns at once while Aktualisierung
// is held, which stops the cascades that setting controls from code causes. Beep, error box and
// thousands separator come from TUmgebung so that tests can replace them.

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "i18n/TextTabellen.h"
#include "persistence/Ordner.h"
#include "window/darstellung/Ansage.h"
#include "window/darstellung/Eingabespalte.h"
#include "window/darstellung/FensterFormular.h"
#include "window/darstellung/FensterFuerFormular.h"
#include "window/darstellung/StandVorschau.h"
#include "window/darstellung/StatistikTafel.h"

class QCheckBox;
class QLabel;
enum class TKategorie;
class TAuswahlListe;
class TBeschrifteteEingabe;
class TBeschriftung;
class TKontrollkaestchen;
class TRegler;
class TSkala;
class TSprachDatei;
class TUmgebung;

class TKavento : public QWidget, private TFensterFuerFormular {
  Q_OBJECT
public:
  // Builds the window and runs FormCreate; the working directory at this moment decides where
  // settings.ini and lang.txt are.
  explicit TKavento(std::shared_ptr<TUmgebung> umgebung = nullptr);
  ~TKavento() override;

  // The window's state, read only, for tests and benchmarks; the window alone changes it.
  struct TZustand {
    std::int32_t MaxZuschauerAktuell;
    std::int32_t MaxZuschauerGeplant;
    QString ManuelleZuschauer;
    QString Einstellungsdatei;
    bool Aktualisierung;
  };
  TZustand Zustand() const {
    return {MaxZuschauerAktuell, MaxZuschauerGeplant, ManuelleZuschauer, FensterFormular.Pfad(), Aktualisierung};
  }

  const TTextTabellen& Texte() const { return Tabellen; }
  // Titles the error boxes and names the program to the desktop.
  const QString& AnwendungsTitel() const { return Titel; }
  // The window as the settings load and save see it.
  TEinstellungsFormular& Formular() { return FensterFormular; }

  // The recalculation: brings every figure up to date from the controls; returns at once while
  // the window is already recalculating or loading.
  void Change();

  // The program ends without the window being closed (a signal, the end of the desktop session):
  // the state is saved as at a close, unless the window was closed already. A failure goes to
  // the error output only, since no one is left to answer a box.
  void Sitzungsende();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // State of the window.
  std::int32_t MaxZuschauerAktuell = 500;
  std::int32_t MaxZuschauerGeplant = 500;
  QString ManuelleZuschauer;
  // The working folder, held from the start: the program's files are found in it by handle.
  std::unique_ptr<TOrdner> Ordner;
  bool Aktualisierung = false;
  bool Geschlossen = false;    // saved at a close
  bool OhneFehlerBox = false;  // the session ends: failures are only written out

  // Handlers, named after the controls and events of the design the window follows (glossary in
  // docs/CODE.md).
  void NChange(QObject* sender);
  void TChange(QObject* sender);
  void SPic(QObject* sender);
  void DSPic(QObject* sender);
  void ZeigeTribuene(int n);
  void FormKeyUp();
  void LabeledEdit_ZuschauerAktuellKeyDown(QObject* sender, int taste, Qt::KeyboardModifiers modifikatoren);
  void LabeledEdit_ZuschauerGeplantKeyDown(QObject* sender, int taste, Qt::KeyboardModifiers modifikatoren);
  void LabeledEdit_ZuschauerAktuellContextPopup(QObject* sender, bool& erledigt);
  void LabeledEdit_ZuschauerGeplantContextPopup(QObject* sender, bool& erledigt);
  void TrackBar_ZuschauerChange();
  void ToolButton_NeuLadenClick();
  void ToolButton_SpeichernClick();
  void ToolButton_AktuellZuGeplantClick();
  void ToolButton_GeplantZuAktuellClick();
  void FormShow();
  bool FormClose();
  void FormCreate();

  // The recalculation's parts (Kavento.cpp).
  void StufeZuschauer(QObject* sender, std::int32_t maximum, int taste, Qt::KeyboardModifiers mods);
  void Uebertrage(TVergleich::Spalte von, TVergleich::Spalte nach);
  void ZeigeFehlerBox(const QString& text) override;

  // The rest of what the settings form needs of the window (TFensterFuerFormular).
  QWidget& Flaeche() override;
  TRegler& Schieberegler() override;
  void SetzeAktualisierung(bool an) override;
  void Neuberechnen() override;

  // Building, each control connected to its handler where it is made (KaventoAufbau.cpp).
  void BaueFenster();
  void BaueSpalte(QWidget* links, TVergleich::Spalte spalte);
  void BaueStatistik(QWidget* rechts);
  void BaueVorschau(QWidget* rechts);
  void BaueWerkzeugzeile();
  void BaueZuschauerleiste();
  TBeschriftung* NeuesLabel(const QString& name, const QString& text, QWidget* parent, const QRect& rechteck,
                            Qt::Alignment ausrichtung, bool fett = false);
  TAuswahlListe* NeueAuswahl(const QString& name, TKategorie kategorie, QWidget* parent, int y);
  TAuswahlListe* NeueStandliste(const QString& name, TKategorie kategorie, QWidget* parent, int y);
  QWidget* NeuesSpaltenSteuer(TEingabespalte& s, const TEinstellungsSchluessel& k, TVergleich::Spalte spalte);
  TKontrollkaestchen* NeuesKaestchen(const QString& name, const QString& text, QWidget* parent,
                                     const TEinstellungsSchluessel& k);
  TBeschrifteteEingabe* NeueZahl(const QString& name, const QString& text, QWidget* parent,
                                 const TEinstellungsSchluessel& k);
  void VerbindeZahl(TBeschrifteteEingabe* edit);
  void VerbindeZuschauer(TBeschrifteteEingabe* edit, TVergleich::Spalte spalte);

  // Tab order and names for screen readers (KaventoNamen.cpp).
  void SetzeTabReihenfolge();
  void SetzeZugaenglicheNamen();
  void BenenneFiguren();
  // The slider's position in words: a percentage, or the caption of the manual count.
  QString Stellung() const;

  // Language (KaventoSprache.cpp): the file's read, then every caption it names.
  TSprachDatei LiesSprachDatei() const;
  void LadeSprache();

  std::shared_ptr<TUmgebung> Umgebung;
  TTextTabellen Tabellen;
  QString Titel;
  QString Trenner;  // the locale's thousands separator, read once
  bool ErstesZeigen = true;

  std::array<TEingabespalte, 2> Spalten;
  TStatistikTafel Statistik{*this};
  TAnsage Ansage{*this, Statistik, Spalten};
  TStandVorschau Vorschau;
  TFensterFormular FensterFormular{*this};
  QCheckBox* StarsVerwenden = nullptr;
  TRegler* ZuschauerRegler = nullptr;
  TSkala* ZuschauerSkala = nullptr;
  QLabel* ZuschauerManuell = nullptr;
};
