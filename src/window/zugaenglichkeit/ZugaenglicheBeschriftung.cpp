/*
 * Joins a label's reference and text into the name that is spoken, and marks a label without text
 * as invisible, asking the label anew each time.
 */
#include "ZugaenglicheBeschriftung.h"

#include "window/steuerelemente/Beschriftung.h"

TZugaenglicheBeschriftung::TZugaenglicheBeschriftung(TBeschriftung* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

TBeschriftung* TZugaenglicheBeschriftung::Label() const { return static_cast<TBeschriftung*>(widget()); }

QString TZugaenglicheBeschriftung::text(QAccessible::Text art) const {
  if (art != QAccessible::Name) return QAccessibleWidget::text(art);
  const QString& bezug = Label()->Bezug();
  const QString text = Label()->text();
  // With no text the name stays empty, instead of a reference followed by a bare colon.
  if (bezug.isEmpty() || text.isEmpty()) return text;
  return bezug + QStringLiteral(": ") + text;
}

QAccessible::State TZugaenglicheBeschriftung::state() const {
  QAccessible::State zustand = QAccessibleWidget::state();
  if (Label()->text().isEmpty()) zustand.invisible = true;
  return zustand;
}
