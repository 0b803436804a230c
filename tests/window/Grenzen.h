#pragma once
// The fixture of the drills at the operating system's boundaries: messages with the settings
// file's path, the first-start state, and a settings file as a save writes it.

#include <sys/stat.h>

#include <QStringList>
#include <QToolButton>
#include <cstring>

#include "KaventoTest.h"

constexpr qint64 MiB = qint64{1} << 20;

#ifndef _WIN32
// The kind of entry under the name, without following a link; 0 when there is none.
inline mode_t Art(const QString& pfad) {
  struct stat st {};
  return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}
#endif

class Grenzen : public KaventoTest {
protected:
  QString Pfad(const QString& name = QStringLiteral("settings.ini")) const {
    return QDir::toNativeSeparators(Ordner.filePath(name));
  }
  void ErwarteMeldung(int i, const QString& art, const QString& grund) const {
    ASSERT_GT(Umgebung->Meldungen.size(), i);
    const QString& m = Umgebung->Meldungen[i];
    EXPECT_TRUE(m.contains(Pfad())) << m.toStdString();
    EXPECT_TRUE(m.contains(art)) << m.toStdString();
    EXPECT_TRUE(m.contains(grund)) << m.toStdString();
    EXPECT_EQ(Umgebung->Titel.value(i), QStringLiteral("Kavento"));
  }
  // The window shows the first-start state and has recalculated.
  void ErwarteAnfangszustand() const {
    EXPECT_TRUE(Fenster->isVisible());
    EXPECT_FALSE(Fenster->Zustand().Aktualisierung);
    EXPECT_EQ(Liste(QStringLiteral("ComboBox_ParkplatzAktuell"))->currentIndex(), 0);
    EXPECT_EQ(Edit(QStringLiteral("LabeledEdit_EintrittGeplant"))->text(), QStringLiteral("15"));
    EXPECT_FALSE(Text(QStringLiteral("Label_MoeglicheAmortisierung")).isEmpty());
  }
  void Speichern() const {
    QTest::mouseClick(Finde<QToolButton>(QStringLiteral("ToolButton_Speichern")), Qt::LeftButton);
  }
  // Changes a selection as the user does and closes the window, which saves.
  void AendernUndSchliessen() {
    Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
    EXPECT_TRUE(Fenster->close());
    EXPECT_FALSE(Fenster->isVisible());
  }
  // A settings file as a save writes it, with a comment the load's write-back would drop.
  static QByteArray AlteDatei() {
    QByteArray b = "; von Hand\r\n[Information]\r\nVersion=9\r\n\r\n";
    for (const char* sektion : {"Vorher", "Nachher"}) {
      b += QByteArray("[") + sektion +
           "]\r\nParkplatz=2\r\nNahverkehr=3\r\nGastronomie=1\r\nEintritt=27\r\nZuschauer=400\r\n\r\n";
    }
    return b + "[Einstellungen]\r\nStars=1\r\nZuschauerzahl=0\r\nOben=0\r\nLinks=0\r\n\r\n";
  }
};

inline QString Lokal(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }
