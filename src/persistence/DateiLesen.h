#pragma once
// Reading settings.ini and lang.txt without trusting what the name stands for: opened without
// blocking (a FIFO would hang the start), only a regular file is read, judged on the opened handle,
// and never more than a set size (a device such as /dev/zero never ends).

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Ordner.h"

class TDateiLesen {
public:
  // Far above any real settings or language file, which hold a few kilobytes.
  static constexpr std::size_t Hoechstgroesse = std::size_t{64} << 20;

  enum class TArt { Gelesen, Fehlt, Fehler };
  // Which file was opened and its state then: device and number, size, the times of the last
  // change of its contents and of the file itself. The same values later mean that the name still
  // holds that very file, unchanged.
  struct TKennung {
    std::uint64_t Geraet = 0;
    std::uint64_t Nummer = 0;
    std::uint64_t Groesse = 0;
    std::int64_t Geschrieben = 0;
    std::int64_t Geaendert = 0;
    bool operator==(const TKennung&) const = default;
  };
  struct TErgebnis {
    TArt Art = TArt::Fehlt;
    std::string Bytes;  // with room for a few more, so that small changes need no new buffer
    QString Grund;      // why it could not be read, for a message
    // A regular file (or one that could not even be opened) that could not be read: a save keeps
    // it aside instead of replacing it.
    bool Gewoehnlich = false;
    // The file opened, once it was found to be one that is read (none when the system cannot tell).
    std::optional<TKennung> Kennung;
  };

  // The file name in the folder. Fehlt only when there is nothing at all under the name; a link
  // that leads nowhere is a Fehler. Never throws: too little memory is a Fehler too.
  static TErgebnis Lesen(const TOrdner& ordner, std::string_view name, std::size_t hoechstens = Hoechstgroesse);
  // The same for a path, for tools and tests.
  static TErgebnis Lesen(const QString& pfad, std::size_t hoechstens = Hoechstgroesse);

  // What Lesen would find, judged by opening the file without reading its contents.
  static TErgebnis Pruefen(const TOrdner& ordner, std::string_view name, std::size_t hoechstens = Hoechstgroesse);
  static TErgebnis Pruefen(const QString& pfad, std::size_t hoechstens = Hoechstgroesse);

  // A path split into its folder (empty for none) and the file name.
  static std::pair<QString, std::string> Teile(const QString& pfad);

  // The reason texts shared with the writer, in the words of the language file (Meldungen.h);
  // those of Windows' own failures are in WindowsGruende.h.
  static QString Systemgrund(int fehler);
  static QString KeineGewoehnlicheDatei();
  static QString ZuGross(std::size_t hoechstens);
  static QString ZeigtInsLeere();
};
