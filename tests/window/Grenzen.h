#pragma once
// The fixture of the window's drills at the operating system's boundaries: messages with the
// settings file's path, the first-start state, and the user's changes and saves.

#include <QStringList>
#include <QToolButton>

#include "Grenzfaelle.h"
#include "KaventoTest.h"

class Grenzen : public KaventoTest {
protected:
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
};
