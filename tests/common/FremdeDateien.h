#pragma once
// Files in place of settings.ini in which the load finds none of the file's sections: the plan
// saved in an encoding Kavento does not read, other programs' files, a file cut short in its first
// line, random bytes. Each is a failed load and is kept aside, never written over.

#include <QByteArray>
#include <QString>
#include <random>
#include <vector>

#include "IniBytes.h"

struct TFremdeDatei {
  const char* Name;
  QByteArray Bytes;
};

// plan: a settings file as text, lines ended CR LF.
inline std::vector<TFremdeDatei> FremdeDateien(const QString& plan) {
  std::mt19937 zufall(20261218);  // the same bytes every run
  QByteArray zufallsbytes;
  for (int i = 0; i < 4096; ++i) zufallsbytes.append(static_cast<char>(zufall() & 0xFF));
  return {
      {"UTF-32 LE mit BOM", Unicode(plan, 4, false)},
      {"UTF-32 BE mit BOM", Unicode(plan, 4, true)},
      {"UTF-16 LE ohne BOM", Unicode(plan, 2, false).mid(2)},
      {"Zufallsbytes", zufallsbytes},
      {"desktop.ini des Explorers",
       "[.ShellClassInfo]\r\nIconResource=C:\\Windows\\System32\\imageres.dll,-3\r\n[ViewState]\r\nMode=\r\n"
       "Vid=\r\nFolderType=Documents\r\n"},
      {"Desktop-Datei", "[Desktop Entry]\nType=Application\nName=Kavento\nExec=kavento\n"},
      {"in der ersten Zeile abgeschnitten", Anfangsdatei().left(10)},
      {"Werte ohne Sektion", "Parkplatz=3\r\nStars=1\r\n"},
  };
}
