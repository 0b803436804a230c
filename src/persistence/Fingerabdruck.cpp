/*
 * Feeds the bytes piece by piece into one SHA-256 sum and adds up their length, so the way the
 * content is cut into pieces does not change the result.
 */
#include "Fingerabdruck.h"

#include <QCryptographicHash>

TFingerabdruck TFingerabdruck::Von(std::string_view bytes) {
  return Von([bytes](const TDateiErsetzen::TAusgabe& ausgabe) { return ausgabe(bytes); });
}

TFingerabdruck TFingerabdruck::Von(const TDateiErsetzen::TInhalt& inhalt) {
  QCryptographicHash summe(QCryptographicHash::Sha256);
  TFingerabdruck f;
  inhalt([&](std::string_view teil) {
    summe.addData(QByteArrayView(teil.data(), static_cast<qsizetype>(teil.size())));
    f.Laenge += teil.size();
    return true;
  });
  f.Pruefsumme = summe.result();
  return f;
}
