#pragma once
// The fixture of the window tests: a fresh TKavento in a temporary working directory of its own
// (ArbeitsordnerTest), with a seam that counts beeps, collects error messages and uses "." as
// thousands separator. Benchmarks use the same working directory and seam (tests/common).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStringList>
#include <QTest>
#include <memory>

#include "ArbeitsordnerTest.h"
#include "TestUmgebung.h"
#include "window/fenster/Kavento.h"
#include "window/steuerelemente/AuswahlListe.h"
#include "window/steuerelemente/BeschrifteteEingabe.h"
#include "window/steuerelemente/UpDown.h"

class KaventoTest : public ArbeitsordnerTest {
public:
  void SetUp() override {
    ASSERT_TRUE(Ordner.isValid());
    // A run of the tests in another language: its file is every window's lang.txt, unless the
    // test writes its own.
    const QString sprache = qEnvironmentVariable("KAVENTO_TESTSPRACHE");
    if (!sprache.isEmpty()) {
      ASSERT_TRUE(QFile::copy(sprache, Ordner.filePath(QStringLiteral("lang.txt"))));
    }
  }
  void TearDown() override { Fenster.reset(); }

  // Creates the window (FormCreate runs); with zeigen, also shows it (FormShow loads the settings).
  TKavento& Erzeuge(bool zeigen = true) {
    Fenster = std::make_unique<TKavento>(Umgebung);
    if (zeigen) Fenster->show();
    return *Fenster;
  }

  template <class T>
  T* Finde(const QString& name) const {
    T* element = Fenster->findChild<T*>(name);
    EXPECT_NE(element, nullptr) << name.toStdString();
    return element;
  }
  TAuswahlListe* Liste(const QString& name) const { return Finde<TAuswahlListe>(name); }
  TBeschrifteteEingabe* Edit(const QString& name) const { return Finde<TBeschrifteteEingabe>(name); }
  QCheckBox* Box(const QString& name) const { return Finde<QCheckBox>(name); }
  QSlider* Regler() const { return Finde<QSlider>(QStringLiteral("TrackBar_Zuschauer")); }
  QString Text(const QString& label) const { return Finde<QLabel>(label)->text(); }

  // Chooses an item with the keyboard, as the user does, so that the list's handler runs.
  void Waehle(const QString& liste, int index) const {
    TAuswahlListe* l = Liste(liste);
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(l, Qt::Key_Down);
    ASSERT_EQ(l->currentIndex(), index) << liste.toStdString();
  }
  // Types text at the end of an edit, key by key.
  void Tippe(const QString& edit, const QString& text) const {
    TBeschrifteteEingabe* e = Edit(edit);
    e->setFocus();
    e->end(false);
    QTest::keyClicks(e, text);
  }
  // Replaces an edit's whole text by pasting it with Ctrl+V.
  void Einfuegen(const QString& edit, const QString& text) const {
    TBeschrifteteEingabe* e = Edit(edit);
    e->setFocus();
    e->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  }
  // Replaces an edit's whole text by typing.
  void Ersetze(const QString& edit, const QString& text) const {
    TBeschrifteteEingabe* e = Edit(edit);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }

  std::shared_ptr<TTestUmgebung> Umgebung = std::make_shared<TTestUmgebung>();
  std::unique_ptr<TKavento> Fenster;
};
