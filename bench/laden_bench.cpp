// Loading 50 MiB files: settings.ini through TEinstellungen::Laden (read, parse, apply, write
// back) and lang.txt through what the language load does with it (read, decode, parse, look up
// every key the window reads). Throughput in bytes per second of file.
//
// Peak memory of the same loads on files of 60 MiB (just below the largest size read) of several
// shapes: each load runs in a child process, whose peak resident set less its resident set at
// the start is the memory the load took (counter Spitze_MiB, and Faktor = that / file size).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "i18n/SprachDatei.h"
#include "i18n/Windows1252.h"
#include "persistence/DateiLesen.h"
#include "persistence/Einstellungen.h"
#include "persistence/EinstellungsFormular.h"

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
  const QByteArray datei =
      FuenfzigMiBDatei("Schluessel=wert wert wert wert wert wert\r\n",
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

constexpr std::array<std::string_view, 14> Sektionen{"Information", "Stadium", "Strings",    "Bank",    "Stand",
                                                     "Turf",        "Parking", "PubTrans",   "Gastro",  "Deco",
                                                     "Groups",      "Labels",  "Statistics", "Settings"};

// What the language load does with the file, without the window.
void LadeSprache(const QString& pfad) {
  const TSprachDatei sprache = TSprachDatei::Lesen(TextdateiNachUtf8(TDateiLesen::Lesen(pfad).Bytes));
  for (const std::string_view sektion : Sektionen) {
    for (int schluessel = 1; schluessel <= 18; ++schluessel) {
      benchmark::DoNotOptimize(sprache.Wert(sektion, std::to_string(schluessel)));
    }
  }
  benchmark::DoNotOptimize(sprache.Wert("Information", "Language"));
}

void BM_LadeSprache50MiB(benchmark::State& state) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("lang.txt"));
  // clang-format off
  const QByteArray datei = FuenfzigMiBDatei("17 = \"Gr\xFC\xDF" "e aus der Sprachdatei\"\r\n",
                                            "[Information]\r\nLanguage=English\r\n[Strings]\r\n13=Kavento\r\n");
  // clang-format on
  if (!Schreibe(pfad, datei)) {
    state.SkipWithError("cannot write lang.txt");
    return;
  }
  for (auto _ : state) {
    LadeSprache(pfad);
  }
  state.SetBytesProcessed(state.iterations() * datei.size());
}
BENCHMARK(BM_LadeSprache50MiB)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Peak memory

constexpr qsizetype SechzigMiB = qsizetype{60} << 20;

// One line, repeated until the file holds 60 MiB.
QByteArray Wiederholt(const QByteArray& anfang, const QByteArray& zeile) {
  return anfang + zeile.repeated((SechzigMiB - anfang.size()) / zeile.size());
}

// The shapes of file measured, by benchmark argument.
QByteArray Form(std::int64_t nummer) {
  switch (nummer) {
    case 0: return Wiederholt({}, "[S]\r\n");         // empty sections
    case 1: return Wiederholt("[S]\r\n", "a=b\r\n");  // short lines
    case 2: return Wiederholt({}, "[Sektion]\r\n" + QByteArray("Schluessel=wert wert wert wert\r\n").repeated(20));
    default: return Wiederholt("[Nachher]\r\nZuschauer=", "7");  // one long value
  }
}
const char* FormName(std::int64_t nummer) {
  static constexpr std::array<const char*, 4> namen{"leere Sektionen", "kurze Zeilen", "Sektionen zu 20 Zeilen",
                                                    "ein Wert von 60 MiB"};
  return namen[static_cast<std::size_t>(nummer)];
}

// Resident set now and its peak, in bytes.
std::int64_t Status(const char* feld) {
  std::ifstream status("/proc/self/status");
  std::string wort;
  while (status >> wort) {
    if (wort == feld) {
      std::int64_t kib = 0;
      status >> kib;
      return kib * 1024;
    }
  }
  return -1;
}

// Runs the load in a child and returns how far its resident set rose above where it started.
std::int64_t Spitze(const std::function<void()>& laden) {
  int rohr[2];
  if (::pipe(rohr) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(rohr[0]);
    const std::int64_t vorher = Status("VmRSS:");
    laden();
    const std::int64_t zuwachs = Status("VmHWM:") - vorher;
    [[maybe_unused]] const ssize_t n = ::write(rohr[1], &zuwachs, sizeof zuwachs);
    ::_exit(0);
  }
  ::close(rohr[1]);
  std::int64_t zuwachs = -1;
  if (pid < 0 || ::read(rohr[0], &zuwachs, sizeof zuwachs) != sizeof zuwachs) zuwachs = -1;
  ::close(rohr[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return zuwachs;
}

// Writes a file of the shape given by the benchmark argument under name and measures laden on it.
void MissSpeicher(benchmark::State& state, const QString& name, const std::function<void(const QString&)>& laden) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(name);
  qsizetype groesse = 0;
  {
    const QByteArray datei = Form(state.range(0));
    groesse = datei.size();
    if (!Schreibe(pfad, datei)) {
      state.SkipWithError("cannot write the file");
      return;
    }
  }
  std::int64_t zuwachs = 0;
  for (auto _ : state) zuwachs = Spitze([&] { laden(pfad); });
  state.SetLabel(FormName(state.range(0)));
  state.counters["Spitze_MiB"] = static_cast<double>(zuwachs) / (1 << 20);
  state.counters["Faktor"] = static_cast<double>(zuwachs) / static_cast<double>(groesse);
}

void BM_SpeicherEinstellungen60MiB(benchmark::State& state) {
  MissSpeicher(state, QStringLiteral("settings.ini"), [](const QString& pfad) {
    TLeeresFormular formular;
    TEinstellungen::Laden(formular, pfad);
  });
}
BENCHMARK(BM_SpeicherEinstellungen60MiB)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SpeicherSprache60MiB(benchmark::State& state) { MissSpeicher(state, QStringLiteral("lang.txt"), LadeSprache); }
BENCHMARK(BM_SpeicherSprache60MiB)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
