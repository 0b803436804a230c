// The order the Tab key follows, and what a screen reader calls each control: what an input is
// and to which column it belongs, in the words the window shows.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "Kavento.h"
#include "i18n/Meldungen.h"
#include "persistence/QText.h"
#include "window/darstellung/StatistikZeilen.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/Beschriftung.h"
#include "window/steuerelemente/Gruppe.h"
#include "window/steuerelemente/Regler.h"
#include "window/steuerelemente/Skala.h"
#include "window/steuerelemente/UpDown.h"

namespace {

// A group box's caption as part of a name: without its framing blanks, "&&" as the one '&' it shows.
QString TitelAlsName(const QGroupBox* gruppe) {
  return gruppe->title().trimmed().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A caption above an input as part of a name: without the colon that leads to the input.
QString OhneDoppelpunkt(const QString& beschriftung) {
  QString text = beschriftung.trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

// Joins two parts of a name; an empty part (a language file may empty a caption) leaves no gap.
QString Verbinde(const QString& vorne, const QString& trenner, const QString& hinten) {
  if (vorne.isEmpty()) return hinten;
  if (hinten.isEmpty()) return vorne;
  return vorne + trenner + hinten;
}
QString MitKomma(const QString& vorne, const QString& hinten) { return Verbinde(vorne, QStringLiteral(", "), hinten); }
QString MitLeerzeichen(const QString& vorne, const QString& hinten) {
  return Verbinde(vorne, QStringLiteral(" "), hinten);
}

}  // namespace

void TKavento::SetzeTabReihenfolge() {
  std::vector<QWidget*> reihe;
  // A column's controls box by box from the top, in the order of their keys within a box.
  for (const TEingabespalte& s : Spalten) {
    for (const QGroupBox* gruppe : s.Untergruppen) {
      for (QWidget* steuer : s.Steuerelemente) {
        if (steuer != nullptr && steuer->parentWidget() == gruppe) reihe.push_back(steuer);
      }
    }
  }
  reihe.push_back(StarsVerwenden);
  reihe.push_back(ZuschauerRegler);
  for (std::size_t i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
}

void TKavento::SetzeZugaenglicheNamen() {
  // Screen readers hear what an input is and to which column it belongs, in the words the window
  // shows: "Nord-West-Kurve, Aktuell".
  std::array<QString, 2> spaltenwort;
  for (const TVergleich::Spalte spalte : {TVergleich::Aktuell, TVergleich::Geplant}) {
    TEingabespalte& s = Spalten[spalte];
    spaltenwort[spalte] = TitelAlsName(s.Gruppe);
    const auto nenne = [&](QWidget* eingabe, const QString& was) {
      eingabe->setAccessibleName(MitKomma(was, spaltenwort[spalte]));
    };
    for (int stand = 1; stand <= TStadion::Tribuenen; ++stand) nenne(s.Stadion[stand - 1], Q(Tabellen.Stadium[stand]));
    nenne(s.Parkplatz, OhneDoppelpunkt(s.Beschriftungen[0]->text()));
    nenne(s.Nahverkehr, OhneDoppelpunkt(s.Beschriftungen[1]->text()));
    nenne(s.Gastronomie, OhneDoppelpunkt(s.Beschriftungen[2]->text()));
    const QString deko = TitelAlsName(s.Untergruppen[2]);
    for (int i = 0; i < TStadion::Dekorationen; ++i)
      nenne(s.Dekoration[i], MitLeerzeichen(deko, QString::number(i + 1)));
    nenne(s.Bernabeu, s.Bernabeu->text());
    const QString eintritt = OhneDoppelpunkt(s.Eintritt->Beschriftung()->text());
    nenne(s.Eintritt, eintritt);
    nenne(s.EintrittUpDown, eintritt);
    nenne(s.Zuschauer, OhneDoppelpunkt(s.Zuschauer->Beschriftung()->text()));
  }
  ZuschauerRegler->setAccessibleName(findChild<QLabel*>(QStringLiteral("Label_Zuschauer"))->text());
  ZuschauerRegler->SetzeWortlaut([this] {
    const TBeschrifteteEingabe* geplant = Spalten[TVergleich::Geplant].Zuschauer;
    return Stellung() + QStringLiteral(", ") + geplant->accessibleName() + QStringLiteral(": ") + geplant->text();
  });
  // A group is heard by its own caption; Qt would name an inner box by the caption around it.
  for (TGruppe* gruppe : findChildren<TGruppe*>()) gruppe->setAccessibleName(TitelAlsName(gruppe));
  BenenneFiguren();
  // The copy buttons show only arrows; their names say what a click does. An empty column word
  // leaves no double blank.
  const auto kopiert = [&](TVergleich::Spalte von, TVergleich::Spalte nach) {
    return Q(Meldung(mKopieren, {spaltenwort[von].toStdString(), spaltenwort[nach].toStdString()})).simplified();
  };
  findChild<QToolButton*>(QStringLiteral("ToolButton_AktuellZuGeplant"))
      ->setAccessibleName(kopiert(TVergleich::Aktuell, TVergleich::Geplant));
  findChild<QToolButton*>(QStringLiteral("ToolButton_GeplantZuAktuell"))
      ->setAccessibleName(kopiert(TVergleich::Geplant, TVergleich::Aktuell));
}

QString TKavento::Stellung() const {
  const int wert = ZuschauerRegler->value();
  return wert == 0 ? ZuschauerManuell->text() : ZuschauerSkala->Marke(wert);
}

void TKavento::BenenneFiguren() {
  // Each figure is heard with its row and column: "Stadionkapazität, Nachher: 12.000"; a total by
  // its row alone, since the totals have no column heads.
  const auto text = [this](std::string_view name) {
    return OhneDoppelpunkt(findChild<QLabel*>(QStringLiteral("Label_") + Q(name))->text());
  };
  for (const TStatistikZeile& zeile : StatistikZeilen) {
    for (const TVergleich::Spalte spalte : {TVergleich::Aktuell, TVergleich::Geplant, TVergleich::Aenderung}) {
      if (!zeile.Hat(spalte)) continue;
      const std::string_view kopf = StatistikKoepfe[spalte].Name;
      findChild<TBeschriftung*>(QStringLiteral("Label_") + Q(zeile.Name) + Q(kopf))
          ->SetzeBezug(zeile.Teil == TStatistikZeile::TTeil::Raster ? MitKomma(text(zeile.Name), text(kopf))
                                                                    : text(zeile.Name));
    }
  }
}
