// The drawn pictures: stadium preview with its highlighted stands, tool-bar images, program icon.
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include <algorithm>
#include <cstdlib>

#include "window/bilder/ProgrammSymbol.h"
#include "window/bilder/StadionBild.h"
#include "window/bilder/WerkzeugBild.h"

namespace {

// Bounds are inclusive at both ends, so a range from x0 to x1 spans x1 - x0 + 1 columns.
// Coordinates are picture pixels at ratio 1.0.
struct Bereich {
  int x0, x1, y0, y1;
};

// Approximate areas of the highlighted stands at 150 × 90.
const Bereich Tabelle[10] = {
    {0, 0, 0, 0},     {60, 106, 0, 31}, {87, 137, 4, 47}, {119, 149, 20, 61}, {89, 137, 46, 84},
    {43, 90, 67, 89}, {11, 50, 52, 84}, {0, 30, 28, 69},  {12, 79, 4, 55},    {38, 112, 34, 71},
};
// Tolerance around an area, in pixels at ratio 1.0. A changed pixel within this margin counts
// neither as a hit nor as a stray, which allows for the areas being approximate.
constexpr int Rand = 6;

// Brings pictures to one format without premultiplied alpha, so that colour channels can be
// compared and averaged directly.
QImage Argb(const QImage& bild) { return bild.convertToFormat(QImage::Format_ARGB32); }

// The position must lie inside the picture; the tests check the size with ASSERT_EQ before they
// use fixed corners.
bool Durchsichtig(const QImage& bild, int x, int y) { return qAlpha(bild.pixel(x, y)) == 0; }

// Counts fully opaque white only: a white pixel with alpha 254 does not count.
int ReinWeiss(const QImage& bild) {
  const QImage a = Argb(bild);
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb c = a.pixel(x, y);
      if (qAlpha(c) == 255 && qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255) ++n;
    }
  return n;
}

}  // namespace

TEST(Bilder, StadionGroesseFormatUndMaske) {
  for (int n = 0; n <= 9; ++n) {
    const QImage bild = TStadionBild::Stadion(n);
    // Stops the test on a wrong size, since the fixed positions below would otherwise be read
    // outside the picture.
    ASSERT_EQ(bild.size(), QSize(TStadionBild::Breite, TStadionBild::Hoehe)) << n;
    EXPECT_EQ(bild.format(), QImage::Format_ARGB32_Premultiplied) << n;
    EXPECT_DOUBLE_EQ(bild.devicePixelRatio(), 1.0) << n;
    EXPECT_TRUE(Durchsichtig(bild, 0, 0)) << n;
    EXPECT_TRUE(Durchsichtig(bild, 149, 0)) << n;
    EXPECT_TRUE(Durchsichtig(bild, 0, 89)) << n;
    EXPECT_TRUE(Durchsichtig(bild, 149, 89)) << n;
    EXPECT_EQ(qAlpha(bild.pixel(75, 45)), 255) << n;
  }
}

TEST(Bilder, GebaeudeFuelltBreiteUndHoehe) {
  const QImage bild = Argb(TStadionBild::Stadion(0));
  // The limits start inverted, so the first opaque pixel sets all four. If no pixel is opaque, x0
  // stays at the width and x1 at -1, and the checks below fail.
  int x0 = bild.width(), x1 = -1, y0 = bild.height(), y1 = -1;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (qAlpha(bild.pixel(x, y)) == 255) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  // One pixel of slack per side, because an edge pixel that is only partly covered has an alpha
  // below 255 and is not counted.
  EXPECT_LE(x0, 1);
  EXPECT_GE(x1, 148);
  EXPECT_LE(y0, 1);
  EXPECT_GE(y1, 88);
}

TEST(Bilder, HervorhebungLiegtImTabelliertenBereich) {
  const QImage grund = Argb(TStadionBild::Stadion(0));
  for (int n = 1; n <= 9; ++n) {
    const QImage bild = Argb(TStadionBild::Stadion(n));
    // Indexed directly by the stand number; row 0 is a filler, as picture 0 serves as the ground
    // for comparison.
    const Bereich& b = Tabelle[n];
    int anders = 0, ausserhalb = 0, imBereich = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        if (bild.pixel(x, y) == grund.pixel(x, y)) continue;
        ++anders;
        // The mask does not change.
        EXPECT_EQ(qAlpha(bild.pixel(x, y)), qAlpha(grund.pixel(x, y))) << n << " at " << x << "," << y;
        // Three zones. For stand 1, x runs from 60 to 106: a change at x = 53 is outside, one at x
        // = 56 falls in the margin and is not counted, and one at x = 60 is inside if y fits too.
        if (x < b.x0 - Rand || x > b.x1 + Rand || y < b.y0 - Rand || y > b.y1 + Rand)
          ++ausserhalb;
        else if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1)
          ++imBereich;
      }
    // For stand 1 this is 47 * 32 = 1504, so at least 451 changed pixels are required. The share
    // is low because a stand need not fill its bounding box.
    const int flaeche = (b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
    EXPECT_EQ(ausserhalb, 0) << "stand " << n;
    EXPECT_GE(imBereich, flaeche * 3 / 10) << "stand " << n << " covers too little of its area";
  }
}

TEST(Bilder, HervorhebungIstHalbOrange) {
  const QImage grund = Argb(TStadionBild::Stadion(0));
  for (int n = 1; n <= 9; ++n) {
    const QImage bild = Argb(TStadionBild::Stadion(n));
    int anders = 0, gemischt = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QRgb g = grund.pixel(x, y), c = bild.pixel(x, y);
        // Only pixels on opaque ground are judged; the channel arithmetic below takes no account
        // of transparency.
        if (c == g || qAlpha(g) != 255) continue;
        ++anders;
        // Each channel must be the mean of the ground and the colour 255, 106, 0, give or take 2
        // for rounding. Ground 100, 100, 100 gives 177, 103, 50.
        if (std::abs(qRed(c) - (qRed(g) + 255) / 2) <= 2 && std::abs(qGreen(c) - (qGreen(g) + 106) / 2) <= 2 &&
            std::abs(qBlue(c) - qBlue(g) / 2) <= 2)
          ++gemischt;
      }
    // Without a changed pixel the share below would read 0 >= 0 and pass.
    ASSERT_GT(anders, 0) << n;
    // All but the anti-aliased edge pixels are exactly the half-and-half mix.
    EXPECT_GE(gemischt, anders * 8 / 10) << "stand " << n;
  }
}

TEST(Bilder, BilderUnterscheidenSich) {
  for (int n = 1; n <= 9; ++n)
    for (int m = n + 1; m <= 9; ++m) EXPECT_NE(TStadionBild::Stadion(n), TStadionBild::Stadion(m)) << n << " " << m;
}

TEST(Bilder, KeinReinesWeissImStadion) {
  for (int n = 0; n <= 9; ++n) {
    EXPECT_EQ(ReinWeiss(TStadionBild::Stadion(n)), 0) << n;
    EXPECT_EQ(ReinWeiss(TStadionBild::Stadion(n, 2.0)), 0) << n;
  }
}

TEST(Bilder, StadionHoheAufloesung) {
  const QImage bild = TStadionBild::Stadion(0, 2.0);
  // The size is in device pixels: 150 × 90 doubled. The loops below rely on these numbers.
  ASSERT_EQ(bild.size(), QSize(300, 180));
  EXPECT_DOUBLE_EQ(bild.devicePixelRatio(), 2.0);
  EXPECT_EQ(bild.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(Durchsichtig(bild, 0, 0));
  EXPECT_TRUE(Durchsichtig(bild, 299, 0));
  EXPECT_TRUE(Durchsichtig(bild, 0, 179));
  EXPECT_TRUE(Durchsichtig(bild, 299, 179));
  EXPECT_EQ(qAlpha(bild.pixel(150, 90)), 255);

  // The drawing is the same, only finer: the highlight of stand 5 lies in its area, doubled.
  const QImage grund = Argb(bild), fuenf = Argb(TStadionBild::Stadion(5, 2.0));
  // The table holds for ratio 1.0, so bounds and margin are doubled together: x from 43 - 6 to 90
  // + 6 becomes 74 to 192.
  const Bereich& b = Tabelle[5];
  int anders = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 300; ++x)
      if (fuenf.pixel(x, y) != grund.pixel(x, y)) {
        ++anders;
        EXPECT_TRUE(x >= 2 * (b.x0 - Rand) && x <= 2 * (b.x1 + Rand) && y >= 2 * (b.y0 - Rand) &&
                    y <= 2 * (b.y1 + Rand))
            << x << "," << y;
      }
  // Guards against a highlight that is missing altogether, which the loop alone would accept.
  EXPECT_GT(anders, 0);
}

TEST(Bilder, Werkzeuge) {
  for (int i = 0; i < 4; ++i) {
    const QImage bild = TWerkzeugBild::Bild(i);
    ASSERT_EQ(bild.size(), QSize(16, 16)) << i;
    EXPECT_TRUE(Durchsichtig(bild, 0, 0)) << i;
    EXPECT_TRUE(Durchsichtig(bild, 15, 0)) << i;
    EXPECT_TRUE(Durchsichtig(bild, 0, 15)) << i;
    EXPECT_TRUE(Durchsichtig(bild, 15, 15)) << i;
    int deckend = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (qAlpha(bild.pixel(x, y)) == 255) ++deckend;
    EXPECT_GE(deckend, 30) << i;

    const QImage gross = TWerkzeugBild::Bild(i, 2.0);
    EXPECT_EQ(gross.size(), QSize(32, 32)) << i;
    EXPECT_DOUBLE_EQ(gross.devicePixelRatio(), 2.0) << i;
  }
  EXPECT_NE(TWerkzeugBild::Bild(0), TWerkzeugBild::Bild(1));
  EXPECT_NE(TWerkzeugBild::Bild(2), TWerkzeugBild::Bild(3));
}

TEST(Bilder, PfeileSindBlauUndGespiegelt) {
  const QImage rechts = Argb(TWerkzeugBild::Bild(2)), links = Argb(TWerkzeugBild::Bild(3));
  int blau = 0, abweichend = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Column x of one arrow is paired with column 15 - x of the other, so exact mirror images
      // give equal pixels.
      const QRgb r = rechts.pixel(x, y), l = links.pixel(15 - x, y);
      if (qAlpha(r) == 255 && qBlue(r) > qRed(r) + 60) ++blau;
      // A pixel counts once even if both alpha and blue differ; a few deviations are tolerated
      // below because smoothed edges need not mirror exactly.
      if (std::abs(qAlpha(r) - qAlpha(l)) > 8 || std::abs(qBlue(r) - qBlue(l)) > 8) ++abweichend;
    }
  EXPECT_GE(blau, 30);
  EXPECT_LE(abweichend, 4);
  // Arrow right: more of it lies on the right-hand side at the height of the tip.
  EXPECT_GT(qAlpha(rechts.pixel(13, 8)), 0);
  EXPECT_EQ(qAlpha(rechts.pixel(1, 2)), 0);
}

TEST(Bilder, ProgrammSymbol) {
  const QIcon symbol = TProgrammSymbol::Symbol();
  ASSERT_FALSE(symbol.isNull());
  const QList<QSize> groessen = symbol.availableSizes();
  for (int s : {16, 32, 48, 256}) EXPECT_TRUE(groessen.contains(QSize(s, s))) << s;

  for (int s : {16, 32, 48, 256}) {
    const QImage bild = Argb(TProgrammSymbol::Bild(s));
    ASSERT_EQ(bild.size(), QSize(s, s)) << s;
    EXPECT_TRUE(Durchsichtig(bild, 0, 0)) << s;
    EXPECT_TRUE(Durchsichtig(bild, s - 1, 0)) << s;
    int gruen = 0, blau = 0, grau = 0;
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        const QRgb c = bild.pixel(x, y);
        if (qAlpha(c) != 255) continue;
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        // The three classes exclude each other: green must exceed blue by more than 40, blue must
        // exceed green by more than 20, and grey needs neighbouring channels less than 8 apart.
        // Pixels that fit none are ignored.
        if (g > r + 40 && g > b + 40) ++gruen;
        if (b > r + 60 && b > g + 20) ++blau;
        if (std::abs(r - g) < 8 && std::abs(g - b) < 8) ++grau;
      }
    // A single pixel of each colour is enough, so the same check works at 16 and at 256 pixels.
    EXPECT_GT(gruen, 0) << s;
    EXPECT_GT(blau, 0) << s;
    EXPECT_GT(grau, 0) << s;
  }
}
