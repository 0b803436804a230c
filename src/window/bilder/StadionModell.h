#pragma once
// The stadium model and its drawing.
//
// Plan coordinates: u to the east, v to the south, origin at the centre spot. The stands form a
// ring between two concentric rounded rectangles: the inner rim (the front of the stands, half
// sizes Ai × Bi, corner radius Ri) and the outer rim at distance D from it. A rim position S runs
// clockwise through eight segments: 0..1 north-west arc, 1..2 north edge, 2..3 north-east arc,
// 3..4 east edge, 4..5 south-east arc, 5..6 south edge, 6..7 south-west arc, 7..8 west edge.
// A point of the stands is (S, o) with o in [0, D] its distance from the inner rim; the seating
// rises from the front wall (height Z0) to the top of the stand (height H). Heights are in
// picture units and lift a point straight up in the picture (an oblique view from above).
// Every stand is the set of (S, o) with S in its range, so the cuts between stands follow the
// rims' normals and neighbouring stands share their edges exactly.

#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <array>

class QPainter;

// The measures of one stadium: the preview and the program icon each have their own.
struct TStadionMasse {
  double Ai = 14.0, Bi = 22.0, Ri = 6.0;  // inner rim (plan units)
  double D = 22.0;                        // depth of the stands
  double Rand = 3.0;                      // apron between the pitch and the stands
  double Z0 = 1.2, H = 15.0;              // front wall and top of the stands (picture units)
  std::array<double, 8> Schnitt{};        // cuts between corner pieces and straight stands, see Bereich
  bool Hauptgebaeude = false;             // main building on the east stand
  double GebaeudeTiefe = 0.45, GebaeudeLaenge = 0.8, GebaeudeHoehe = 4.0;
  bool Glasfront = false;  // blue glazed facade on the south stand (icon)
  bool Details = true;     // rows, aisles, pillars, pitch markings
  double Strich = 1.0;     // line width factor
  // Drawing order, back to front: the pitch lies lowest, the stands nearest the viewer come last.
  std::array<int, 9> Reihenfolge{9, 1, 8, 2, 7, 3, 6, 5, 4};
};

class TStadionModell {
public:
  // Affine view: plan turned by `drehung` degrees clockwise and squashed so that the whole
  // building (outer rim at ground and at the top of the stands) fills the rectangle `ziel`.
  static QTransform Einpassen(const TStadionMasse& masse, double drehung, const QRectF& ziel);
  // The whole stadium in its drawing order, seen through the view `sicht`.
  static void Zeichne(QPainter& p, const TStadionMasse& masse, const QTransform& sicht);
  // The visible area of each part 1..9 in the picture: its outline less everything drawn after it.
  static std::array<QPainterPath, 10> Sichtbar(const TStadionMasse& masse, const QTransform& sicht);
};
