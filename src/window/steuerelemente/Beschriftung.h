#pragma once
// A one-line label that never draws beyond its width, in the window-text colour whatever the
// parent's background.
//
// A text label shortens a text that does not fit with "…" at its end and shows the whole text as
// a tooltip. A figure label keeps every digit: it first takes a smaller font, down to a legible
// minimum, and is always laid out left to right, so a right-to-left mark in a replaced text cannot
// turn a figure around; only a text after its last digit may still give way with "…".

#include <QFont>
#include <QLabel>

class TBeschriftung : public QLabel {
  Q_OBJECT
public:
  enum class TArt { Text, Figur };
  // The smallest font a figure label shrinks to before its trailing text gives way.
  static constexpr int MindestPixel = 8;

  TBeschriftung(const QString& name, const QString& text, QWidget* parent, TArt art = TArt::Text);

  void SetzeArt(TArt art);
  TArt Art() const { return Darstellungsart; }
  // What a figure is, for screen readers: its row and column ("Stadionkapazität, Nachher").
  void SetzeBezug(const QString& bezug) { BezugText = bezug; }
  const QString& Bezug() const { return BezugText; }

  // What is drawn: the text as shortened and the font it is drawn in.
  struct TDarstellung {
    QString Text;
    QFont Schrift;
  };
  TDarstellung Darstellung() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

private:
  TDarstellung Figur(int breite) const;
  bool Passt(const QFont& schrift, const QString& text, int breite) const;
  TArt Darstellungsart;
  QString BezugText;
};
