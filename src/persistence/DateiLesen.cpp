/*
 * Opens a file through a TLeseGriff, which reports into the result it is given; Lesen then fetches
 * the contents with LiesBis, while Pruefen stops after the opening. The path overloads split the
 * path and go on to the folder ones. Failures, a lack of memory included, come back in the result
 * with a reason text.
 */
#include "DateiLesen.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "LeseGriff.h"
#include "QText.h"
#include "i18n/Meldungen.h"

namespace {

// Room beyond the file's size: the load's few added keys then fit without a second buffer.
constexpr std::size_t Spielraum = 4096;

// Reads to the end, but never more than hoechstens bytes: the file may grow while it is read.
void LiesBis(const TLeseGriff& griff, std::size_t groesse, std::size_t hoechstens, TDateiLesen::TErgebnis& e) {
  // The buffer gets the expected size and is filled in place. Only bytes beyond that size pass
  // through mehr, which also serves the last read that finds the end.
  std::string& bytes = e.Bytes;
  bytes.reserve(groesse + Spielraum);
  bytes.resize(groesse);
  std::size_t gelesen = 0;
  char mehr[16384];
  // Drops what was read so far, so a failed result never carries partial contents, and sets
  // Gewoehnlich so that a save keeps the file aside.
  const auto scheitert = [&](const QString& grund) {
    e.Art = TDateiLesen::TArt::Fehler;
    e.Grund = grund;
    e.Gewoehnlich = true;
    bytes = std::string();
  };
  for (;;) {
    char* ziel = gelesen < bytes.size() ? bytes.data() + gelesen : mehr;
    const std::size_t platz = gelesen < bytes.size() ? bytes.size() - gelesen : sizeof mehr;
    QString grund;
    const long long n = griff.Lies(ziel, platz, grund);
    if (n < 0) return scheitert(grund);
    if (n == 0) break;
    if (ziel == mehr) {
      // Checked before appending; exactly hoechstens bytes are still accepted.
      if (gelesen + static_cast<std::size_t>(n) > hoechstens) return scheitert(TDateiLesen::ZuGross(hoechstens));
      // The buffer grows along with gelesen, so the next read goes to mehr again.
      bytes.append(mehr, static_cast<std::size_t>(n));
    }
    gelesen += static_cast<std::size_t>(n);
  }
  // A file that shrank meanwhile ends early: with 1000 bytes expected and 600 read, the 400
  // unfilled ones are cut off.
  bytes.resize(gelesen);
}

TDateiLesen::TErgebnis ZuWenigSpeicher() {
  TDateiLesen::TErgebnis e;
  e.Art = TDateiLesen::TArt::Fehler;
  e.Grund = TDateiLesen::Systemgrund(ENOMEM);
  e.Gewoehnlich = true;
  return e;
}

}  // namespace

QString TDateiLesen::Systemgrund(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }

QString TDateiLesen::KeineGewoehnlicheDatei() { return Q(Meldung(mKeineGewoehnlicheDatei)); }

QString TDateiLesen::ZuGross(std::size_t hoechstens) {
  // The shift turns bytes into whole MiB, rounded down: the default limit gives 64.
  return Q(Meldung(mZuGross, {std::to_string(hoechstens >> 20)}));
}

QString TDateiLesen::ZeigtInsLeere() { return Q(Meldung(mZeigtInsLeere)); }

TDateiLesen::TErgebnis TDateiLesen::Pruefen(const TOrdner& ordner, std::string_view name, std::size_t hoechstens) {
  TErgebnis e;
  try {
    std::size_t groesse = 0;
    const TLeseGriff griff(ordner, name, hoechstens, e, groesse);
  } catch (const std::bad_alloc&) {
    e = ZuWenigSpeicher();
  }
  return e;
}

TDateiLesen::TErgebnis TDateiLesen::Lesen(const TOrdner& ordner, std::string_view name, std::size_t hoechstens) {
  TErgebnis e;
  try {
    std::size_t groesse = 0;
    const TLeseGriff griff(ordner, name, hoechstens, e, groesse);
    // When the file did not open, the result stays as the handle's constructor left it.
    if (griff.Offen()) LiesBis(griff, groesse, hoechstens, e);
  } catch (const std::bad_alloc&) {
    e = ZuWenigSpeicher();
  }
  return e;
}

TDateiLesen::TErgebnis TDateiLesen::Pruefen(const QString& pfad, std::size_t hoechstens) {
  const auto [ordner, name] = Teile(pfad);
  return Pruefen(TOrdner::Von(ordner), name, hoechstens);
}

TDateiLesen::TErgebnis TDateiLesen::Lesen(const QString& pfad, std::size_t hoechstens) {
  const auto [ordner, name] = Teile(pfad);
  return Lesen(TOrdner::Von(ordner), name, hoechstens);
}

std::pair<QString, std::string> TDateiLesen::Teile(const QString& pfad) {
  // Converting the separators keeps the length, so the position found also holds in pfad itself.
  const qsizetype schnitt = QDir::fromNativeSeparators(pfad).lastIndexOf(QLatin1Char('/'));
  if (schnitt < 0) return {QString(), pfad.toStdString()};
  // A slash at position 0 is kept as the folder: "/a.ini" gives "/" and "a.ini", where an empty
  // folder would mean none. "/x/a.ini" gives "/x".
  return {pfad.left(schnitt == 0 ? 1 : schnitt), pfad.mid(schnitt + 1).toStdString()};
}
