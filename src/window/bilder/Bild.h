#pragma once
// A picture control: draws its picture centred; transparent parts show the background.

#include <QImage>
#include <QWidget>

class TBild : public QWidget {
  Q_OBJECT
public:
  explicit TBild(const QString& name, QWidget* parent);
  void SetzeBild(QImage bild);
  const QImage& Bild() const { return Inhalt; }

  // The image with every pure white pixel made see-through.
  static QImage WeissDurchsichtig(QImage bild);
  // A transparent ARGB32_Premultiplied image of the logical size at pixel ratio dpr (1 when dpr
  // is not positive), to draw on.
  static QImage LeeresBild(QSizeF logisch, qreal dpr);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage Inhalt;
};
