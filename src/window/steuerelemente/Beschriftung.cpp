#include "Beschriftung.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

int Pixelgroesse(const QFont& schrift) {
  return schrift.pixelSize() > 0 ? schrift.pixelSize() : QFontInfo(schrift).pixelSize();
}

QFont MitPixeln(QFont schrift, int pixel) {
  schrift.setPixelSize(pixel);
  return schrift;
}

}  // namespace

bool TBeschriftung::Passt(const QFont& schrift, const QString& text, int breite) const {
  return QFontMetrics(schrift, this).horizontalAdvance(text) <= breite;
}

TBeschriftung::TBeschriftung(const QString& name, const QString& text, QWidget* parent, TArt art)
    : QLabel(text, parent), Darstellungsart(art) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  // Labels inherit the window's button background role and would draw in the button-text colour.
  setForegroundRole(QPalette::WindowText);
}

void TBeschriftung::SetzeArt(TArt art) {
  Darstellungsart = art;
  update();
}

TBeschriftung::TDarstellung TBeschriftung::Darstellung() const {
  const int breite = contentsRect().width();
  if (Passt(font(), text(), breite)) return {text(), font()};
  if (Darstellungsart == TArt::Figur) return Figur(breite);
  return {QFontMetrics(font(), this).elidedText(text(), Qt::ElideRight, breite), font()};
}

TBeschriftung::TDarstellung TBeschriftung::Figur(int breite) const {
  for (int pixel = Pixelgroesse(font()) - 1; pixel >= MindestPixel; --pixel) {
    const QFont kleiner = MitPixeln(font(), pixel);
    if (Passt(kleiner, text(), breite)) return {text(), kleiner};
  }
  // Still too wide: the figure up to its last digit stays whole, what follows gives way; below
  // the minimum the font shrinks only as far as the whole figure needs.
  const qsizetype letzteZiffer = [this] {
    for (qsizetype i = text().size() - 1; i >= 0; --i) {
      if (text().at(i).isDigit()) return i;
    }
    return qsizetype{-1};
  }();
  const QString kopf = text().left(letzteZiffer + 1);
  const QString rest = text().mid(letzteZiffer + 1);
  const QString auslassung = rest.isEmpty() ? QString() : QStringLiteral("…");
  QFont schrift = MitPixeln(font(), MindestPixel);
  for (int pixel = MindestPixel - 1; pixel >= 1 && !Passt(schrift, kopf + auslassung, breite); --pixel) {
    schrift = MitPixeln(font(), pixel);
  }
  const QFontMetrics metrik(schrift, this);
  QString gezeigt = kopf + metrik.elidedText(rest, Qt::ElideRight, breite - metrik.horizontalAdvance(kopf));
  if (!Passt(schrift, gezeigt, breite)) gezeigt = kopf + auslassung;
  return {gezeigt, schrift};
}

void TBeschriftung::paintEvent(QPaintEvent*) {
  const TDarstellung darstellung = Darstellung();
  QPainter maler(this);
  maler.setFont(darstellung.Schrift);
  // A text runs in the direction of its first letters, as in any label; a figure always left to right.
  const bool rechtsNachLinks = Darstellungsart == TArt::Text && text().isRightToLeft();
  const int ausrichtung =
      static_cast<int>(QStyle::visualAlignment(rechtsNachLinks ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
      (rechtsNachLinks ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
  if (darstellung.Schrift == font()) {
    style()->drawItemText(&maler, contentsRect(), ausrichtung, palette(), isEnabled(), darstellung.Text,
                          foregroundRole());
    return;
  }
  // A figure in a smaller font stands on the baseline the label's own font gives the row, so it
  // keeps to its row. The painter places a line box (ascent over descent) at the top, bottom or
  // centre; the smaller text moves by the difference of the two baselines so placed.
  const QFontMetricsF eigene(font(), this), kleinere(darstellung.Schrift, this);
  const auto grundlinie = [ausrichtung](const QFontMetricsF& m) {
    if (ausrichtung & Qt::AlignTop) return m.ascent();
    if (ausrichtung & Qt::AlignBottom) return -m.descent();
    return (m.ascent() - m.descent()) / 2;
  };
  maler.setPen(palette().color(foregroundRole()));
  maler.drawText(QRectF(contentsRect()).translated(0, grundlinie(eigene) - grundlinie(kleinere)), ausrichtung,
                 darstellung.Text);
}

bool TBeschriftung::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Only a shortened text has more to show.
    const auto* hilfe = static_cast<QHelpEvent*>(event);
    if (Darstellung().Text != text()) {
      QToolTip::showText(hilfe->globalPos(), text(), this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QLabel::event(event);
}
