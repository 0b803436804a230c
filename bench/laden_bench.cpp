// Loading 50 MiB files: settings.ini through TEinstellungen::Laden (read, parse, apply, write
// back) and lang.txt through what the language load does with it (read, decode, parse, look up
// every key the window reads). Throughput in bytes per second of file.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <string_view>

#include "Einstellungen.h"
#include "EinstellungsFormular.h"
#include "SprachDatei.h"
#include "Windows1252.h"

namespace {

constexpr qsizetype FuenfzigMiB = qsizetype{50} << 20;

// The load needs a form; this one keeps nothing.
class TLeeresFormular : public TEinstellungsFormular {
public:
  int Auswahl(const QString&) const override { return 0; }
  void SetzeAuswahl(const QString&, int) override {}
  bool Haken(const QString&) const override { return false; }
  void SetzeHaken(const QString&, bool) override {}
  QString Text(const QString&) const override { return {}; }
  void SetzeText(const QString&, const QString&) override {}
  int Regler() const override { return 0; }
  void SetzeRegler(int) override {}
  QPoint Fensterposition() const override { return {}; }
  void SetzeFensterposition(QPoint) override {}
  void SetzeAktualisierung(bool) override {}
  void Neuberechnen() override {}
  void ZeigeFehler(const QString&) override {}
};

// A file of 50 MiB: sections of 20 key lines each, the program's own sections at the end.
QByteArray FuenfzigMiBDatei(const char* zeile, const QByteArray& schluss) {
  QByteArray datei;
  datei.reserve(FuenfzigMiB + schluss.size() + 4096);
  const QByteArray zeilen = QByteArray(zeile).repeated(20);
  for (int sektion = 0; datei.size() < FuenfzigMiB; ++sektion) {
    datei += "[Sektion" + QByteArray::number(sektion) + "]\r\n" + zeilen + "\r\n";
  }
  return datei + schluss;
}

bool Schreibe(const QString& pfad, const QByteArray& bytes) {
  QFile datei(pfad);
  return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

void BM_LadeEinstellungen50MiB(benchmark::State& state) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("settings.ini"));
  const QByteArray datei = FuenfzigMiBDatei("Schluessel=wert wert wert wert wert wert\r\n",
                                            "[Vorher]\r\nParkplatz=3\r\n\r\n[Einstellungen]\r\nZuschauerzahl=4\r\n\r\n");
  if (!Schreibe(pfad, datei)) {
    state.SkipWithError("cannot write settings.ini");
    return;
  }
  TLeeresFormular formular;
  for (auto _ : state) TEinstellungen::Laden(formular, pfad);
  state.SetBytesProcessed(state.iterations() * datei.size());
}
BENCHMARK(BM_LadeEinstellungen50MiB)->Unit(benchmark::kMillisecond);

constexpr std::array<std::string_view, 14> Sektionen{"Information", "Stadium", "Strings", "Bank",   "Stand",
                                                     "Turf",        "Parking", "PubTrans", "Gastro", "Deco",
                                                     "Groups",      "Labels",  "Statistics", "Settings"};

void BM_LadeSprache50MiB(benchmark::State& state) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("lang.txt"));
  const QByteArray datei = FuenfzigMiBDatei("17 = \"Gr\xFC\xDF" "e aus der Sprachdatei\"\r\n",
                                            "[Information]\r\nLanguage=English\r\n[Strings]\r\n13=Kavento\r\n");
  if (!Schreibe(pfad, datei)) {
    state.SkipWithError("cannot write lang.txt");
    return;
  }
  for (auto _ : state) {
    QFile quelle(pfad);
    const QByteArray bytes = quelle.open(QIODevice::ReadOnly) ? quelle.readAll() : QByteArray();
    const TSprachDatei sprache =
        TSprachDatei::Lesen(TextdateiNachUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    for (const std::string_view sektion : Sektionen) {
      for (int schluessel = 1; schluessel <= 18; ++schluessel) {
        benchmark::DoNotOptimize(sprache.Wert(sektion, std::to_string(schluessel)));
      }
    }
    benchmark::DoNotOptimize(sprache.Wert("Information", "Language"));
  }
  state.SetBytesProcessed(state.iterations() * datei.size());
}
BENCHMARK(BM_LadeSprache50MiB)->Unit(benchmark::kMillisecond);

}  // namespace
