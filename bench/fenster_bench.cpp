// The window's hot paths: building it, loading the settings, one recalculation next to its floor
// (writing the same captions without computing anything), one keystroke, one column transfer.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "AuswahlListe.h"
#include "BeschrifteteEingabe.h"
#include "Kavento.h"
#include "Umgebung.h"

namespace {

class TStilleUmgebung : public TUmgebung {
public:
  void Piep() override {}
  void Fehlermeldung(QWidget*, const QString&, const QString&) override {}
  QString Tausendertrenner() const override { return QStringLiteral("."); }
};

// A planner in use: every kind of list set in both columns, the slider in share mode.
const char* const Einstellungen =
    "[Information]\r\nVersion=9\r\n\r\n"
    "[Vorher]\r\nParkplatz=4\r\nNahverkehr=3\r\nNord-West-Kurve=4\r\nNord-Trib\xFCne=5\r\nNord-Ost-Kurve=4\r\n"
    "Ost-Trib\xFCne=5\r\nS\xFC" "d-Ost-Kurve=2\r\nS\xFC" "d-Trib\xFCne=3\r\nS\xFC" "d-West-Kurve=2\r\nWest-Trib\xFCne=5\r\n"
    "Rasen=2\r\nBernabeu=0\r\nGastronomie=2\r\nEintritt=18\r\nZuschauer=21000\r\nDeko1=3\r\nDeko2=1\r\n"
    "Deko3=0\r\nDeko4=0\r\n\r\n"
    "[Nachher]\r\nParkplatz=7\r\nNahverkehr=5\r\nNord-West-Kurve=7\r\nNord-Trib\xFCne=8\r\nNord-Ost-Kurve=7\r\n"
    "Ost-Trib\xFCne=8\r\nS\xFC" "d-Ost-Kurve=6\r\nS\xFC" "d-Trib\xFCne=7\r\nS\xFC" "d-West-Kurve=6\r\nWest-Trib\xFCne=8\r\n"
    "Rasen=3\r\nBernabeu=1\r\nGastronomie=5\r\nEintritt=22\r\nZuschauer=40000\r\nDeko1=12\r\nDeko2=9\r\n"
    "Deko3=7\r\nDeko4=14\r\n\r\n"
    "[Einstellungen]\r\nStars=1\r\nZuschauerzahl=9\r\nOben=40\r\nLinks=60\r\n\r\n";

// A working directory with the representative settings file, for as long as it lives.
class TArbeitsordner {
public:
  explicit TArbeitsordner(bool mitEinstellungen = true) : Vorher(QDir::currentPath()) {
    QDir::setCurrent(Ordner.path());
    if (mitEinstellungen) {
      QFile datei(Ordner.filePath(QStringLiteral("settings.ini")));
      if (datei.open(QIODevice::WriteOnly)) datei.write(Einstellungen);
    }
  }
  ~TArbeitsordner() { QDir::setCurrent(Vorher); }

private:
  QTemporaryDir Ordner;
  QString Vorher;
};

std::unique_ptr<TKavento> GeladenesFenster() {
  auto fenster = std::make_unique<TKavento>(std::make_shared<TStilleUmgebung>());
  fenster->show();
  return fenster;
}

// Two planned gastronomy choices, so that every run changes captions.
void WaehleGastronomie(TKavento& fenster, int index) {
  fenster.findChild<TAuswahlListe*>(QStringLiteral("ComboBox_GastronomieGeplant"))->setCurrentIndex(index);
}

}  // namespace

static void BM_FensterAufbau(benchmark::State& state) {
  const TArbeitsordner ordner(false);
  for (auto _ : state) {
    TKavento fenster(std::make_shared<TStilleUmgebung>());
    benchmark::DoNotOptimize(&fenster);
  }
}
BENCHMARK(BM_FensterAufbau)->Unit(benchmark::kMillisecond);

static void BM_EinstellungenLaden(benchmark::State& state) {
  const TArbeitsordner ordner;
  auto fenster = GeladenesFenster();
  for (auto _ : state) fenster->ToolButton_NeuLadenClick();
}
BENCHMARK(BM_EinstellungenLaden)->Unit(benchmark::kMicrosecond);

static void BM_Change(benchmark::State& state) {
  const TArbeitsordner ordner;
  auto fenster = GeladenesFenster();
  int runde = 0;
  for (auto _ : state) {
    WaehleGastronomie(*fenster, 4 + (++runde & 1));
    fenster->Change();
  }
}
BENCHMARK(BM_Change)->Unit(benchmark::kMicrosecond);

// The floor of a recalculation: the captions of the same two states, written into the same labels.
static void BM_ChangeBoden(benchmark::State& state) {
  const TArbeitsordner ordner;
  auto fenster = GeladenesFenster();
  const QList<QLabel*> labels = fenster->findChildren<QLabel*>();
  std::array<QStringList, 2> texte;
  for (int i = 0; i < 2; ++i) {
    WaehleGastronomie(*fenster, 4 + i);
    fenster->Change();
    for (const QLabel* label : labels) texte[i] << label->text();
  }
  int runde = 0;
  for (auto _ : state) {
    const QStringList& t = texte[++runde & 1];
    for (qsizetype i = 0; i < labels.size(); ++i) labels[i]->setText(t[i]);
  }
}
BENCHMARK(BM_ChangeBoden)->Unit(benchmark::kMicrosecond);

// One digit typed into the planned spectator entry and taken back: two whole NChange → Change paths.
static void BM_Tastendruck(benchmark::State& state) {
  const TArbeitsordner ordner;
  auto fenster = GeladenesFenster();
  auto* edit = fenster->findChild<TBeschrifteteEingabe*>(QStringLiteral("LabeledEdit_ZuschauerAktuell"));
  edit->setFocus();
  edit->setText(QStringLiteral("2000"));
  for (auto _ : state) {
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_Backspace);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_Tastendruck)->Unit(benchmark::kMicrosecond);

static void BM_Uebertragung(benchmark::State& state) {
  const TArbeitsordner ordner;
  auto fenster = GeladenesFenster();
  auto* nachGeplant = fenster->findChild<QToolButton*>(QStringLiteral("ToolButton_AktuellZuGeplant"));
  auto* nachAktuell = fenster->findChild<QToolButton*>(QStringLiteral("ToolButton_GeplantZuAktuell"));
  int runde = 0;
  for (auto _ : state) {
    // A change in one column, then the copy that makes both equal again.
    WaehleGastronomie(*fenster, 1 + (++runde & 1));
    (runde & 2 ? nachGeplant : nachAktuell)->click();
  }
}
BENCHMARK(BM_Uebertragung)->Unit(benchmark::kMicrosecond);
