// Build tool: writes the program icon for the desktop.
//   kavento_symbole DIR NAME   →  DIR/<n>x<n>/apps/NAME.png for n = 16, 32, 48, 256 (icon theme)
//   kavento_symbole --ico FILE →  one Windows icon file holding the same four sizes

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "window/bilder/ProgrammSymbol.h"

namespace {

constexpr int Groessen[] = {16, 32, 48, 256};

QByteArray AlsPng(int pixel) {
  const QImage bild = TProgrammSymbol::Bild(pixel);
  QByteArray png;
  QBuffer puffer(&png);
  if (bild.size() != QSize(pixel, pixel) || !puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG")) return {};
  return png;
}

template <typename T>
void Haenge(QByteArray& ziel, T wert) {
  const T le = qToLittleEndian(wert);
  ziel.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// An icon directory of PNG images, as Windows reads it since Vista.
bool SchreibeIco(const QString& datei) {
  std::vector<QByteArray> bilder;
  for (const int pixel : Groessen) {
    bilder.push_back(AlsPng(pixel));
    if (bilder.back().isEmpty()) return false;
  }
  QByteArray ico;
  Haenge<quint16>(ico, 0);
  Haenge<quint16>(ico, 1);
  Haenge<quint16>(ico, static_cast<quint16>(bilder.size()));
  quint32 versatz = static_cast<quint32>(6 + 16 * bilder.size());
  for (std::size_t i = 0; i < bilder.size(); ++i) {
    const int pixel = Groessen[i];
    Haenge<quint8>(ico, static_cast<quint8>(pixel % 256));  // 0 stands for 256
    Haenge<quint8>(ico, static_cast<quint8>(pixel % 256));
    Haenge<quint8>(ico, 0);
    Haenge<quint8>(ico, 0);
    Haenge<quint16>(ico, 1);
    Haenge<quint16>(ico, 32);
    Haenge<quint32>(ico, static_cast<quint32>(bilder[i].size()));
    Haenge<quint32>(ico, versatz);
    versatz += static_cast<quint32>(bilder[i].size());
  }
  for (const QByteArray& bild : bilder) ico += bild;
  QFile aus(datei);
  return aus.open(QIODevice::WriteOnly | QIODevice::Truncate) && aus.write(ico) == ico.size() && aus.flush();
}

bool SchreibeThemenbilder(const QDir& ziel, const QString& name) {
  for (const int pixel : Groessen) {
    const QString ordner = QStringLiteral("%1x%1/apps").arg(pixel);
    const QString datei = ziel.filePath(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    const QByteArray png = AlsPng(pixel);
    QFile aus(datei);
    if (png.isEmpty() || !ziel.mkpath(ordner) || !aus.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        aus.write(png) != png.size()) {
      std::fprintf(stderr, "kavento_symbole: cannot write %s\n", qPrintable(datei));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kavento_symbole DIR NAME | kavento_symbole --ico FILE\n");
    return 2;
  }
  // The icon has no text, so no application object and no display plug-in: the build runs anywhere.
  const QString zweites = QString::fromLocal8Bit(argv[2]);
  if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("--ico")) {
    if (SchreibeIco(zweites)) return 0;
    std::fprintf(stderr, "kavento_symbole: cannot write %s\n", argv[2]);
    return 1;
  }
  return SchreibeThemenbilder(QDir(QString::fromLocal8Bit(argv[1])), zweites) ? 0 : 1;
}
