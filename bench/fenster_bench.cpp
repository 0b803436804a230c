// The window's hot paths: building it, loading the settings, one recalculation next to its floor
// (writing the same captions without computing anything), one keystroke, one column transfer.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "Arbeitsordner.h"
#include "BeispielEinstellungen.h"
#include "TestUmgebung.h"
#include "window/fenster/Kavento.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"

namespace {

// The window tests' working directory, with the representative settings file.
class TBeispielOrdner : public TArbeitsordner {
public:
  TBeispielOrdner() {
    QFile datei(filePath(QStringLiteral("settings.ini")));
    if (datei.open(QIODevice::WriteOnly)) datei.write(BeispielEinstellungen);
  }
};

std::unique_ptr<TKavento> GeladenesFenster() {
  auto fenster = std::make_unique<TKavento>(std::make_shared<TTestUmgebung>());
  fenster->show();
  return fenster;
}

// Two planned gastronomy choices, so that every run changes captions.
void WaehleGastronomie(TKavento& fenster, int index) {
  fenster.findChild<TAuswahlListe*>(QStringLiteral("ComboBox_GastronomieGeplant"))->setCurrentIndex(index);
}

}  // namespace

static void BM_FensterAufbau(benchmark::State& state) {
  const TArbeitsordner ordner;
  for (auto _ : state) {
    TKavento fenster(std::make_shared<TTestUmgebung>());
    benchmark::DoNotOptimize(&fenster);
  }
}
BENCHMARK(BM_FensterAufbau)->Unit(benchmark::kMillisecond);

static void BM_EinstellungenLaden(benchmark::State& state) {
  const TBeispielOrdner ordner;
  auto fenster = GeladenesFenster();
  auto* neuLaden = fenster->findChild<QToolButton*>(QStringLiteral("ToolButton_NeuLaden"));
  for (auto _ : state) neuLaden->click();
}
BENCHMARK(BM_EinstellungenLaden)->Unit(benchmark::kMicrosecond);

static void BM_Change(benchmark::State& state) {
  const TBeispielOrdner ordner;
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
  const TBeispielOrdner ordner;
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
  const TBeispielOrdner ordner;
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
  const TBeispielOrdner ordner;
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
