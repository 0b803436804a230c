#pragma once
// The state of both input columns and the global settings as settings.ini holds it: the file a
// save writes for it, built independently of the program's writer, and the state as the
// window's controls show it.

#include <QByteArray>
#include <QString>
#include <array>
#include <utility>

#include "IniBytes.h"
#include "KaventoTest.h"

// Settings-file keys of stands 1 to 9.
inline constexpr std::array<const char*, 9> StandSchluessel{"Nord-West-Kurve", "Nord-Tribüne",  "Nord-Ost-Kurve",
                                                            "Ost-Tribüne",     "Süd-Ost-Kurve", "Süd-Tribüne",
                                                            "Süd-West-Kurve",  "West-Tribüne",  "Rasen"};

// One column.
struct TSpaltenWerte {
  int Parkplatz = 0;
  int Nahverkehr = 0;
  std::array<int, 9> Stand{};
  bool Bernabeu = false;
  int Gastronomie = 0;
  QString Eintritt = QStringLiteral("15");
  QString Zuschauer = QStringLiteral("500");
  std::array<int, 4> Deko{};
};

// The whole state.
struct TWerte {
  TSpaltenWerte Vorher, Nachher;
  bool Stars = false;
  int Zuschauerzahl = 0;
  int Oben = 0;
  int Links = 0;
};

// A freshly saved file with these values: 43 keys in 4 sections in table order, one empty line
// after every section.
inline QByteArray Gespeichert(const TWerte& w) {
  QByteArray b = "[Information]\r\nVersion=9\r\n\r\n";
  const auto zeile = [&b](const QByteArray& schluessel, const QString& wert) {
    b += schluessel + '=' + wert.toLatin1() + "\r\n";
  };
  const auto zahl = [](int wert) { return QString::number(wert); };
  for (const auto& [sektion, s] : {std::pair{"Vorher", &w.Vorher}, std::pair{"Nachher", &w.Nachher}}) {
    b += QByteArray("[") + sektion + "]\r\n";
    zeile("Parkplatz", zahl(s->Parkplatz));
    zeile("Nahverkehr", zahl(s->Nahverkehr));
    for (int i = 0; i < 9; ++i) zeile(W(StandSchluessel[i]), zahl(s->Stand[i]));
    zeile("Bernabeu", s->Bernabeu ? QStringLiteral("1") : QStringLiteral("0"));
    zeile("Gastronomie", zahl(s->Gastronomie));
    zeile("Eintritt", s->Eintritt);
    zeile("Zuschauer", s->Zuschauer);
    for (int i = 0; i < 4; ++i) zeile("Deko" + QByteArray::number(i + 1), zahl(s->Deko[i]));
    b += "\r\n";
  }
  b += "[Einstellungen]\r\n";
  zeile("Stars", w.Stars ? QStringLiteral("1") : QStringLiteral("0"));
  zeile("Zuschauerzahl", zahl(w.Zuschauerzahl));
  zeile("Oben", zahl(w.Oben));
  zeile("Links", zahl(w.Links));
  b += "\r\n";
  return b;
}

// What the window's controls show, in the file's form (read from the controls, not saved).
inline TWerte Anzeige(const KaventoTest& t) {
  TWerte w;
  for (int spalte = 0; spalte < 2; ++spalte) {
    TSpaltenWerte& s = spalte == 0 ? w.Vorher : w.Nachher;
    const QString c = spalte == 0 ? QStringLiteral("Aktuell") : QStringLiteral("Geplant");
    s.Parkplatz = t.Liste(QStringLiteral("ComboBox_Parkplatz") + c)->currentIndex();
    s.Nahverkehr = t.Liste(QStringLiteral("ComboBox_Nahverkehr") + c)->currentIndex();
    for (int i = 0; i < 9; ++i)
      s.Stand[i] = t.Liste(QStringLiteral("ComboBox_Stadion%1%2").arg(c).arg(i + 1))->currentIndex();
    s.Bernabeu = t.Box(QStringLiteral("CheckBox_Bernabeu") + c)->isChecked();
    s.Gastronomie = t.Liste(QStringLiteral("ComboBox_Gastronomie") + c)->currentIndex();
    s.Eintritt = t.Edit(QStringLiteral("LabeledEdit_Eintritt") + c)->text();
    s.Zuschauer = t.Edit(QStringLiteral("LabeledEdit_Zuschauer") + c)->text();
    for (int i = 0; i < 4; ++i)
      s.Deko[i] = t.Liste(QStringLiteral("ComboBox_Dekoration%1%2").arg(c).arg(i + 1))->currentIndex();
  }
  w.Stars = t.Box(QStringLiteral("CheckBox_StarsVerwenden"))->isChecked();
  w.Zuschauerzahl = t.Regler()->value();
  w.Oben = t.Fenster->pos().y();
  w.Links = t.Fenster->pos().x();
  return w;
}
