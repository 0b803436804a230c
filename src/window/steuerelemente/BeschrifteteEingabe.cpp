/*
 * Joins a line edit with a caption label and passes keys and menu requests to handlers before the
 * edit acts on them. User edits are also remembered separately, so they can be told from text set
 * by code.
 */
#include "BeschrifteteEingabe.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QValidator>

#include "Beschriftung.h"

namespace {

// QLineEdit::setMaxLength would also cut text set from code; a validator only sees user input.
class TLaengenGrenze : public QValidator {
public:
  TLaengenGrenze(int zeichen, QObject* parent) : QValidator(parent), Zeichen(zeichen) {}
  // Invalid makes the edit refuse the input: with a limit of 5, a sixth typed character is not
  // taken.
  State validate(QString& text, int&) const override { return text.size() <= Zeichen ? Acceptable : Invalid; }

private:
  int Zeichen;
};

}  // namespace

// The label is a child of the parent, not of the edit, so it can lie outside the edit's rectangle.
TBeschrifteteEingabe::TBeschrifteteEingabe(const QString& name, const QString& beschriftung, QWidget* parent)
    : QLineEdit(parent),
      BeschriftungsLabel(new TBeschriftung(name + QStringLiteral("_Beschriftung"), beschriftung, parent)) {
  setObjectName(name);
  setAccessibleName(beschriftung);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { GetipptText = text; });
}

void TBeschrifteteEingabe::Platziere(int x, int y, int breite, int hoehe, int beschriftungsBreite) {
  setGeometry(x, y, breite, hoehe);
  constexpr int LabelHoehe = 13, Abstand = 3;
  // An edit at y = 40 gets its label at 40 - 3 - 13 = 24.
  BeschriftungsLabel->setGeometry(x, y - Abstand - LabelHoehe, beschriftungsBreite, LabelHoehe);
}

void TBeschrifteteEingabe::SetzeText(const QString& text) {
  if (text != this->text()) setText(text);
}

void TBeschrifteteEingabe::BegrenzeEingabe(int zeichen) { setValidator(new TLaengenGrenze(zeichen, this)); }

void TBeschrifteteEingabe::keyPressEvent(QKeyEvent* event) {
  emit TasteGedrueckt(event->key(), event->modifiers());
  QLineEdit::keyPressEvent(event);
}

void TBeschrifteteEingabe::contextMenuEvent(QContextMenuEvent* event) {
  bool erledigt = false;
  emit KontextmenueAngefordert(erledigt);
  if (erledigt) {
    event->accept();
    return;
  }
  QLineEdit::contextMenuEvent(event);
}
