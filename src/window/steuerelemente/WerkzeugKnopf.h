#pragma once
// A tool-bar button with an image and, for some, a text beside it. It wants just the width of its
// image and text; given less, its text is shortened with "…" at its end (no tooltip), and its
// image stays.

#include <QToolButton>

class TWerkzeugKnopf : public QToolButton {
  Q_OBJECT
public:
  TWerkzeugKnopf(const QString& name, const QIcon& bild, const QString& text, QWidget* parent);

  bool HatText() const { return toolButtonStyle() == Qt::ToolButtonTextBesideIcon; }
  QSize sizeHint() const override;
  // The narrowest the button can be: its image and "…".
  int MindestBreite() const;
  // The text as drawn.
  QString GezeigterText() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int Rand() const;  // the frame plus the image and its gap, before the text
};
