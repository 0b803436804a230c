// Drills with settings files of 50 MiB, loaded through TEinstellungen::Laden into a form of plain
// values: the right values are found, nothing fails, and the file is written back normalised.
// How fast this goes is measured in bench/laden_bench.cpp.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

#include "EinfachesFormular.h"
#include "persistence/Einstellungen.h"

namespace {

constexpr qsizetype FuenfzigMiB = qsizetype{50} << 20;

class DrillGrosseDateien : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Ordner.isValid()); }

  void LegeAn(const QByteArray& inhalt) const {
    QFile datei(Pfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
  }
  QByteArray Lies() const {
    QFile datei(Pfad());
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
  QString Pfad() const { return Ordner.filePath(QStringLiteral("settings.ini")); }

  void Lade() {
    TEinstellungen::Laden(Formular, Pfad());
    EXPECT_EQ(Formular.Fehler, QStringList());
    EXPECT_FALSE(Formular.Aktualisierung);
    EXPECT_EQ(Formular.Berechnungen, 1);
  }

  QTemporaryDir Ordner;
  TEinfachesFormular Formular;
};

// 50 MiB of sections the program does not know, with comment lines, between two occurrences of
// each section it reads: the later occurrence counts, the comments go, everything else stays.
TEST_F(DrillGrosseDateien, FuenfzigMiBFremderSektionenZwischenDenEigenen) {
  QByteArray datei = "[Information]\r\nVersion=8\r\n\r\n[Vorher]\r\nParkplatz=9\r\nDeko1=4\r\n\r\n";
  QByteArray erwartet = "[Information]\r\nVersion=9\r\n\r\n[Vorher]\r\nParkplatz=9\r\nDeko1=4\r\n\r\n";
  const QByteArray zeile = "Schluessel=" + QByteArray(40, 'w') + "\r\n";
  for (int sektion = 0; datei.size() < FuenfzigMiB; ++sektion) {
    const QByteArray kopf = "[Fremd" + QByteArray::number(sektion) + "]\r\n";
    datei += kopf + "; Kommentar\r\n" + zeile.repeated(20) + "\r\n";
    erwartet += kopf + zeile.repeated(20) + "\r\n";
  }
  const QByteArray eigene =
      "[vorher]\r\nparkplatz=3\r\nEintritt=27\r\nDeko1=5\r\n\r\n"
      "[EINSTELLUNGEN]\r\nZuschauerzahl=7\r\nOben=$10\r\nLinks=-20\r\n\r\n";
  datei += eigene;
  // The version-8 upgrade renumbers Deko1 of the section that counts, 5 to 8.
  erwartet += QByteArray(eigene).replace("Deko1=5", "Deko1=8");
  LegeAn(datei);

  Lade();
  EXPECT_EQ(Formular.Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 3);
  EXPECT_EQ(Formular.Auswahl(QStringLiteral("ComboBox_DekorationAktuell1")), 8);
  EXPECT_EQ(Formular.Text(QStringLiteral("LabeledEdit_EintrittAktuell")), QStringLiteral("27"));
  EXPECT_EQ(Formular.Text(QStringLiteral("LabeledEdit_ZuschauerGeplant")), QStringLiteral("500"));
  EXPECT_EQ(Formular.Regler(), 7);
  EXPECT_EQ(Formular.Fensterposition(), QPoint(-20, 16));
  const QByteArray zurueck = Lies();
  EXPECT_EQ(zurueck.size(), erwartet.size());
  EXPECT_TRUE(zurueck == erwartet)
      << "first difference at byte "
      << std::mismatch(zurueck.begin(), zurueck.end(), erwartet.begin(), erwartet.end()).first - zurueck.begin();
}

// One line of 50 MiB: the value reaches the edit whole and goes back to the file unchanged.
TEST_F(DrillGrosseDateien, EineZeileVonFuenfzigMiB) {
  const QByteArray ziffern = QByteArray("0123456789").repeated(FuenfzigMiB / 10);
  const QByteArray datei = "[Nachher]\r\nZuschauer=" + ziffern + "\r\nParkplatz=4\r\n\r\n";
  LegeAn(datei);

  Lade();
  const QString text = Formular.Text(QStringLiteral("LabeledEdit_ZuschauerGeplant"));
  EXPECT_EQ(text.size(), ziffern.size());
  EXPECT_TRUE(text == QString::fromLatin1(ziffern));
  EXPECT_EQ(Formular.Auswahl(QStringLiteral("ComboBox_ParkplatzGeplant")), 4);
  EXPECT_TRUE(Lies() == datei);
}

}  // namespace
