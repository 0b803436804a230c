#pragma once
// A file opened for reading, closed however the read ends. The platform's own file opens it
// without blocking and judges the opened handle (LeseGriffPosix.cpp, LeseGriffWindows.cpp).

#include <QString>
#include <cstddef>
#include <string_view>

#include "DateiLesen.h"
#include "Griff.h"

class TLeseGriff {
public:
  // Opens name in ordner. On success the size is set and e.Art is Gelesen; otherwise e says why
  // and nothing is open.
  TLeseGriff(const TOrdner& ordner, std::string_view name, std::size_t hoechstens, TDateiLesen::TErgebnis& e,
             std::size_t& groesse)
      : Griff(Oeffne(ordner, name, hoechstens, e, groesse)) {}
  ~TLeseGriff();
  TLeseGriff(const TLeseGriff&) = delete;
  TLeseGriff& operator=(const TLeseGriff&) = delete;

  bool Offen() const;
  // Bytes read, 0 at the end, -1 on failure with the reason set.
  long long Lies(char* ziel, std::size_t platz, QString& grund) const;

private:
  // Opens without blocking and judges the opened handle; closes it again when it is not to be read.
  static TGriff Oeffne(const TOrdner& ordner, std::string_view name, std::size_t hoechstens, TDateiLesen::TErgebnis& e,
                       std::size_t& groesse);

  const TGriff Griff;
};
