#pragma once
// Settings files as bytes in the tests: written from UTF-8 source text, shown readably on failure.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

#include "IniTestHilfen.h"

// UTF-8 source text as the file's bytes: "ü" becomes the single byte FC.
inline QByteArray W(const char* utf8) {
  const QString text = QString::fromUtf8(utf8);
  const QByteArray bytes = text.toLatin1();
  EXPECT_EQ(QString::fromLatin1(bytes), text) << "not Latin-1: " << utf8;
  return bytes;
}

// Lines joined with CR LF, every line ended.
inline QByteArray Ini(std::initializer_list<const char*> zeilen) {
  QByteArray bytes;
  for (const char* zeile : zeilen) bytes += W(zeile) + "\r\n";
  return bytes;
}

// Text as an editor saves it in Unicode: the byte-order mark, then every code unit of breite bytes
// (2: UTF-16, 4: UTF-32), the most significant byte first with grossesEnde.
inline QByteArray Unicode(const QString& text, int breite, bool grossesEnde) {
  QList<uint> einheiten{0xFEFF};
  if (breite == 2) {
    for (const QChar c : text) einheiten.append(c.unicode());
  } else {
    einheiten += text.toUcs4();
  }
  QByteArray bytes;
  for (const uint e : einheiten) {
    for (int i = 0; i < breite; ++i) {
      const int stelle = grossesEnde ? breite - 1 - i : i;
      bytes.append(static_cast<char>((e >> (8 * stelle)) & 0xFF));
    }
  }
  return bytes;
}

// Readable form for failure messages.
inline std::string Zeige(const QByteArray& bytes) {
  return testhilfe::Sichtbar(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The settings file the first start writes: the initial state, written literally.
inline QByteArray Anfangsdatei() {
  // clang-format off
  return Ini({"[Information]", "Version=9", "",
         "[Vorher]", "Parkplatz=0", "Nahverkehr=0", "Nord-West-Kurve=0", "Nord-Tribüne=0", "Nord-Ost-Kurve=0",
         "Ost-Tribüne=0", "Süd-Ost-Kurve=0", "Süd-Tribüne=0", "Süd-West-Kurve=0", "West-Tribüne=0", "Rasen=0",
         "Bernabeu=0", "Gastronomie=0", "Eintritt=15", "Zuschauer=500", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", "",
         "[Nachher]", "Parkplatz=0", "Nahverkehr=0", "Nord-West-Kurve=0", "Nord-Tribüne=0", "Nord-Ost-Kurve=0",
         "Ost-Tribüne=0", "Süd-Ost-Kurve=0", "Süd-Tribüne=0", "Süd-West-Kurve=0", "West-Tribüne=0", "Rasen=0",
         "Bernabeu=0", "Gastronomie=0", "Eintritt=15", "Zuschauer=500", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", "",
         "[Einstellungen]", "Stars=0", "Zuschauerzahl=0", "Oben=0", "Links=0", ""});
  // clang-format on
}
