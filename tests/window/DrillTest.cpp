// Drills on the real window: a language file with values of 1 MiB, and a settings file that may
// be read but not written.

#include <QDir>
#include <QFileDevice>

#include "KaventoTest.h"
#include "Kindprozess.h"

namespace {

constexpr int MiB = 1 << 20;

using DrillSprache = KaventoTest;

// Values are cut to 2047 characters, counted as characters and not as bytes, after the quotes
// are dropped.
TEST_F(DrillSprache, WerteVonEinemMiBWerdenAuf2047ZeichenGekuerzt) {
  const QByteArray x(MiB, 'x');
  const QByteArray eAkut(MiB, '\xE9');  // é in Windows-1252
  LegeAn(QStringLiteral("lang.txt"),
         "[Information]\r\nLanguage=" + x + "\r\n[Statistics]\r\n4=" + eAkut + "\r\n[Labels]\r\n1=\"" + x + "\"\r\n");
  Erzeuge();
  EXPECT_EQ(Fenster->windowTitle(), QStringLiteral("Kavento (Version 9) - ") + QString(2047, QLatin1Char('x')));
  EXPECT_EQ(Text(QStringLiteral("Label_StadionKapazitaet")), QString(2047, QChar(0xE9)));
  EXPECT_EQ(Text(QStringLiteral("Label_ParkplatzAktuell")), QString(2047, QLatin1Char('x')));
  EXPECT_EQ(Text(QStringLiteral("Label_ParkplatzGeplant")), QString(2047, QLatin1Char('x')));
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
}

using DrillEinstellungen = KaventoTest;

// A settings.ini that can be read but not written: the load takes its values and reports that
// the file cannot be created; the save at close reports too; the file keeps its bytes throughout.
TEST_F(DrillEinstellungen, SchreibgeschuetzteDateiBehaeltIhreBytes) {
  const QByteArray alt = "; alt\r\n[Vorher]\r\nParkplatz=2\r\n[Einstellungen]\r\nZuschauerzahl=4\r\n";
  LegeAn(QStringLiteral("settings.ini"), alt);
  // Root writes every file: the window runs as an unprivileged user.
  kind::AlsNobody(Ordner.path(), [&] {
    QFile datei(Ordner.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    Erzeuge();
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 2);
    EXPECT_EQ(Regler()->value(), 4);
    EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
    ASSERT_EQ(Umgebung->Meldungen.size(), 1);
    EXPECT_TRUE(Umgebung->Meldungen[0].contains(Fenster->Zustand().Einstellungsdatei))
        << Umgebung->Meldungen[0].toStdString();
    EXPECT_TRUE(Umgebung->Meldungen[0].contains(QStringLiteral("kann nicht erstellt werden")))
        << Umgebung->Meldungen[0].toStdString();
    EXPECT_EQ(Lies(QStringLiteral("settings.ini")), alt);

    Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
    EXPECT_TRUE(Fenster->close());
    ASSERT_EQ(Umgebung->Meldungen.size(), 2);
    EXPECT_TRUE(Umgebung->Meldungen[1].contains(QStringLiteral("kann nicht geschrieben werden")))
        << Umgebung->Meldungen[1].toStdString();
    EXPECT_EQ(Lies(QStringLiteral("settings.ini")), alt);
    ErwarteNurEinstellungsdatei();
  });
}

}  // namespace
