#include "Kavento.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

#include "Sperre.h"
#include "i18n/Meldungen.h"
#include "model/Rechnen.h"
#include "persistence/DateiLesen.h"
#include "persistence/QText.h"
#include "window/bilder/StadionBild.h"
#include "window/darstellung/ZahlEingabe.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Regler.h"
#include "window/steuerelemente/UpDown.h"
#include "window/umgebung/Umgebung.h"
#include "window/zugaenglichkeit/Zugaenglichkeit.h"

namespace {

void RegistriereSchrift() {
  // A free font with Tahoma's metrics (Debian's fonts-wine) where Tahoma itself is missing. Its
  // bold face renders poorly at 11 pixels; Qt's synthetic bold of the regular face looks right.
  static const bool registriert = [] {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return true;
    const QString pfad = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    return QFile::exists(pfad) && QFontDatabase::addApplicationFont(pfad) >= 0;
  }();
  (void)registriert;
}

}  // namespace

TKavento::TKavento(std::shared_ptr<TUmgebung> umgebung)
    : QWidget(nullptr), Umgebung(umgebung ? std::move(umgebung) : std::make_shared<TUmgebung>()) {
  // Drawn beside the font database's load and the controls' making; the preview shows it first.
  TStadionBild::Vorzeichnen(devicePixelRatioF());
  Trenner = Umgebung->Tausendertrenner();
  RegistriereSchrift();
  QFont schrift = font();
  if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) schrift.setFamily(QStringLiteral("Tahoma"));
  schrift.setPixelSize(11);
  // The layout's widths are Tahoma's own advance widths. Full hinting rounds every glyph up to
  // whole pixels (Windows' GDI default: "Gastronomie Einnahmen" grows from 119 to 128 pixels and
  // no longer fits its cell); hinted only vertically, text keeps the font's widths on every system.
  schrift.setHintingPreference(QFont::PreferVerticalHinting);
  setFont(schrift);
  // Before the first control: screen readers get the controls' own interfaces from the start.
  TZugaenglichkeit::Einrichten();
  BaueFenster();
  SetzeTabReihenfolge();
  // Key preview: every key released in one of our controls reaches FormKeyUp.
  qApp->installEventFilter(this);
  FormCreate();
  Statistik.SetzeText(TStatistikText(Trenner, Tabellen));
  // Queued: the input that lost the focus drops its result once the screen reader has moved on.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget*) {
    QMetaObject::invokeMethod(
        this, [this, alt = QPointer<QWidget>(alt)] { Ansage.FokusWechsel(alt); }, Qt::QueuedConnection);
  });
}

TKavento::~TKavento() {
  // QWidget's destructor still hides the window, which sends its stand lists leave and focus-out
  // events; their handlers must not run on a window whose members are already gone.
  qApp->removeEventFilter(this);
  for (QObject* kind : findChildren<QObject*>()) kind->disconnect(this);
}

void TKavento::FormCreate() {
  MaxZuschauerAktuell = 500;
  MaxZuschauerGeplant = 500;
  // Held once: a later change of the working directory does not move the settings file, and a
  // folder deleted since the start stays the folder: its files then fail with a message.
  Ordner = std::make_unique<TOrdner>(TOrdner::Arbeitsordner());
  FensterFormular.SetzeOrdner(*Ordner);
  setWindowTitle(windowTitle() + Q(Versionsnummer) + QLatin1Char(')'));
  // The message table is the whole program's: a window without a language file speaks German.
  MeldungenZuruecksetzen();
  if (TDateiLesen::Pruefen(*Ordner, "lang.txt").Art != TDateiLesen::TArt::Fehlt) LadeSprache();
  findChild<QLabel*>(QStringLiteral("Label_Copyright"))->setText(Q(Meldung(mHinweis)));
  SetzeZugaenglicheNamen();
  Titel = Q(Tabellen.String(sProduktname));
  // Not the display name: Qt would append it to the window caption.
  QGuiApplication::setApplicationName(Titel);
}

// ---------------------------------------------------------------------------------------------
// Recalculation

void TKavento::ZeigeFehlerBox(const QString& text) {
  if (OhneFehlerBox) {
    Umgebung->Protokolliere(text);
  } else {
    Umgebung->Fehlermeldung(this, Titel, text);
  }
}

void TKavento::Change() {
  if (Aktualisierung) return;
  QString fehler;
  {
    TSperre sperre(Aktualisierung);
    TVergleich v = VergleicheStadien(Spalten[TVergleich::Aktuell].LiesStadion(),
                                     Spalten[TVergleich::Geplant].LiesStadion(), StarsVerwenden->isChecked());

    // Each input column: its figures, then its spectator count within the new maximum, then the
    // revenues of that count. A count that does not convert stops the run here.
    bool ueberkapazitaet = false;
    for (const TVergleich::Spalte spalte : {TVergleich::Aktuell, TVergleich::Geplant}) {
      ueberkapazitaet = Statistik.ZeigeSpalte(v, spalte) || ueberkapazitaet;

      TBeschrifteteEingabe* eingabe = Spalten[spalte].Zuschauer;
      const std::int32_t maximum = v.MaxZuschauer(spalte);
      if (spalte == TVergleich::Geplant && ZuschauerRegler->value() > 0) {
        eingabe->SetzeText(QString::number(SchiebereglerAnteil(ZuschauerRegler->value(), maximum)));
      }
      const std::optional<std::int32_t> eingetragen = TZahlEingabe::Anzahl(eingabe->text());
      if (!eingetragen) {
        fehler = TZahlEingabe::KeineAnzahl(eingabe->text());
        break;
      }
      if (*eingetragen > maximum) eingabe->SetzeText(QString::number(maximum));
      (spalte == TVergleich::Aktuell ? MaxZuschauerAktuell : MaxZuschauerGeplant) = maximum;
      const std::optional<std::int32_t> anzahl = TZahlEingabe::Anzahl(eingabe->text());
      if (!anzahl) {
        fehler = TZahlEingabe::KeineAnzahl(eingabe->text());
        break;
      }
      SetzeZuschauer(v, spalte, Spalten[spalte].EintrittUpDown->Position(), *anzahl);
      Statistik.ZeigeEinnahmen(v, spalte);
    }
    Statistik.ZeigeUeberkapazitaetTitel(ueberkapazitaet);

    if (fehler.isEmpty()) {
      Bilanziere(v);
      Statistik.ZeigeBilanz(v);
      Ansage.Plane();
    }
  }
  if (!fehler.isEmpty()) ZeigeFehlerBox(fehler);
}

// ---------------------------------------------------------------------------------------------
// Numeric entry

void TKavento::NChange(QObject* sender) {
  auto* edit = qobject_cast<TBeschrifteteEingabe*>(sender);
  if (edit == nullptr) return;
  TZahlEingabe::Bereinige(*edit, *Umgebung);
  if (edit == Spalten[TVergleich::Geplant].Zuschauer && ZuschauerRegler->value() == 0) ManuelleZuschauer = edit->text();
  Change();
}

void TKavento::StufeZuschauer(QObject* sender, std::int32_t maximum, int taste, Qt::KeyboardModifiers mods) {
  auto* edit = qobject_cast<TBeschrifteteEingabe*>(sender);
  if (const std::optional<QString> fehler = TZahlEingabe::Stufe(*edit, maximum, taste, mods)) ZeigeFehlerBox(*fehler);
}

void TKavento::LabeledEdit_ZuschauerAktuellKeyDown(QObject* sender, int taste, Qt::KeyboardModifiers mods) {
  if (taste == Qt::Key_Up || taste == Qt::Key_Down) StufeZuschauer(sender, MaxZuschauerAktuell, taste, mods);
}

void TKavento::LabeledEdit_ZuschauerGeplantKeyDown(QObject* sender, int taste, Qt::KeyboardModifiers mods) {
  if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
    StufeZuschauer(sender, MaxZuschauerGeplant, taste, mods);
    return;
  }
  // The key edits the share that was on screen, in manual mode.
  if (TZahlEingabe::Bearbeitet(taste) && ZuschauerRegler->value() > 0) {
    ManuelleZuschauer = qobject_cast<TBeschrifteteEingabe*>(sender)->text();
    ZuschauerRegler->setValue(0);
  }
}

void TKavento::LabeledEdit_ZuschauerAktuellContextPopup(QObject* sender, bool& erledigt) {
  qobject_cast<TBeschrifteteEingabe*>(sender)->SetzeText(QString::number(MaxZuschauerAktuell));
  erledigt = true;
}

void TKavento::LabeledEdit_ZuschauerGeplantContextPopup(QObject* sender, bool& erledigt) {
  qobject_cast<TBeschrifteteEingabe*>(sender)->SetzeText(QString::number(MaxZuschauerGeplant));
  erledigt = true;
}

void TKavento::TrackBar_ZuschauerChange() {
  const int position = ZuschauerRegler->value();
  Spalten[TVergleich::Geplant].Zuschauer->SetzeText(
      position == 0 ? ManuelleZuschauer : QString::number(SchiebereglerAnteil(position, MaxZuschauerGeplant)));
  Ansage.Plane();
}

// ---------------------------------------------------------------------------------------------
// Stand preview

void TKavento::ZeigeTribuene(int n) { Vorschau.Zeige(n, Tabellen, devicePixelRatioF()); }

void TKavento::SPic(QObject* sender) { ZeigeTribuene(TStandVorschau::StandNummer(sender)); }

void TKavento::DSPic(QObject* sender) {
  const auto* liste = qobject_cast<const TAuswahlListe*>(sender);
  // While the list is dropped open the pointer may leave it for its item list.
  if (liste == nullptr || !liste->IstAufgeklappt()) ZeigeTribuene(0);
}

void TKavento::TChange(QObject* sender) {
  SPic(sender);
  Change();
}

void TKavento::FormKeyUp() {
  StarsVerwenden->update();
  Spalten[TVergleich::Aktuell].Bernabeu->update();
  Spalten[TVergleich::Geplant].Bernabeu->update();
}

bool TKavento::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
    // Once per key: at the focused control, or at a popup of one of our lists.
    auto* widget = static_cast<QWidget*>(watched);
    const bool ziel = widget == QApplication::focusWidget() || widget->isWindow();
    bool unser = false;
    for (QObject* o = widget; o != nullptr; o = o->parent()) unser = unser || o == this;
    if (ziel && unser) FormKeyUp();
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Column transfer

void TKavento::Uebertrage(TVergleich::Spalte von, TVergleich::Spalte nach) {
  Spalten[nach].Uebernimm(Spalten[von]);
  Change();
}

void TKavento::ToolButton_AktuellZuGeplantClick() { Uebertrage(TVergleich::Aktuell, TVergleich::Geplant); }

void TKavento::ToolButton_GeplantZuAktuellClick() { Uebertrage(TVergleich::Geplant, TVergleich::Aktuell); }

// ---------------------------------------------------------------------------------------------
// Settings file

void TKavento::ToolButton_NeuLadenClick() { FensterFormular.Laden(); }

void TKavento::ToolButton_SpeichernClick() { FensterFormular.Speichern(); }

void TKavento::FormShow() { ToolButton_NeuLadenClick(); }

bool TKavento::FormClose() { return FensterFormular.Speichern(); }

// What the settings form reaches of the window besides its controls and the error box.
QWidget& TKavento::Flaeche() { return *this; }

TRegler& TKavento::Schieberegler() { return *ZuschauerRegler; }

void TKavento::SetzeAktualisierung(bool an) { Aktualisierung = an; }

void TKavento::Neuberechnen() { Change(); }

void TKavento::showEvent(QShowEvent* event) {
  // Load before the window becomes visible, so that it appears at the stored position.
  if (ErstesZeigen && !event->spontaneous()) {
    ErstesZeigen = false;
    FormShow();
  }
  QWidget::showEvent(event);
}

void TKavento::closeEvent(QCloseEvent* event) {
  // A failed save is reported; the window closes all the same, so the program can always end.
  FormClose();
  Geschlossen = true;
  event->accept();
}

void TKavento::Sitzungsende() {
  if (Geschlossen) return;
  Geschlossen = true;
  OhneFehlerBox = true;
  FormClose();
}
