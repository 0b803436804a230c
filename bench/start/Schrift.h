#pragma once
// The floors' font: Kavento's own, found the way it finds it, so that a floor pays for the same
// font database and the same glyphs.
#include <QFile>
#include <QFont>
#include <QFontDatabase>

inline QFont FensterSchrift() {
  const QString tahoma = QStringLiteral("Tahoma");
  const QString pfad = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  if (!QFontDatabase::families().contains(tahoma) && QFile::exists(pfad)) QFontDatabase::addApplicationFont(pfad);
  QFont schrift;
  if (QFontDatabase::families().contains(tahoma)) schrift.setFamily(tahoma);
  schrift.setPixelSize(11);
  schrift.setHintingPreference(QFont::PreferVerticalHinting);
  return schrift;
}
