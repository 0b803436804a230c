// settings.ini on the real window as an editor or another program may leave it: Notepad's
// "Unicode big endian" loads the plan; a file in which the load finds none of the file's sections
// (another encoding, another program's file, random bytes) is reported in one line, left byte for
// byte however often it is loaded, and kept as settings.ini.bak by the save at close.

#include <QFile>
#include <QToolButton>

#include "FremdeDateien.h"
#include "IniBytes.h"
#include "KaventoTest.h"
#include "i18n/Meldungen.h"

namespace {

class FremdeEinstellungsdatei : public KaventoTest {
protected:
  void NeuLaden() const {
    QTest::mouseClick(Finde<QToolButton>(QStringLiteral("ToolButton_NeuLaden")), Qt::LeftButton);
  }
  int Auswahl(const QString& liste) const { return Liste(liste)->currentIndex(); }
};

QString Plan() {
  return QString::fromUtf8(
      "; mit Notepad gespeichert\r\n[Vorher]\r\nParkplatz=2\r\nNord-Tribüne=3\r\n"
      "[Einstellungen]\r\nStars=1\r\n");
}

}  // namespace

TEST_F(FremdeEinstellungsdatei, Utf16BigEndianLaedtDenPlan) {
  LegeAn(QStringLiteral("settings.ini"), Unicode(Plan(), 2, true));
  Erzeuge();
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(u'\n').toStdString();
  EXPECT_EQ(Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 2);
  EXPECT_EQ(Auswahl(QStringLiteral("ComboBox_StadionAktuell2")), 3);
  EXPECT_TRUE(Box(QStringLiteral("CheckBox_StarsVerwenden"))->isChecked());
  // Written back in Windows-1252, the comment dropped.
  EXPECT_EQ(Zeige(Lies(QStringLiteral("settings.ini"))),
            Zeige(Ini({"[Vorher]", "Parkplatz=2", "Nord-Tribüne=3", "", "[Einstellungen]", "Stars=1", ""})));
  EXPECT_TRUE(Fenster->close());
  EXPECT_TRUE(Umgebung->Meldungen.isEmpty());
  ErwarteNurEinstellungsdatei();
}

TEST_F(FremdeEinstellungsdatei, OhneIhreSektionenBleibtSieUndWirdAufbewahrt) {
  const QString grund = QString::fromStdString(Meldung(mKeineEinstellungen));
  const QString geladen =
      QStringLiteral("Die Einstellungsdatei „") + Pfad() + QStringLiteral("“ kann nicht geladen werden: ") + grund;
  for (const TFremdeDatei& f : FremdeDateien(Plan())) {
    SCOPED_TRACE(f.Name);
    LegeAn(QStringLiteral("settings.ini"), f.Bytes);
    Umgebung->Meldungen.clear();
    Erzeuge();
    // One line; the window shows its first state, recalculated; the file stays, also on reload.
    ASSERT_EQ(Umgebung->Meldungen, QStringList{geladen});
    EXPECT_EQ(Umgebung->Titel.value(0), QStringLiteral("Kavento"));
    EXPECT_TRUE(Fenster->isVisible());
    EXPECT_EQ(Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 0);
    EXPECT_FALSE(Box(QStringLiteral("CheckBox_StarsVerwenden"))->isChecked());
    EXPECT_FALSE(Text(QStringLiteral("Label_MoeglicheAmortisierung")).isEmpty());
    NeuLaden();
    EXPECT_EQ(Umgebung->Meldungen, (QStringList{geladen, geladen}));
    EXPECT_EQ(Lies(QStringLiteral("settings.ini")), f.Bytes);
    ErwarteNurEinstellungsdatei();

    // The close keeps the file's bytes aside before it saves the plan shown.
    Waehle(QStringLiteral("ComboBox_ParkplatzAktuell"), 1);
    EXPECT_TRUE(Fenster->close());
    ASSERT_EQ(Umgebung->Meldungen.size(), 3);
    EXPECT_EQ(Umgebung->Meldungen[2], QStringLiteral("Die bisherige Einstellungsdatei „") + Pfad() +
                                          QStringLiteral("“ konnte nicht geladen werden: ") + grund +
                                          QStringLiteral("; sie bleibt als „") +
                                          Pfad(QStringLiteral("settings.ini.bak")) + QStringLiteral("“ erhalten."));
    EXPECT_EQ(Lies(QStringLiteral("settings.ini.bak")), f.Bytes) << Zeige(Lies(QStringLiteral("settings.ini.bak")));
    const QByteArray gespeichert = Lies(QStringLiteral("settings.ini"));
    EXPECT_TRUE(gespeichert.startsWith("[Information]\r\nVersion=9\r\n")) << Zeige(gespeichert);
    EXPECT_TRUE(gespeichert.contains("[Vorher]\r\nParkplatz=1\r\n")) << Zeige(gespeichert);

    // The saved plan loads at the next start.
    Fenster.reset();
    Umgebung->Meldungen.clear();
    Erzeuge();
    EXPECT_TRUE(Umgebung->Meldungen.isEmpty()) << Umgebung->Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(Auswahl(QStringLiteral("ComboBox_ParkplatzAktuell")), 1);
    Fenster.reset();
    ASSERT_TRUE(QFile::remove(Ordner.filePath(QStringLiteral("settings.ini.bak"))));
  }
}
