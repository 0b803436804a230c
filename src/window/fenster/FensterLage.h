#pragma once
// Where the window's regions lie, at 96 dots per inch: each rectangle of the fixed layout named
// once. The left panel holds the two input columns, the right one the statistics above the stand
// preview; under both run the tool row and the spectator bar. Group boxes keep 15 pixels for their
// caption and 2 for the frame.

#include <QRect>

struct TFensterLage {
  static constexpr int Breite = 728, Hoehe = 686;
  static constexpr int GruppeOben = 15, GruppeRand = 2;  // caption height and frame of a group box
  static constexpr int ListenHoehe = 21, ListenBreite = 168, ListenAbstand = 24;

  // clang-format off
  static constexpr QRect Links          {0, 0, 391, 620};
  static constexpr QRect Rechts         {Links.right() + 1, 0, Breite - Links.width(), Links.height()};
  static constexpr QRect Werkzeugzeile  {0, Links.bottom() + 1, Breite, 25};
  static constexpr QRect Zuschauerleiste{0, Werkzeugzeile.bottom() + 1, Breite, Hoehe - Werkzeugzeile.bottom() - 1};

  // In the left panel: column n at Spalte.translated(n * SpaltenAbstand, 0).
  static constexpr QRect Spalte         {3, 3, 188, Links.height() - 6};
  static constexpr int SpaltenAbstand = 194;
  static constexpr int UntergruppenBreite = 178;

  // In the right panel, with 3 pixels around and 6 between.
  static constexpr QRect Statistik      {3, 3, Rechts.width() - 6, 422};
  static constexpr QRect Tribuene       {3, Statistik.bottom() + 7, Statistik.width(), Links.height() - Statistik.height() - 12};
  static constexpr int StatistikBreite = Statistik.width() - 2 * GruppeRand;  // the grids inside the frame

  // In the tool row: the tool bar, then the Stars option in the rest of the row.
  static constexpr QRect Werkzeugleiste {0, 0, 228, 25};
  static constexpr QRect Stars          {Werkzeugleiste.right() + 1 + 8, 3, Breite - Werkzeugleiste.width() - 16, 19};
  // clang-format on
};
