#include "Kavento.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <new>

#include "AuswahlListe.h"
#include "BeschrifteteEingabe.h"
#include "Bild.h"
#include "Bilder.h"
#include "DateiLesen.h"
#include "Einstellungen.h"
#include "Meldungen.h"
#include "QText.h"
#include "Rechnen.h"
#include "Regler.h"
#include "Skala.h"
#include "SprachDatei.h"
#include "Umgebung.h"
#include "UpDown.h"
#include "Vergleich.h"
#include "Werkzeugleiste.h"
#include "Windows1252.h"
#include "Zugaenglichkeit.h"

namespace {

// Holds the window's recalculation guard and releases it however the holder's scope ends.
class TSperre {
public:
  explicit TSperre(bool& flag) : Flag(flag) { Flag = true; }
  ~TSperre() { Flag = false; }
  TSperre(const TSperre&) = delete;
  TSperre& operator=(const TSperre&) = delete;

private:
  bool& Flag;
};

// The text of an edit as a 32-bit count: decimal digits only, at most 2147483647.
std::optional<std::int32_t> AlsGanzzahl(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  std::int64_t wert = 0;
  for (const QChar zeichen : text) {
    if (zeichen < u'0' || zeichen > u'9') return std::nullopt;
    wert = wert * 10 + (zeichen.unicode() - u'0');
    if (wert > INT32_MAX) return std::nullopt;
  }
  return static_cast<std::int32_t>(wert);
}

QString KeineGanzzahl(const QString& text) {
  // A pasted number can be thousands of digits long; the box shows its beginning and length.
  constexpr int Anzeige = 60;
  const std::string gezeigt = text.size() > Anzeige
                                  ? Meldung(mGekuerzt, {text.left(Anzeige).toStdString(), std::to_string(text.size())})
                                  : text.toStdString();
  return Q(Meldung(mKeineGanzzahl, {gezeigt}));
}

// Text for buttons and group boxes, whose '&' would otherwise mark a shortcut.
QString OhneKuerzel(const QString& text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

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
  TZugaenglichkeit::Einrichten();
  BaueFenster();
  FormCreate();
  for (std::size_t i = 1; i < Worte.size(); ++i) Worte[i] = Q(Tabellen.Strings[i]);
  Waehrung = QLatin1Char(' ') + Wort(sWaehrung);
  // Queued: the input that lost the focus drops its result once the screen reader has moved on.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget*) {
    QMetaObject::invokeMethod(
        this, [this, alt = QPointer<QWidget>(alt)] { FokusWechsel(alt); }, Qt::QueuedConnection);
  });
}

TKavento::~TKavento() {
  // QWidget's destructor still hides the window, which sends its stand lists leave and focus-out
  // events; their handlers must not run on a window whose members are already gone.
  qApp->removeEventFilter(this);
  for (QObject* kind : findChildren<QObject*>()) kind->disconnect(this);
}

// ---------------------------------------------------------------------------------------------
// Recalculation

TStadion TKavento::LeseStadion(int spalte) const {
  const TSpalte& s = Spalten[spalte];
  // A list without a selection gives 255, which the catalogue counts as item 0.
  const auto index = [](const TAuswahlListe* liste) {
    const int i = liste->currentIndex();
    return static_cast<std::uint8_t>(i >= 0 && i < 255 ? i : 255);
  };
  TStadion stadion;
  for (unsigned stand = 0; stand < 9; ++stand) stadion[stand] = index(s.Stadion[stand]);
  stadion[TStadion::Gastronomie] = index(s.Gastronomie);
  stadion[TStadion::Parkplatz] = index(s.Parkplatz);
  stadion[TStadion::Nahverkehr] = index(s.Nahverkehr);
  for (unsigned i = 0; i < 4; ++i) stadion[TStadion::Deko1 + i] = index(s.Dekoration[i]);
  stadion[TStadion::Bernabeu] = s.Bernabeu->isChecked() ? 1 : 0;
  return stadion;
}

// The figure format: digits grouped in threes by the locale's separator, "-" before negatives,
// then the given suffix. Built in one piece: the recalculation writes some forty of them.
QString TKavento::Zahl(std::int64_t wert, QStringView zusatz) const {
  std::array<char16_t, 20> ziffern{};  // least significant first
  std::uint64_t rest = wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
  int anzahl = 0;
  do {
    ziffern[anzahl++] = static_cast<char16_t>(u'0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  const qsizetype laenge = (wert < 0 ? 1 : 0) + anzahl + (anzahl - 1) / 3 * Trenner.size() + zusatz.size();
  QString text(laenge, Qt::Uninitialized);
  QChar* ziel = text.data();
  if (wert < 0) *ziel++ = u'-';
  for (int i = anzahl - 1; i >= 0; --i) {
    *ziel++ = ziffern[i];
    if (i > 0 && i % 3 == 0) ziel = std::copy(Trenner.cbegin(), Trenner.cend(), ziel);
  }
  std::copy(zusatz.begin(), zusatz.end(), ziel);
  return text;
}

void TKavento::ZeigeZahl(QLabel* label, std::int64_t wert) { SchreibeFigur(label, wert, false); }

// Money figures are written complete with their currency, so every caption changes once per run.
void TKavento::ZeigeGeld(QLabel* label, std::int64_t wert) { SchreibeFigur(label, wert, true); }

void TKavento::SchreibeFigur(QLabel* label, std::int64_t wert, bool geld) {
  TFigur& figur = Figuren[label];
  // Most figures stay the same from one run to the next; the comparison with the caption keeps
  // this right should anything else have written the label.
  if (figur.Wert != wert || figur.Geld != geld || figur.Text.isNull() || label->text() != figur.Text) {
    figur = TFigur{wert, geld, Zahl(wert, geld ? QStringView(Waehrung) : QStringView())};
    label->setText(figur.Text);
  }
}

QString TKavento::ErgaenzeWaehrung(const QString& text) const { return text + Waehrung; }

void TKavento::ZeigeWert(const TVergleich& vergleich, unsigned zeile, unsigned spalte) {
  const auto z = static_cast<TVergleich::Zeile>(zeile);
  SchreibeFigur(Statistik.Wert[zeile][spalte], vergleich.Wert(z, static_cast<TVergleich::Spalte>(spalte)),
                TVergleich::IstGeld(z));
}

// Returns whether the column has an over-capacity, which shows the row title.
bool TKavento::ZeigeUeberkapazitaet(std::int64_t betrag, TVergleich::Ueberkapazitaet bei, int spalte) {
  ZeigeZahl(Statistik.UeberkapazitaetVon[spalte], betrag);
  QLabel* label = Statistik.UeberkapazitaetBei[spalte];
  const bool vorhanden = bei != TVergleich::Ueberkapazitaet::Keine;
  if (vorhanden) {
    if (label->isHidden()) label->show();
    label->setText(Wort(bei == TVergleich::Ueberkapazitaet::Anreise ? sAnreise : sStadion));
  } else if (!label->isHidden()) {
    label->hide();
  }
  return vorhanden;
}

void TKavento::ZeigeGesamtFarbe(bool verlust) {
  const QColor farbe = verlust ? QColor(255, 0, 0) : palette().color(QPalette::WindowText);
  for (QLabel* label : {Statistik.Gesamt, Statistik.GesamtTitel}) {
    if (label->palette().color(QPalette::WindowText) == farbe) continue;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    label->setPalette(p);
  }
}

std::optional<std::int32_t> TKavento::LiesZuschauer(const TBeschrifteteEingabe* edit) {
  return AlsGanzzahl(edit->text());
}

void TKavento::ZeigeFehlerBox(const QString& text) {
  if (OhneFehlerBox) {
    Umgebung->Protokolliere(text);
  } else {
    Umgebung->Fehlermeldung(this, Titel, text);
  }
}

void TKavento::Change(QObject*) {
  if (Aktualisierung) return;
  QString fehler;
  {
    TSperre sperre(Aktualisierung);
    TVergleich v =
        VergleicheStadien(LeseStadion(SpalteAktuell), LeseStadion(SpalteGeplant), StarsVerwenden->isChecked());

    // Each input column: its figures, then its spectator count within the new maximum, then the
    // revenues of that count. A count that does not convert stops the run here.
    bool ueberkapazitaet = false;
    for (const TVergleich::Spalte spalte : {TVergleich::Aktuell, TVergleich::Geplant}) {
      for (unsigned zeile = 0; zeile < TVergleich::TicketEinnahmen; ++zeile) ZeigeWert(v, zeile, spalte);
      ueberkapazitaet =
          ZeigeUeberkapazitaet(v.UeberkapazitaetVon[spalte], v.UeberkapazitaetBei[spalte], spalte) || ueberkapazitaet;

      TBeschrifteteEingabe* eingabe = Spalten[spalte].Zuschauer;
      const std::int32_t maximum = v.MaxZuschauer(spalte);
      if (spalte == TVergleich::Geplant && ZuschauerRegler->value() > 0) {
        eingabe->SetzeText(QString::number(SchiebereglerAnteil(ZuschauerRegler->value(), maximum)));
      }
      const std::optional<std::int32_t> eingetragen = LiesZuschauer(eingabe);
      if (!eingetragen) {
        fehler = KeineGanzzahl(eingabe->text());
        break;
      }
      if (*eingetragen > maximum) eingabe->SetzeText(QString::number(maximum));
      (spalte == TVergleich::Aktuell ? MaxZuschauerAktuell : MaxZuschauerGeplant) = maximum;
      const std::optional<std::int32_t> anzahl = LiesZuschauer(eingabe);
      if (!anzahl) {
        fehler = KeineGanzzahl(eingabe->text());
        break;
      }
      SetzeZuschauer(v, spalte, Spalten[spalte].EintrittUpDown->Position(), *anzahl);
      ZeigeWert(v, TVergleich::TicketEinnahmen, spalte);
      ZeigeWert(v, TVergleich::GastronomieEinnahmen, spalte);
    }
    // The row title is shown exactly while a column has an over-capacity.
    if (Statistik.UeberkapazitaetBeiTitel->isHidden() == ueberkapazitaet) {
      Statistik.UeberkapazitaetBeiTitel->setVisible(ueberkapazitaet);
    }

    if (fehler.isEmpty()) {
      Bilanziere(v);
      for (unsigned zeile = 0; zeile < TVergleich::Zeilen; ++zeile) {
        if (zeile != TVergleich::Reputation) ZeigeWert(v, zeile, TVergleich::Aenderung);
      }
      // Reputation: a gain reads "+2", a loss "-1", no change "-".
      const std::int64_t ruf = v.Wert(TVergleich::Reputation, TVergleich::Aenderung);
      Statistik.Wert[TVergleich::Reputation][SpalteAenderung]->setText(ruf == 0  ? QStringLiteral("-")
                                                                       : ruf > 0 ? QLatin1Char('+') + Zahl(ruf)
                                                                                 : Zahl(ruf));

      ZeigeUmbauKosten(v.Umbau.Euro, v.Umbau.Stars);
      ZeigeGeld(Statistik.Ausgaben, v.Ausgaben);
      ZeigeGeld(Statistik.Einnahmen, v.Einnahmen);
      ZeigeGeld(Statistik.Gesamt, v.Gesamt);
      ZeigeGesamtFarbe(v.Gesamt < 0);
      ZeigeAmortisierung(v.Umbau.Euro, v.Heimspiele);
      ZeigeMindestEintritt(v.Umbau.Euro, v.MindestEintritt);
      PlaneAnsage();
    }
  }
  if (!fehler.isEmpty()) ZeigeFehlerBox(fehler);
}

void TKavento::ZeigeUmbauKosten(std::int32_t euro, std::int32_t stars) {
  QString text = ErgaenzeWaehrung(Zahl(euro));
  if (stars > 0) {
    const QString teil = QString::number(stars) + QLatin1Char(' ') + Wort(sStars);
    text = euro > 0 ? text + QStringLiteral(" + ") + teil : teil;
  }
  Statistik.UmbauKosten->setText(text);
}

void TKavento::ZeigeAmortisierung(std::int32_t euro, std::optional<std::int32_t> heimspiele) {
  QString text;
  if (euro > 0) {
    text = heimspiele ? Wort(sKostendeckungNach) + QLatin1Char(' ') + QString::number(*heimspiele) + QLatin1Char(' ') +
                            Wort(sLigaheimspielen) + QLatin1Char('.')
                      : Wort(sKeineKostendeckung) + QLatin1Char('.');
  }
  Statistik.Amortisierung->setText(text);
}

void TKavento::ZeigeMindestEintritt(std::int32_t euro, int eintritt) {
  QString text = Wort(euro > 0 ? sKostendeckung : sMehreinnahmen);
  if (eintritt <= 50) {
    text += QLatin1Char(' ') + Wort(sAb) + QLatin1Char(' ') + QString::number(eintritt) + QLatin1Char(' ') +
            Wort(sWaehrung) + QLatin1Char(' ') + Wort(sEintrittMoeglich) + QLatin1Char('.');
  } else {
    text += QLatin1Char(' ') + Wort(sNichtMoeglich) + QLatin1Char('.');
  }
  Statistik.MoeglicheAmortisierung->setText(text);
}

// ---------------------------------------------------------------------------------------------
// Numeric entry

QString TKavento::NurZiffern(const QString& text, TUmgebung& umgebung) {
  QString ziffern;
  ziffern.reserve(text.size());
  for (const QChar zeichen : text) {
    if (zeichen >= u'0' && zeichen <= u'9') ziffern += zeichen;
  }
  if (ziffern.size() != text.size()) umgebung.Piep();
  return ziffern;
}

void TKavento::NChange(QObject* sender) {
  auto* edit = qobject_cast<TBeschrifteteEingabe*>(sender);
  if (edit == nullptr) return;
  if (edit->text().isEmpty()) edit->SetzeText(QStringLiteral("0"));
  const QString vorher = edit->text();
  const int caret = edit->cursorPosition();
  edit->SetzeText(NurZiffern(vorher, *Umgebung));
  edit->setCursorPosition(edit->text() != vorher ? std::max(caret - 1, 0) : caret);
  if (edit == Spalten[SpalteGeplant].Zuschauer && ZuschauerRegler->value() == 0) ManuelleZuschauer = edit->text();
  Change(edit);
}

void TKavento::StufeZuschauer(TBeschrifteteEingabe* edit, std::int32_t maximum, int taste, Qt::KeyboardModifiers mods) {
  std::int64_t schritt = taste == Qt::Key_Up ? 1 : -1;
  if (mods & Qt::ControlModifier) schritt *= 10;
  if (mods & Qt::AltModifier) schritt *= 100;
  const std::optional<std::int32_t> wert = AlsGanzzahl(edit->text());
  if (!wert) {
    ZeigeFehlerBox(KeineGanzzahl(edit->text()));
    return;
  }
  const std::int64_t neu = std::min<std::int64_t>(std::max<std::int64_t>(*wert + schritt, 0), maximum);
  edit->SetzeText(QString::number(neu));
}

void TKavento::LabeledEdit_ZuschauerAktuellKeyDown(QObject* sender, int taste, Qt::KeyboardModifiers mods) {
  if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
    StufeZuschauer(qobject_cast<TBeschrifteteEingabe*>(sender), MaxZuschauerAktuell, taste, mods);
  }
}

void TKavento::LabeledEdit_ZuschauerGeplantKeyDown(QObject* sender, int taste, Qt::KeyboardModifiers mods) {
  auto* edit = qobject_cast<TBeschrifteteEingabe*>(sender);
  if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
    StufeZuschauer(edit, MaxZuschauerGeplant, taste, mods);
    return;
  }
  const bool bearbeitet =
      taste == Qt::Key_Backspace || taste == Qt::Key_Delete || (taste >= Qt::Key_0 && taste <= Qt::Key_9);
  // The key edits the share that was on screen, in manual mode.
  if (bearbeitet && ZuschauerRegler->value() > 0) {
    ManuelleZuschauer = edit->text();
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
  Spalten[SpalteGeplant].Zuschauer->SetzeText(
      position == 0 ? ManuelleZuschauer : QString::number(SchiebereglerAnteil(position, MaxZuschauerGeplant)));
  PlaneAnsage();
}

// ---------------------------------------------------------------------------------------------
// Stand preview

int TKavento::StandNummer(QObject* sender) const {
  // Both column words have seven letters, so the stand digit is the 24th character.
  const QString name = sender != nullptr ? sender->objectName() : QString();
  const int n = name.size() == 24 ? name.at(23).digitValue() : 0;
  return n >= 1 && n <= 9 ? n : 0;
}

QImage TKavento::VorschauBild(int n, const QColor& hintergrund) const {
  const qreal dpr = devicePixelRatioF();
  QImage bild(qRound(TBilder::StadionBreite * dpr), qRound(TBilder::StadionHoehe * dpr), QImage::Format_ARGB32);
  bild.setDevicePixelRatio(dpr);
  bild.fill(hintergrund);
  {
    QPainter maler(&bild);
    maler.drawImage(QPointF(0, 0), TBilder::Stadion(n, dpr));
  }
  return TBild::WeissDurchsichtig(bild);
}

void TKavento::ZeigeTribuene(int n) {
  Vorschau->SetzeBild(VorschauBild(n, QColor(240, 240, 240)));
  TribueneName->setText(Q(Tabellen.Stadium[std::clamp(n, 0, 9)]));
}

void TKavento::SPic(QObject* sender) { ZeigeTribuene(StandNummer(sender)); }

void TKavento::DSPic(QObject* sender) {
  const auto* liste = qobject_cast<const TAuswahlListe*>(sender);
  // While the list is dropped open the pointer may leave it for its item list.
  if (liste == nullptr || !liste->IstAufgeklappt()) ZeigeTribuene(0);
}

void TKavento::TChange(QObject* sender) {
  SPic(sender);
  Change(sender);
}

void TKavento::FormKeyUp() {
  StarsVerwenden->update();
  Spalten[SpalteAktuell].Bernabeu->update();
  Spalten[SpalteGeplant].Bernabeu->update();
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

void TKavento::KopiereAuswahl(const TAuswahlListe* von, TAuswahlListe* nach) {
  nach->SetzeAuswahl(von->currentIndex());
}

void TKavento::KopiereHaken(const QCheckBox* von, QCheckBox* nach) { nach->setChecked(von->isChecked()); }

void TKavento::KopiereText(const TBeschrifteteEingabe* von, TBeschrifteteEingabe* nach) {
  nach->SetzeText(von->text());
}

void TKavento::Uebertrage(int von, int nach) {
  const TSpalte& f = Spalten[von];
  const TSpalte& t = Spalten[nach];
  KopiereAuswahl(f.Parkplatz, t.Parkplatz);
  KopiereAuswahl(f.Nahverkehr, t.Nahverkehr);
  for (int i = 0; i < 9; ++i) KopiereAuswahl(f.Stadion[i], t.Stadion[i]);
  KopiereHaken(f.Bernabeu, t.Bernabeu);
  KopiereAuswahl(f.Gastronomie, t.Gastronomie);
  KopiereText(f.Eintritt, t.Eintritt);
  KopiereText(f.Zuschauer, t.Zuschauer);
  for (int i = 0; i < 4; ++i) KopiereAuswahl(f.Dekoration[i], t.Dekoration[i]);
  Change(nullptr);
}

void TKavento::ToolButton_AktuellZuGeplantClick() { Uebertrage(SpalteAktuell, SpalteGeplant); }

void TKavento::ToolButton_GeplantZuAktuellClick() { Uebertrage(SpalteGeplant, SpalteAktuell); }

// ---------------------------------------------------------------------------------------------
// Settings file

void TKavento::ToolButton_NeuLadenClick() { Einstellungen->Laden(*this); }

void TKavento::ToolButton_SpeichernClick() { Einstellungen->Speichern(*this); }

void TKavento::FormShow() { ToolButton_NeuLadenClick(); }

bool TKavento::FormClose() { return Einstellungen->Speichern(*this); }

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

// The settings load and save find the controls by composed name. An unknown name is a
// programming error: a debug build stops here, a release build leaves the control alone and
// reads it as empty.
template <class T>
T* TKavento::Steuerelement(const QString& name) const {
  T* element = findChild<T*>(name);
  Q_ASSERT_X(element != nullptr, "TKavento", qPrintable(QStringLiteral("no control named ") + name));
  return element;
}

int TKavento::Auswahl(const QString& name) const {
  const auto* liste = Steuerelement<TAuswahlListe>(name);
  return liste != nullptr ? liste->currentIndex() : -1;
}

void TKavento::SetzeAuswahl(const QString& name, int index) {
  if (auto* liste = Steuerelement<TAuswahlListe>(name)) liste->SetzeAuswahl(index);
}

bool TKavento::Haken(const QString& name) const {
  const auto* box = Steuerelement<QCheckBox>(name);
  return box != nullptr && box->isChecked();
}

void TKavento::SetzeHaken(const QString& name, bool an) {
  if (auto* box = Steuerelement<QCheckBox>(name)) box->setChecked(an);
}

QString TKavento::Text(const QString& name) const {
  const auto* edit = Steuerelement<QLineEdit>(name);
  return edit != nullptr ? edit->text() : QString();
}

void TKavento::SetzeText(const QString& name, const QString& text) {
  if (auto* edit = Steuerelement<TBeschrifteteEingabe>(name)) edit->SetzeText(text);
}

int TKavento::Regler() const { return ZuschauerRegler->value(); }

void TKavento::SetzeRegler(int position) { ZuschauerRegler->setValue(position); }

QPoint TKavento::Fensterposition() const { return pos(); }

void TKavento::SetzeFensterposition(QPoint position) { move(position); }

void TKavento::SetzeAktualisierung(bool an) { Aktualisierung = an; }

void TKavento::Neuberechnen() { Change(findChild<QToolButton*>(QStringLiteral("ToolButton_NeuLaden"))); }

void TKavento::ZeigeFehler(const QString& text) { ZeigeFehlerBox(text); }

// ---------------------------------------------------------------------------------------------
// Language file

void TKavento::LadeSprache() {
  TSperre sperre(Aktualisierung);
  // Beside the settings file, in the folder the program was started in. A file that cannot be
  // read (not a regular file, too large, too little memory) counts as empty: only defaults, no message.
  TSprachDatei sprache;
  try {
    TDateiLesen::TErgebnis datei = TDateiLesen::Lesen(*Ordner, "lang.txt");
    sprache = TSprachDatei::Lesen(TextdateiNachUtf8(datei.Bytes));
  } catch (const std::bad_alloc&) {
    sprache = TSprachDatei();
  }
  const auto lies = [&sprache](std::string_view sektion, int schluessel, const QString& vorgabe) {
    const std::optional<std::string> wert = sprache.Wert(sektion, std::to_string(schluessel));
    return wert ? QString::fromStdString(*wert) : vorgabe;
  };
  const auto liesTabelle = [&sprache](std::string_view sektion, int schluessel, std::string& eintrag) {
    if (const std::optional<std::string> wert = sprache.Wert(sektion, std::to_string(schluessel))) eintrag = *wert;
  };
  const auto rahme = [&sprache](QGroupBox* gruppe, int schluessel) {
    if (const std::optional<std::string> wert = sprache.Wert("Groups", std::to_string(schluessel))) {
      gruppe->setTitle(QLatin1Char(' ') + OhneKuerzel(QString::fromStdString(*wert)) + QLatin1Char(' '));
    }
  };
  const auto beschrifte = [&](QAbstractButton* knopf, int schluessel) {
    if (const std::optional<std::string> wert = sprache.Wert("Settings", std::to_string(schluessel))) {
      knopf->setText(OhneKuerzel(QString::fromStdString(*wert)));
    }
  };

  // The keys read here are those of SprachSektionen, which the shipped files are checked against.
  static_assert(SchluesselVon("Stadium") == 9 && SchluesselVon("Strings") == 14 &&
                SchluesselVon("Groups") == 2 + 4 + 2 && SchluesselVon("Labels") == 3 + 2 &&
                SchluesselVon("Statistics") == std::tuple_size_v<decltype(StatistikNamen)> &&
                SchluesselVon("Settings") == 3 + 3 && SchluesselVon(MeldungSektion) == MeldungAnzahl);
  for (int n = 1; n <= 9; ++n) liesTabelle("Stadium", n, Tabellen.Stadium[n]);
  for (int n = 1; n <= 14; ++n) liesTabelle("Strings", n, Tabellen.Strings[n]);
  for (unsigned n = 1; n <= MeldungAnzahl; ++n) {
    if (std::optional<std::string> wert = sprache.Wert(MeldungSektion, std::to_string(n)))
      SetzeMeldung(static_cast<TMeldungNr>(n), std::move(*wert));
  }
  QString titel = Q(Tabellen.String(sProduktname)) + QStringLiteral(" (") + Q(Tabellen.String(sVersion)) +
                  QLatin1Char(' ') + Q(Versionsnummer) + QStringLiteral(") - ") +
                  QString::fromStdString(sprache.Lies("Information", "Language", "Deutsch"));
  // Qt takes "[*]" for its modification marker and shows "[*][*]" as a literal "[*]".
  setWindowTitle(titel.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));

  for (int spalte = 0; spalte < 2; ++spalte) {
    TSpalte& s = Spalten[spalte];
    std::vector<std::pair<TAuswahlListe*, std::string_view>> listen;
    for (int n = 1; n <= 9; ++n) listen.emplace_back(s.Stadion[n - 1], StandSektion[n]);
    listen.emplace_back(s.Parkplatz, EinzellistenSektion[0]);
    listen.emplace_back(s.Nahverkehr, EinzellistenSektion[1]);
    listen.emplace_back(s.Gastronomie, EinzellistenSektion[2]);
    for (TAuswahlListe* deko : s.Dekoration) listen.emplace_back(deko, DekoSektion);
    for (const auto& [liste, sektion] : listen) {
      for (int i = 0; i < liste->count(); ++i) liste->setItemText(i, lies(sektion, i + 1, liste->itemText(i)));
    }
    rahme(s.Gruppe, spalte + 1);
    for (int j = 1; j <= 4; ++j) rahme(s.Untergruppen[j - 1], j + 2);
    for (int j = 0; j < 3; ++j) s.Beschriftungen[j]->setText(lies("Labels", j + 1, s.Beschriftungen[j]->text()));
    for (TBeschrifteteEingabe* edit : {s.Eintritt, s.Zuschauer}) {
      const int j = edit == s.Eintritt ? 4 : 5;
      edit->Beschriftung()->setText(lies("Labels", j, edit->Beschriftung()->text()));
    }
  }
  rahme(findChild<QGroupBox*>(QStringLiteral("GroupBox_Statistik")), 7);
  rahme(findChild<QGroupBox*>(QStringLiteral("GroupBox_Tribuene")), 8);
  for (int k = 1; k <= 18; ++k) {
    auto* label = findChild<QLabel*>(QStringLiteral("Label_") + Q(StatistikNamen[k - 1]));
    label->setText(lies("Statistics", k, label->text()));
  }
  beschrifte(findChild<QToolButton*>(QStringLiteral("ToolButton_NeuLaden")), 1);
  beschrifte(findChild<QToolButton*>(QStringLiteral("ToolButton_Speichern")), 2);
  beschrifte(StarsVerwenden, 3);
  // The text buttons are as wide as their new texts, or share what the image buttons leave.
  findChild<TWerkzeugleiste*>(QStringLiteral("ToolBar_Buttons"))->Ordne();
  const std::array<const char*, 3> leiste{"Label_Zuschauer", "Label_ZuschauerWaehle", "Label_ZuschauerManuell"};
  for (int k = 4; k <= 6; ++k) {
    auto* label = findChild<QLabel*>(QString::fromLatin1(leiste[k - 4]));
    label->setText(lies("Settings", k, label->text()));
  }
}

// ---------------------------------------------------------------------------------------------
// Screen reader

void TKavento::PlaneAnsage() {
  // After the event that caused the change: only then is it known whether the user's edit or
  // the program left the entry's number.
  if (AnsageGeplant) return;
  AnsageGeplant = true;
  QMetaObject::invokeMethod(this, &TKavento::SageAn, Qt::QueuedConnection);
}

void TKavento::SageAn() {
  AnsageGeplant = false;
  QWidget* fokus = QApplication::focusWidget();
  if (fokus != nullptr && isAncestorOf(fokus)) {
    if (fokus != Angesagt) FokusWechsel(Angesagt);
    Angesagt = fokus;
    const QString gesamt = Statistik.GesamtTitel->text() + QStringLiteral(": ") + Statistik.Gesamt->text();
    if (fokus->accessibleDescription() != gesamt) fokus->setAccessibleDescription(gesamt);
    auto* eingabe = qobject_cast<TBeschrifteteEingabe*>(fokus);
    if (eingabe != nullptr && eingabe->text() != eingabe->Getippt() && QAccessible::isActive()) {
      QAccessibleValueChangeEvent ereignis(eingabe, eingabe->text().toDouble());
      QAccessible::updateAccessibility(&ereignis);
    }
  }
  for (TSpalte& s : Spalten) {
    s.Eintritt->VergissGetippt();
    s.Zuschauer->VergissGetippt();
  }
}

QString TKavento::Stellung() const {
  const int wert = ZuschauerRegler->value();
  return wert == 0 ? ZuschauerManuell->text() : ZuschauerSkala->Marke(wert);
}

void TKavento::FokusWechsel(QWidget* alt) {
  if (alt == nullptr || alt != Angesagt || alt->hasFocus()) return;
  Angesagt = nullptr;
  if (!alt->accessibleDescription().isEmpty()) alt->setAccessibleDescription(QString());
}
