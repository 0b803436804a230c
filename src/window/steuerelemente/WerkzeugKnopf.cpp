/*
 * Draws a tool button whose text shrinks to the room it has. The width wanted, the least width and
 * the shortened text are all worked out from the same parts, Rand before the text and Luft after
 * it, so a change to either reaches all three.
 */
#include "WerkzeugKnopf.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {
constexpr int BildAbstand = 4;  // between the image and the text, as the style draws it
constexpr int Luft = 6;         // after the text
}  // namespace

TWerkzeugKnopf::TWerkzeugKnopf(const QString& name, const QIcon& bild, const QString& text, QWidget* parent)
    : QToolButton(parent) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(true);
  setIconSize(QSize(16, 16));
  setIcon(bild);
  if (!text.isEmpty()) {
    setText(text);
    // HatText tests for this style, so a button made without text keeps Qt's own size hint.
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
}

int TWerkzeugKnopf::Rand() const {
  QStyleOptionToolButton option;
  initStyleOption(&option);
  const int rahmen = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  // With a frame of 2 pixels and a 16 pixel image: 2 * 2 + 16 + 4 = 24.
  return 2 * rahmen + iconSize().width() + BildAbstand;
}

QSize TWerkzeugKnopf::sizeHint() const {
  const QSize qt = QToolButton::sizeHint();
  if (!HatText()) return qt;
  return {Rand() + fontMetrics().size(Qt::TextShowMnemonic, text()).width() + Luft, qt.height()};
}

int TWerkzeugKnopf::MindestBreite() const {
  if (!HatText()) return QToolButton::sizeHint().width();
  return Rand() + fontMetrics().horizontalAdvance(QStringLiteral("…")) + Luft;
}

QString TWerkzeugKnopf::GezeigterText() const {
  if (!HatText()) return {};
  return fontMetrics().elidedText(text(), Qt::ElideRight, width() - Rand() - Luft, Qt::TextShowMnemonic);
}

void TWerkzeugKnopf::paintEvent(QPaintEvent*) {
  QStylePainter maler(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // Only the copy for drawing is shortened; text() stays whole for measuring.
  option.text = GezeigterText();
  maler.drawComplexControl(QStyle::CC_ToolButton, option);
}
