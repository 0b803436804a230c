#pragma once
// TKavento, the one window of the program.
//
// How it is put together: KaventoAufbau.cpp builds the fixed layout in loops from the controls'
// name parts (every control carries its exact objectName, so a composed name is found with
// findChild) and keeps typed pointers per column in TSpalte for the handlers. Kavento.cpp holds
// the handlers: Change reads the controls into two TStadion records, has the model compare them
// (Vergleich.h: every figure is computed there), keeps the spectator counts within their maxima
// and writes the captions; NChange and the key, context-menu and slider
// handlers keep the numeric entries valid; SPic/DSPic/TChange drive the stand preview; the tool
// buttons load, save and copy columns. Change returns at once while Aktualisierung is held, which
// stops the cascades that setting controls from code causes. Beep, error box and thousands
// separator come from TUmgebung so that tests can replace them.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "EinstellungsFormular.h"
#include "Einstellungen.h"
#include "Ordner.h"
#include "Stadion.h"
#include "TextTabellen.h"
#include "Vergleich.h"

class QCheckBox;
class QLineEdit;
class QGroupBox;
class QLabel;
class QToolButton;
class TAuswahlListe;
class TBeschrifteteEingabe;
class TBeschriftung;
class TBild;
class TRegler;
class TSkala;
class TUmgebung;
class TUpDown;

class TKavento : public QWidget, private TEinstellungsFormular {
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
    return {MaxZuschauerAktuell, MaxZuschauerGeplant, ManuelleZuschauer, Einstellungsdatei, Aktualisierung};
  }

  const TTextTabellen& Texte() const { return Tabellen; }
  // Titles the error boxes and names the program to the desktop.
  const QString& AnwendungsTitel() const { return Titel; }

  // The recalculation: brings every figure up to date from the controls; returns at once while
  // the window is already recalculating or loading.
  void Change(QObject* sender = nullptr);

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
  QString Einstellungsdatei;
  // The working folder, held from the start: the program's files are found in it by handle.
  std::unique_ptr<TOrdner> Ordner;
  std::unique_ptr<TEinstellungen> Einstellungen;
  bool Aktualisierung = false;
  bool Geschlossen = false;    // saved at a close
  bool OhneFehlerBox = false;  // the session ends: failures are only written out

  // Handlers.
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

  static QString NurZiffern(const QString& text, TUmgebung& umgebung);

  // Typed pointers to one input column's controls.
  struct TSpalte {
    QGroupBox* Gruppe = nullptr;
    std::array<QGroupBox*, 4> Untergruppen{};  // Anreise, Stadion, Dekoration, Sonstiges
    std::array<TAuswahlListe*, 9> Stadion{};
    TAuswahlListe* Parkplatz = nullptr;
    TAuswahlListe* Nahverkehr = nullptr;
    TAuswahlListe* Gastronomie = nullptr;
    std::array<TAuswahlListe*, 4> Dekoration{};
    QCheckBox* Bernabeu = nullptr;
    TBeschrifteteEingabe* Eintritt = nullptr;
    TUpDown* EintrittUpDown = nullptr;
    TBeschrifteteEingabe* Zuschauer = nullptr;
    std::array<QLabel*, 3> Beschriftungen{};  // Parkplatz, Nahverkehr, Gastronomie
  };
  // Value labels of the statistics: the nine compared figures per column (Aktuell, Geplant,
  // Aenderung), over-capacity per input column.
  struct TStatistikLabels {
    std::array<std::array<QLabel*, 3>, 9> Wert{};
    std::array<QLabel*, 2> UeberkapazitaetVon{};
    std::array<QLabel*, 2> UeberkapazitaetBei{};
    QLabel* UeberkapazitaetBeiTitel = nullptr;
    QLabel* UmbauKosten = nullptr;
    QLabel* Ausgaben = nullptr;
    QLabel* Einnahmen = nullptr;
    QLabel* Gesamt = nullptr;
    QLabel* GesamtTitel = nullptr;
    QLabel* Amortisierung = nullptr;
    QLabel* MoeglicheAmortisierung = nullptr;
  };
  enum { SpalteAktuell = 0, SpalteGeplant = 1, SpalteAenderung = 2 };

  // Building (KaventoAufbau.cpp).
  void BaueFenster();
  void BaueSpalte(QWidget* links, int nummer);
  void BaueStatistik(QWidget* rechts);
  void BaueVorschau(QWidget* rechts);
  void BaueWerkzeugzeile();
  void BaueZuschauerleiste();
  void VerbindeSpalte(int nummer);
  void SetzeTabReihenfolge();
  void SetzeZugaenglicheNamen();
  void BenenneFiguren();
  TBeschriftung* NeuesLabel(const QString& name, const QString& text, QWidget* parent, const QRect& rechteck,
                            Qt::Alignment ausrichtung, bool fett = false);
  void FormCreate();

  // Recalculation (Kavento.cpp).
  TStadion LeseStadion(int spalte) const;
  QString Zahl(std::int64_t wert, QStringView zusatz = {}) const;
  void ZeigeZahl(QLabel* label, std::int64_t wert);
  void ZeigeGeld(QLabel* label, std::int64_t wert);
  void SchreibeFigur(QLabel* label, std::int64_t wert, bool geld);
  QString ErgaenzeWaehrung(const QString& text) const;
  void ZeigeWert(const TVergleich& vergleich, unsigned zeile, unsigned spalte);
  bool ZeigeUeberkapazitaet(std::int64_t betrag, TVergleich::Ueberkapazitaet bei, int spalte);
  void ZeigeGesamtFarbe(bool verlust);
  std::optional<std::int32_t> LiesZuschauer(const TBeschrifteteEingabe* edit);
  void ZeigeUmbauKosten(std::int32_t euro, std::int32_t stars);
  void ZeigeAmortisierung(std::int32_t euro, std::optional<std::int32_t> heimspiele);
  void ZeigeMindestEintritt(std::int32_t euro, int eintritt);
  void ZeigeFehlerBox(const QString& text);
  void StufeZuschauer(TBeschrifteteEingabe* edit, std::int32_t maximum, int taste, Qt::KeyboardModifiers mods);
  void Uebertrage(int von, int nach);
  static void KopiereAuswahl(const TAuswahlListe* von, TAuswahlListe* nach);
  static void KopiereHaken(const QCheckBox* von, QCheckBox* nach);
  static void KopiereText(const TBeschrifteteEingabe* von, TBeschrifteteEingabe* nach);
  int StandNummer(QObject* sender) const;
  QImage VorschauBild(int n, const QColor& hintergrund) const;

  // Settings form (the window's side of the load and save).
  template <class T>
  T* Steuerelement(const QString& name) const;
  int Auswahl(const QString& name) const override;
  void SetzeAuswahl(const QString& name, int index) override;
  bool Haken(const QString& name) const override;
  void SetzeHaken(const QString& name, bool an) override;
  QString Text(const QString& name) const override;
  void SetzeText(const QString& name, const QString& text) override;
  int Regler() const override;
  void SetzeRegler(int position) override;
  QPoint Fensterposition() const override;
  void SetzeFensterposition(QPoint position) override;
  void SetzeAktualisierung(bool an) override;
  void Neuberechnen() override;
  void ZeigeFehler(const QString& text) override;

  // Language (Kavento.cpp).
  void LadeSprache();

  // What a screen reader hears after a change (Kavento.cpp), while the changed input keeps the
  // focus: a number the program set in the focused entry is reported as its new value, which
  // Orca speaks; the overall result becomes the input's description, which Orca's "where am I"
  // reads, until the focus leaves. (Qt 6.4 sends name and description changes without the text,
  // so Orca cannot speak them as they happen.)
  void PlaneAnsage();
  void SageAn();
  QString Stellung() const;
  void FokusWechsel(QWidget* alt);
  bool AnsageGeplant = false;
  QPointer<QWidget> Angesagt;

  std::shared_ptr<TUmgebung> Umgebung;
  TTextTabellen Tabellen;
  QString Titel;
  QString Trenner;                // the locale's thousands separator, read once
  QString Waehrung;               // " " and the currency text, after every money figure
  std::array<QString, 15> Worte;  // the Strings table as the captions use it
  // The figure each label got last, so that an unchanged figure is not formatted again.
  struct TFigur {
    std::int64_t Wert = 0;
    bool Geld = false;
    QString Text;
  };
  QHash<const QLabel*, TFigur> Figuren;
  const QString& Wort(TStringNr nr) const { return Worte[nr]; }
  bool ErstesZeigen = true;

  std::array<TSpalte, 2> Spalten;
  TStatistikLabels Statistik;
  QCheckBox* StarsVerwenden = nullptr;
  TRegler* ZuschauerRegler = nullptr;
  TSkala* ZuschauerSkala = nullptr;
  QLabel* ZuschauerManuell = nullptr;
  TBild* Vorschau = nullptr;
  QLabel* TribueneName = nullptr;
};
