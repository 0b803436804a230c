// settings.ini as an editor may save it: Notepad writes UTF-8 (with or without a byte-order mark)
// or UTF-16 LE, Linux editors UTF-8 with LF. Each loads the same plan as the Windows-1252 file
// Kavento writes, and the load writes it back in Windows-1252 with CR LF.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "EinfachesFormular.h"
#include "IniBytes.h"
#include "i18n/Windows1252.h"
#include "persistence/Einstellungen.h"

namespace {

// A plan in every one of the six stands spelled with "ü", with a note of the player's own that
// holds characters of the code page's range 80-9F, and a comment; as text, lines ended CR LF.
QString Plan() {
  const char* const zeilen[] = {"; mein Plan",
                                "[Information]",
                                "Version=9",
                                "[Vorher]",
                                "Nord-Tribüne=1",
                                "Ost-Tribüne=2",
                                "Süd-Ost-Kurve=3",
                                "Süd-Tribüne=1",
                                "Süd-West-Kurve=2",
                                "West-Tribüne=3",
                                "Zuschauer=4711",
                                "[Nachher]",
                                "Nord-Tribüne=3",
                                "Ost-Tribüne=3",
                                "Süd-Ost-Kurve=2",
                                "Süd-Tribüne=4",
                                "Süd-West-Kurve=1",
                                "West-Tribüne=2",
                                "Notiz=Plan für 2027 – 5 € · Šalke",
                                "[Einstellungen]",
                                "Stars=1",
                                "Zuschauerzahl=3"};
  QString text;
  for (const char* zeile : zeilen) text += QString::fromUtf8(zeile) + QStringLiteral("\r\n");
  return text;
}

QByteArray Windows1252(const QString& text) {
  const std::string bytes = Utf8NachWin1252(text.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray Utf16Le(const QString& text) {
  QByteArray bytes("\xFF\xFE");
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

struct TGeladen {
  TEinfachesFormular Formular;
  QByteArray Danach;  // the file after the load
  QStringList Ordner;
};

TGeladen Lade(const QByteArray& bytes) {
  TGeladen g;
  QTemporaryDir ordner;
  EXPECT_TRUE(ordner.isValid());
  const QString pfad = ordner.filePath(QStringLiteral("settings.ini"));
  QFile datei(pfad);
  EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
  EXPECT_EQ(datei.write(bytes), bytes.size());
  datei.close();
  TEinstellungen::Laden(g.Formular, pfad);
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
  g.Danach = datei.readAll();
  g.Ordner = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  return g;
}

}  // namespace

TEST(Kodierung, JedeKodierungLaedtDenselbenPlanUndWirdWindows1252) {
  const TGeladen windows = Lade(Windows1252(Plan()));
  ASSERT_TRUE(windows.Formular.Fehler.isEmpty()) << windows.Formular.Fehler.join('\n').toStdString();
  // The umlaut stands were read: none of them is 0.
  for (const char* spalte : {"Aktuell", "Geplant"}) {
    for (const int stand : {2, 4, 5, 6, 7, 8}) {
      const QString name = QStringLiteral("ComboBox_Stadion%1%2").arg(QLatin1String(spalte)).arg(stand);
      EXPECT_NE(windows.Formular.Auswahl(name), 0) << name.toStdString();
    }
  }
  EXPECT_EQ(windows.Formular.Text(QStringLiteral("LabeledEdit_ZuschauerAktuell")), QStringLiteral("4711"));
  EXPECT_TRUE(windows.Danach.contains(Windows1252(QStringLiteral("\r\nNotiz=Plan für 2027 – 5 € · Šalke\r\n"))))
      << Zeige(windows.Danach);

  const QString text = Plan();
  struct TFall {
    const char* Name;
    QByteArray Bytes;
  };
  const std::vector<TFall> faelle = {
      {"UTF-8 (Notepad)", text.toUtf8()},
      {"UTF-8 mit BOM (Notepad bis Windows 10 1903)", "\xEF\xBB\xBF" + text.toUtf8()},
      {"UTF-8 mit LF (Linux)", text.toUtf8().replace("\r\n", "\n")},
      {"UTF-16 LE (Notepads \"Unicode\")", Utf16Le(text)},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.Name);
    const TGeladen g = Lade(f.Bytes);
    EXPECT_TRUE(g.Formular.Fehler.isEmpty()) << g.Formular.Fehler.join('\n').toStdString();
    EXPECT_TRUE(g.Formular.GleicherZustand(windows.Formular));
    EXPECT_EQ(Zeige(g.Danach), Zeige(windows.Danach));
    EXPECT_EQ(g.Ordner, QStringList{QStringLiteral("settings.ini")});
  }
}

// A Windows-1252 file that only its dropped lines kept from being valid UTF-8: its value "Ã¤"
// stays those two bytes through every later load, and the file stays as the first load wrote it.
TEST(Kodierung, WindowsDateiWieUtf8BleibtBeimZweitenLaden) {
  const QByteArray datei = QByteArray("o\xBB\xBF\r\n[Information]\r\nVersion=9\r\n[Vorher]\r\nNotiz=\xC3\xA4\r\n");
  const TGeladen erste = Lade(datei);
  EXPECT_TRUE(erste.Formular.Fehler.isEmpty());
  EXPECT_TRUE(erste.Danach.contains("\r\nNotiz=\xC3\xA4\r\n")) << Zeige(erste.Danach);
  const TGeladen zweite = Lade(erste.Danach);
  EXPECT_EQ(Zeige(zweite.Danach), Zeige(erste.Danach));
}
