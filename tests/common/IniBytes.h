#pragma once
// Settings files as bytes in the tests: written from UTF-8 source text, shown readably on failure.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <initializer_list>
#include <string>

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

// ASCII form for failure messages: every line end shown, other bytes outside ASCII as <NN>.
inline std::string Zeige(const QByteArray& bytes) {
  std::string text;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      text += "<CRLF>\n";
      ++i;
    } else if (b == '\r') {
      text += "<CR>\n";
    } else if (b == '\n') {
      text += "<LF>\n";
    } else if (b < 0x20 || b >= 0x7F) {
      char puffer[8];
      std::snprintf(puffer, sizeof puffer, "<%02X>", b);
      text += puffer;
    } else {
      text += static_cast<char>(b);
    }
  }
  return text;
}

// The settings file the first start writes: the initial state, written literally.
inline QByteArray Anfangsdatei() {
  return Ini({"[Information]", "Version=9", "",
         "[Vorher]", "Parkplatz=0", "Nahverkehr=0", "Nord-West-Kurve=0", "Nord-Tribüne=0", "Nord-Ost-Kurve=0",
         "Ost-Tribüne=0", "Süd-Ost-Kurve=0", "Süd-Tribüne=0", "Süd-West-Kurve=0", "West-Tribüne=0", "Rasen=0",
         "Bernabeu=0", "Gastronomie=0", "Eintritt=15", "Zuschauer=500", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", "",
         "[Nachher]", "Parkplatz=0", "Nahverkehr=0", "Nord-West-Kurve=0", "Nord-Tribüne=0", "Nord-Ost-Kurve=0",
         "Ost-Tribüne=0", "Süd-Ost-Kurve=0", "Süd-Tribüne=0", "Süd-West-Kurve=0", "West-Tribüne=0", "Rasen=0",
         "Bernabeu=0", "Gastronomie=0", "Eintritt=15", "Zuschauer=500", "Deko1=0", "Deko2=0", "Deko3=0", "Deko4=0", "",
         "[Einstellungen]", "Stars=0", "Zuschauerzahl=0", "Oben=0", "Links=0", ""});
}
