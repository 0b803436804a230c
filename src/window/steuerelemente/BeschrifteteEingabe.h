#pragma once
// A single-line edit with a caption label 3 pixels above it. It reports a key before processing
// it and a context-menu request that a handler can mark as handled, and can limit what the user
// types without limiting text set from code.

#include <QLineEdit>

class QLabel;

class TBeschrifteteEingabe : public QLineEdit {
  Q_OBJECT
public:
  TBeschrifteteEingabe(const QString& name, const QString& beschriftung, QWidget* parent);

  QLabel* Beschriftung() const { return BeschriftungsLabel; }
  // Sets the text only when it differs: QLineEdit::setText would move the caret to the end even
  // for the same text.
  void SetzeText(const QString& text);
  // Places the edit and above it its caption label (13 pixels high, 3 pixels gap), which may be
  // wider than the edit; a longer caption is shortened with "…".
  void Platziere(int x, int y, int breite, int hoehe, int beschriftungsBreite);
  // At most this many characters can be typed or pasted; setText is not limited.
  void BegrenzeEingabe(int zeichen);
  // The text as the user's last edit left it, so that a change the program makes after it can be
  // told apart; null when the user has not edited since Vergiss.
  const QString& Getippt() const { return GetipptText; }
  void VergissGetippt() { GetipptText = QString(); }

signals:
  void TasteGedrueckt(int taste, Qt::KeyboardModifiers modifikatoren);
  void KontextmenueAngefordert(bool& erledigt);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  QLabel* BeschriftungsLabel;
  QString GetipptText;
};
