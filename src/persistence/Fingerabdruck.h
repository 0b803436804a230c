#pragma once
// Bytes known by their length and digest (SHA-256) instead of a copy: whether a write-back would
// write exactly the bytes a file held, told without a second buffer as large as the file.

#include <QByteArray>
#include <cstddef>
#include <string_view>

#include "DateiErsetzen.h"

class TFingerabdruck {
public:
  static TFingerabdruck Von(std::string_view bytes);
  // Of every piece that inhalt hands over, in order.
  static TFingerabdruck Von(const TDateiErsetzen::TInhalt& inhalt);

  bool operator==(const TFingerabdruck&) const = default;

private:
  std::size_t Laenge = 0;
  QByteArray Pruefsumme;
};
