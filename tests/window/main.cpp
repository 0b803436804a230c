// Window tests run on Qt's offscreen platform unless another is asked for (the rendering checks
// also run on Windows' own).
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcessEnvironment>
#include <QtGlobal>

int main(int argc, char** argv) {
#ifdef _WIN32
  // Under Wine the host's QT_ variables arrive only under this prefix.
  const QString vorsilbe = QStringLiteral("KAVENTO_WINE_");
  const QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  for (const QString& name : umgebung.keys()) {
    if (name.startsWith(vorsilbe)) qputenv(qPrintable(name.mid(vorsilbe.size())), umgebung.value(name).toUtf8());
  }
#endif
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
