#pragma once
// The fixture of the tests that run in a working folder of their own (TArbeitsordner): files
// placed there before a start, read back after it, and what the folder holds.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "Arbeitsordner.h"

class ArbeitsordnerTest : public ::testing::Test {
public:
  // Files to place in the working directory before the program's files are loaded.
  void LegeAn(const QString& name, const QByteArray& inhalt) {
    QFile datei(Ordner.filePath(name));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
  }
  QByteArray Lies(const QString& name) const {
    QFile datei(Ordner.filePath(name));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
  // A file's path in the working directory, as messages name it.
  QString Pfad(const QString& name = QStringLiteral("settings.ini")) const {
    return QDir::toNativeSeparators(Ordner.filePath(name));
  }
  // What a folder holds (the working directory unless named), hidden and system entries too.
  QStringList Eintraege(const QString& ordner = QString()) const {
    return QDir(ordner.isEmpty() ? Ordner.path() : ordner)
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  }
  // Nothing but settings.ini is left in the working directory: no temporary file beside it.
  void ErwarteNurEinstellungsdatei() const { EXPECT_EQ(Eintraege(), QStringList{QStringLiteral("settings.ini")}); }

  TArbeitsordner Ordner;
};
