// The language load: lang.txt beside the settings file replaces the captions, list items,
// tables and messages of the window.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <new>

#include "Kavento.h"
#include "Sperre.h"
#include "i18n/Meldungen.h"
#include "i18n/SprachDatei.h"
#include "i18n/Windows1252.h"
#include "persistence/DateiLesen.h"
#include "persistence/QText.h"
#include "window/darstellung/StatistikZeilen.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Werkzeugleiste.h"

namespace {

// Text for buttons and group boxes, whose '&' would otherwise mark a shortcut.
QString OhneKuerzel(const QString& text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

// Beside the settings file, in the folder the program was started in. A file that cannot be
// read (not a regular file, too large, too little memory) counts as empty: only defaults, no message.
TSprachDatei TKavento::LiesSprachDatei() const {
  TSprachDatei sprache;
  try {
    TDateiLesen::TErgebnis datei = TDateiLesen::Lesen(*Ordner, "lang.txt");
    sprache = TSprachDatei::Lesen(TextdateiNachUtf8(datei.Bytes));
  } catch (const std::bad_alloc&) {
    sprache = TSprachDatei();
  }
  return sprache;
}

void TKavento::LadeSprache() {
  TSperre sperre(Aktualisierung);
  const TSprachDatei sprache = LiesSprachDatei();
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
  for (int n = 1; n <= TStadion::Tribuenen; ++n) liesTabelle("Stadium", n, Tabellen.Stadium[n]);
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

  for (const TVergleich::Spalte spalte : {TVergleich::Aktuell, TVergleich::Geplant}) {
    TEingabespalte& s = Spalten[spalte];
    std::vector<std::pair<TAuswahlListe*, std::string_view>> listen;
    for (int n = 1; n <= TStadion::Tribuenen; ++n) listen.emplace_back(s.Stadion[n - 1], StandSektion[n]);
    listen.emplace_back(s.Parkplatz, EinzellistenSektion[0]);
    listen.emplace_back(s.Nahverkehr, EinzellistenSektion[1]);
    listen.emplace_back(s.Gastronomie, EinzellistenSektion[2]);
    for (TAuswahlListe* deko : s.Dekoration) listen.emplace_back(deko, DekoSektion);
    for (const auto& [liste, sektion] : listen) {
      for (int i = 0; i < liste->count(); ++i) liste->setItemText(i, lies(sektion, i + 1, liste->itemText(i)));
    }
    rahme(s.Gruppe, static_cast<int>(spalte) + 1);
    for (int j = 1; j <= 4; ++j) rahme(s.Untergruppen[j - 1], j + 2);
    for (int j = 0; j < 3; ++j) s.Beschriftungen[j]->setText(lies("Labels", j + 1, s.Beschriftungen[j]->text()));
    for (TBeschrifteteEingabe* edit : {s.Eintritt, s.Zuschauer}) {
      const int j = edit == s.Eintritt ? 4 : 5;
      edit->Beschriftung()->setText(lies("Labels", j, edit->Beschriftung()->text()));
    }
  }
  rahme(findChild<QGroupBox*>(QStringLiteral("GroupBox_Statistik")), 7);
  rahme(findChild<QGroupBox*>(QStringLiteral("GroupBox_Tribuene")), 8);
  const auto statistik = [&](std::string_view name) {
    auto* label = findChild<QLabel*>(QStringLiteral("Label_") + Q(name));
    label->setText(lies("Statistics", StatistikSchluessel(name), label->text()));
  };
  for (const TStatistikKopf& kopf : StatistikKoepfe) statistik(kopf.Name);
  for (const TStatistikZeile& zeile : StatistikZeilen) statistik(zeile.Name);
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
