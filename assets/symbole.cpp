// Build tool: writes the program icon as PNG files for the desktop's icon theme.
// kavento_symbole DIR NAME  →  DIR/<n>x<n>/apps/NAME.png for n = 16, 32, 48, 256.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "Bilder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kavento_symbole DIR NAME\n");
    return 2;
  }
  // The icon has no text, so no application object and no display plug-in: the build runs anywhere.
  const QDir ziel(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (const int pixel : {16, 32, 48, 256}) {
    const QString ordner = QStringLiteral("%1x%1/apps").arg(pixel);
    const QString datei = ziel.filePath(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    const QImage bild = TBilder::ProgrammSymbolBild(pixel);
    if (!ziel.mkpath(ordner) || bild.size() != QSize(pixel, pixel) || !bild.save(datei, "PNG")) {
      std::fprintf(stderr, "kavento_symbole: cannot write %s\n", qPrintable(datei));
      return 1;
    }
  }
  return 0;
}
