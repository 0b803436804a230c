#include "StadionModell.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

QColor Grau(int g) { return QColor(g, g, g); }

// The geometry of the model and its drawing, for one set of measures and one view.
class TStadionGeometrie {
public:
  TStadionGeometrie(const TStadionMasse& m, const QTransform& t) : M(m), T(t) {}

  // Affine view: plan turned by `drehung` degrees clockwise and squashed so that the whole
  // building (outer rim at ground and at the top of the stands) fills the rectangle `ziel`.
  static QTransform Einpassen(const TStadionMasse& m, double drehung, const QRectF& ziel) {
    QTransform dreh;
    dreh.rotate(drehung);
    TStadionGeometrie roh(m, dreh);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int i = 0; i < 8 * 64; ++i) {
      const QPointF p = dreh.map(roh.Plan(i / 64.0, m.D));
      x0 = std::min(x0, p.x());
      x1 = std::max(x1, p.x());
      y0 = std::min(y0, p.y());
      y1 = std::max(y1, p.y());
    }
    const double sx = ziel.width() / (x1 - x0);
    const double sy = (ziel.height() - m.H) / (y1 - y0);
    QTransform t;
    t.translate(ziel.left() - x0 * sx, ziel.top() + m.H - y0 * sy);
    t.scale(sx, sy);
    t.rotate(drehung);
    return t;
  }

  // Plan point of rim position S at distance o outside the inner rim.
  QPointF Plan(double S, double o) const {
    double s = std::fmod(S, 8.0);
    if (s < 0) s += 8.0;
    int k = std::min(7, static_cast<int>(std::floor(s)));
    double t = s - k;
    double cu = M.Ai - M.Ri, cv = M.Bi - M.Ri, r = M.Ri + o;
    auto bogen = [&](double mu, double mv, double start) {
      double w = (start + 90.0 * t) * std::numbers::pi / 180.0;
      return QPointF(mu + r * std::cos(w), mv + r * std::sin(w));
    };
    switch (k) {
      case 0: return bogen(-cu, -cv, 180.0);
      case 1: return QPointF(-cu + 2 * cu * t, -cv - r);
      case 2: return bogen(cu, -cv, 270.0);
      case 3: return QPointF(cu + r, -cv + 2 * cv * t);
      case 4: return bogen(cu, cv, 0.0);
      case 5: return QPointF(cu - 2 * cu * t, cv + r);
      case 6: return bogen(-cu, cv, 90.0);
      default: return QPointF(-cu - r, cv - 2 * cv * t);
    }
  }

  double Z(double o) const { return M.Z0 + (M.H - M.Z0) * o / M.D; }
  QPointF Bild(QPointF plan, double z) const { return T.map(plan) - QPointF(0.0, z); }
  QPointF Bild(double S, double o) const { return Bild(Plan(S, o), Z(o)); }

  // Appends the rim from S0 to S1 (either direction) at distance o and height z.
  void Rand(QPolygonF& poly, double s0, double s1, double o, double z) const {
    const double schritt = 1.0 / 48.0;
    int n = std::max(1, static_cast<int>(std::ceil(std::abs(s1 - s0) / schritt)));
    for (int i = 0; i <= n; ++i) poly << Bild(Plan(s0 + (s1 - s0) * i / n, o), z);
  }
  // The same on the sloping seating: height follows o.
  void Rand(QPolygonF& poly, double s0, double s1, double o) const { Rand(poly, s0, s1, o, Z(o)); }

  // Range of rim positions of stand k (1..8). Cut c (0..7) lies between stand c (c = 0: stand 8)
  // and stand c + 1; schnitt[c] is how far the corner piece next to it reaches into the straight
  // edge (as a fraction of the edge; negative: the straight stand reaches into the arc).
  std::array<double, 2> Bereich(int k) const {
    const auto& f = M.Schnitt;
    switch (k) {
      case 1: return {0.0 - f[0], 1.0 + f[1]};
      case 2: return {1.0 + f[1], 2.0 - f[2]};
      case 3: return {2.0 - f[2], 3.0 + f[3]};
      case 4: return {3.0 + f[3], 4.0 - f[4]};
      case 5: return {4.0 - f[4], 5.0 + f[5]};
      case 6: return {5.0 + f[5], 6.0 - f[6]};
      case 7: return {6.0 - f[6], 7.0 + f[7]};
      default: return {7.0 + f[7], 8.0 - f[0]};
    }
  }

  QPolygonF Sitze(double s0, double s1, double o0, double o1) const {
    QPolygonF p;
    Rand(p, s0, s1, o1);
    Rand(p, s1, s0, o0);
    return p;
  }
  QPolygonF Fassade(double s0, double s1) const {
    QPolygonF p;
    Rand(p, s0, s1, M.D, M.H);
    Rand(p, s1, s0, M.D, 0.0);
    return p;
  }
  QPolygonF Mauer(double s0, double s1) const {
    QPolygonF p;
    Rand(p, s0, s1, 0.0, M.Z0);
    Rand(p, s1, s0, 0.0, 0.0);
    return p;
  }

  // Main building on the east stand: the visible faces (roof, east front, south end).
  struct Gebaeude {
    QPolygonF dach, front, sued;
  };
  Gebaeude Hauptgebaeude() const {
    const double ao = M.Ai + M.D, tiefe = M.GebaeudeTiefe * M.D;
    const double l = M.GebaeudeLaenge * (M.Bi - M.Ri);
    const double oben = M.H + M.GebaeudeHoehe;
    Gebaeude g;
    g.dach << Bild(QPointF(ao - tiefe, -l), oben) << Bild(QPointF(ao, -l), oben) << Bild(QPointF(ao, l), oben)
           << Bild(QPointF(ao - tiefe, l), oben);
    g.front << Bild(QPointF(ao, -l), oben) << Bild(QPointF(ao, l), oben) << Bild(QPointF(ao, l), 0.0)
            << Bild(QPointF(ao, -l), 0.0);
    g.sued << Bild(QPointF(ao - tiefe, l), oben) << Bild(QPointF(ao, l), oben) << Bild(QPointF(ao, l), M.H)
           << Bild(QPointF(ao - tiefe, l), Z(M.D - tiefe));
    return g;
  }

  QPolygonF Innenraum() const {
    QPolygonF p;
    Rand(p, 0.0, 8.0, 0.0, 0.0);
    return p;
  }
  // Pitch rectangle in plan coordinates.
  QRectF Spielfeld() const {
    double a = M.Ai - M.Rand, b = M.Bi - M.Rand;
    return QRectF(-a, -b, 2 * a, 2 * b);
  }

  // The outline of part k (1..8 stands, 9 the pitch), including parts hidden by others.
  QPainterPath Form(int k) const {
    QPainterPath p;
    if (k == 9) {
      QPainterPath feld;
      feld.addRect(Spielfeld());
      return T.map(feld);
    }
    auto [s0, s1] = Bereich(k);
    p.addPolygon(Sitze(s0, s1, 0.0, M.D));
    p.closeSubpath();
    auto dazu = [&](const QPolygonF& poly) {
      QPainterPath q;
      q.addPolygon(poly);
      q.closeSubpath();
      p = p.united(q);
    };
    dazu(Fassade(s0, s1));
    dazu(Mauer(s0, s1));
    if (k == 4 && M.Hauptgebaeude) {
      Gebaeude g = Hauptgebaeude();
      dazu(g.dach);
      dazu(g.front);
      dazu(g.sued);
    }
    return p;
  }

  // The visible area of each part (index 1..9): its outline less everything drawn after it.
  std::array<QPainterPath, 10> Sichtbar() const {
    std::array<QPainterPath, 10> v;
    QPainterPath spaeter;
    for (int i = 8; i >= 0; --i) {
      int k = M.Reihenfolge[static_cast<std::size_t>(i)];
      QPainterPath f = Form(k);
      v[static_cast<std::size_t>(k)] = spaeter.isEmpty() ? f : f.subtracted(spaeter);
      spaeter = spaeter.isEmpty() ? f : spaeter.united(f);
    }
    return v;
  }

  QPainterPath Umriss() const {
    QPainterPath p;
    QPolygonF oben, unten;
    Rand(oben, 0.0, 8.0, M.D, M.H);
    Rand(unten, 0.0, 8.0, M.D, 0.0);
    p.addPolygon(oben);
    p.closeSubpath();
    QPainterPath q;
    q.addPolygon(unten);
    q.closeSubpath();
    return p.united(q);
  }

  // ------------------------------------------------------------------ drawing
  // Signed area of a polygon in the picture. A face is a narrow strip along the rim; it looks
  // towards the viewer when its orientation is that of a face known to do so.
  using TViereck = std::array<QPointF, 4>;
  static double Flaeche(const TViereck& q) {
    double a = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
      const QPointF& p1 = q[i];
      const QPointF& p2 = q[(i + 1) % q.size()];
      a += p1.x() * p2.y() - p2.x() * p1.y();
    }
    return a / 2;
  }
  enum class Seite { Sitze, Fassade, Mauer };
  // The corners of a strip; computed without allocating, as the visibility test asks for many.
  TViereck Ecken(Seite seite, double s, double ds) const {
    switch (seite) {
      case Seite::Sitze: return {Bild(s, M.D), Bild(s + ds, M.D), Bild(s + ds, 0.0), Bild(s, 0.0)};
      case Seite::Fassade:
        return {Bild(Plan(s, M.D), M.H), Bild(Plan(s + ds, M.D), M.H), Bild(Plan(s + ds, M.D), 0.0),
                Bild(Plan(s, M.D), 0.0)};
      case Seite::Mauer:
        return {Bild(Plan(s, 0.0), M.Z0), Bild(Plan(s + ds, 0.0), M.Z0), Bild(Plan(s + ds, 0.0), 0.0),
                Bild(Plan(s, 0.0), 0.0)};
    }
    return {};
  }
  QPolygonF Streifen(Seite seite, double s, double ds) const {
    const TViereck e = Ecken(seite, s, ds);
    return QPolygonF{e[0], e[1], e[2], e[3]};
  }
  // Reference: the north stand's seating and front wall face the pitch and so the viewer;
  // the south stand's facade faces outwards towards the viewer.
  double Referenz(Seite seite) const { return Flaeche(Ecken(seite, seite == Seite::Fassade ? 5.5 : 1.5, 1.0 / 64.0)); }
  bool Zugewandt(Seite seite, double s, double referenz) const {
    return Flaeche(Ecken(seite, s, 1.0 / 64.0)) * referenz > 0;
  }
  // The parts of [s0, s1] where the face looks towards the viewer.
  std::vector<std::array<double, 2>> Vorderseiten(Seite seite, double s0, double s1) const {
    std::vector<std::array<double, 2>> teile;
    const int n = std::max(1, static_cast<int>(std::ceil((s1 - s0) * 96)));
    const double referenz = Referenz(seite);
    double start = s0;
    bool offen = false;
    for (int i = 0; i < n; ++i) {
      double a = s0 + (s1 - s0) * i / n, b = s0 + (s1 - s0) * (i + 1) / n;
      bool sicht = Zugewandt(seite, (a + b) / 2 - 1.0 / 128.0, referenz);
      if (sicht && !offen) {
        start = a;
        offen = true;
      }
      if (!sicht && offen) {
        teile.push_back({start, a});
        offen = false;
      }
      if (i == n - 1 && offen) teile.push_back({start, b});
    }
    return teile;
  }

  // ------------------------------------------------------------------ drawing
  void Zeichnen(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Base under everything, so that the seams between the parts do not show the background.
    p.setBrush(Grau(150));
    p.drawPath(Umriss());
    // Apron inside the bowl.
    p.setBrush(QColor(158, 162, 155));
    p.drawPolygon(Innenraum());
    for (int k : M.Reihenfolge) {
      if (k == 9)
        ZeichneSpielfeld(p);
      else
        ZeichneTribuene(p, k);
    }
  }

  // Only the faces that look towards the viewer are drawn: the cross-section of a stand
  // (front wall, seating, facade) is convex, so they cover everything behind them.
  void ZeichneTribuene(QPainter& p, int k) const {
    auto [s0, s1] = Bereich(k);
    const bool glas = M.Glasfront && k == 6;
    p.setPen(Qt::NoPen);
    const double rueck = 0.86 * M.D;
    for (auto [a, b] : Vorderseiten(Seite::Sitze, s0, s1)) {
      // Seating in alternating rows, the topmost row as the darker back wall.
      const int reihen = M.Details ? 5 : 2;
      for (int j = 0; j < reihen; ++j) {
        p.setBrush(Grau(j % 2 == 0 ? 206 : 190));
        p.drawPolygon(Sitze(a, b, rueck * j / reihen, rueck * (j + 1) / reihen));
      }
      p.setBrush(Grau(142));
      p.drawPolygon(Sitze(a, b, rueck, M.D));
      if (M.Details) {
        // Aisles.
        p.setPen(QPen(Grau(168), 0.5 * M.Strich));
        const double teilung = 1.0 / 3.0;
        for (double s = std::ceil((a + 0.05) / teilung) * teilung; s < b - 0.05; s += teilung)
          p.drawLine(Bild(s, 0.0), Bild(s, rueck));
        p.setPen(Qt::NoPen);
      }
    }
    for (auto [a, b] : Vorderseiten(Seite::Mauer, s0, s1)) {
      p.setBrush(Grau(118));
      p.drawPolygon(Mauer(a, b));
    }
    for (auto [a, b] : Vorderseiten(Seite::Fassade, s0, s1)) {
      QPolygonF f = Fassade(a, b);
      if (glas) {
        QRectF r = f.boundingRect();
        QLinearGradient gr(r.topLeft(), r.bottomRight());
        gr.setColorAt(0.0, QColor(120, 180, 235));
        gr.setColorAt(0.45, QColor(50, 110, 200));
        gr.setColorAt(0.55, QColor(95, 155, 225));
        gr.setColorAt(1.0, QColor(30, 80, 170));
        p.setBrush(gr);
      } else {
        p.setBrush(Grau(128));
      }
      p.drawPolygon(f);
      if (M.Details) {
        // Pillars or mullions, and a band below the top.
        p.setPen(QPen(glas ? QColor(25, 55, 120) : Grau(104), (glas ? 0.6 : 0.5) * M.Strich));
        double teilung = glas ? 1.0 / 10.0 : 1.0 / 6.0;
        for (double s = std::ceil(a / teilung) * teilung; s < b; s += teilung)
          p.drawLine(Bild(Plan(s, M.D), M.H), Bild(Plan(s, M.D), 0.0));
        QPolygonF band;
        Rand(band, a, b, M.D, M.H * 0.72);
        p.drawPolyline(band);
        p.setPen(Qt::NoPen);
      }
    }
    if (k == 4 && M.Hauptgebaeude) ZeichneHauptgebaeude(p);
  }

  void ZeichneHauptgebaeude(QPainter& p) const {
    Gebaeude g = Hauptgebaeude();
    p.setPen(Qt::NoPen);
    p.setBrush(Grau(120));
    p.drawPolygon(g.sued);
    p.setBrush(Grau(150));
    p.drawPolygon(g.front);
    p.setBrush(Grau(112));
    p.drawPolygon(g.dach);
    if (!M.Details) return;
    // Roof edge, window bands and pillars of the front.
    p.setPen(QPen(Grau(176), 0.6 * M.Strich));
    p.drawLine(g.dach[1], g.dach[2]);
    const double ao = M.Ai + M.D, l = M.GebaeudeLaenge * (M.Bi - M.Ri);
    const double oben = M.H + M.GebaeudeHoehe;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(78, 84, 94));
    for (double h : {0.22, 0.62}) {
      QPolygonF fenster;
      fenster << Bild(QPointF(ao, -l), oben * (h + 0.2)) << Bild(QPointF(ao, l), oben * (h + 0.2))
              << Bild(QPointF(ao, l), oben * h) << Bild(QPointF(ao, -l), oben * h);
      p.drawPolygon(fenster);
    }
    p.setPen(QPen(Grau(132), 0.5 * M.Strich));
    for (int i = 1; i < 8; ++i) {
      double v = -l + 2 * l * i / 8;
      p.drawLine(Bild(QPointF(ao, v), oben), Bild(QPointF(ao, v), 0.0));
    }
    p.setPen(Qt::NoPen);
  }

  void ZeichneSpielfeld(QPainter& p) const {
    const QRectF f = Spielfeld();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(72, 148, 58));
    p.drawPolygon(T.map(QPolygonF(f)));
    if (!M.Details) return;
    // Drawn with the length along y around the origin, then turned to lie along the longer side.
    const bool quer = f.width() > f.height();
    const double L = quer ? f.width() : f.height(), B = quer ? f.height() : f.width();
    QTransform lage;
    lage.translate(f.center().x(), f.center().y());
    if (quer) lage.rotate(90);
    const QTransform t = lage * T;
    const QRectF feld(-B / 2, -L / 2, B, L);
    // Mowing stripes across the pitch.
    p.setBrush(QColor(84, 164, 68));
    const int streifen = 12;
    for (int i = 0; i < streifen; i += 2)
      p.drawPolygon(t.map(QPolygonF(QRectF(-B / 2, -L / 2 + L * i / streifen, B, L / streifen))));
    // Markings in off-white (never pure white), proportions of a 105 × 68 pitch.
    QPainterPath m;
    m.addRect(feld);
    m.moveTo(-B / 2, 0);
    m.lineTo(B / 2, 0);
    const double kreis = 9.15 / 105.0 * L;
    m.addEllipse(QPointF(0, 0), kreis, kreis);
    for (int seite : {-1, 1}) {
      const double linie = seite * L / 2;
      for (auto [tief, breit] : {std::array<double, 2>{16.5, 40.3}, std::array<double, 2>{5.5, 18.3}}) {
        const double t0 = linie - seite * tief / 105.0 * L, b2 = breit / 68.0 * B / 2;
        m.addRect(QRectF(QPointF(-b2, std::min(linie, t0)), QPointF(b2, std::max(linie, t0))));
      }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(228, 236, 224), 0.55 * M.Strich));
    p.drawPath(t.map(m));
    p.setPen(Qt::NoPen);
  }

  TStadionMasse M;
  QTransform T;
};

}  // namespace

QTransform TStadionModell::Einpassen(const TStadionMasse& masse, double drehung, const QRectF& ziel) {
  return TStadionGeometrie::Einpassen(masse, drehung, ziel);
}

void TStadionModell::Zeichne(QPainter& p, const TStadionMasse& masse, const QTransform& sicht) {
  TStadionGeometrie(masse, sicht).Zeichnen(p);
}

std::array<QPainterPath, 10> TStadionModell::Sichtbar(const TStadionMasse& masse, const QTransform& sicht) {
  return TStadionGeometrie(masse, sicht).Sichtbar();
}
