#pragma once
// A drop-down list that allows only a choice among its items. It reports the pointer entering and
// leaving and the focus coming and going, knows whether its item list is dropped open, and turns
// with the mouse wheel only while it has the focus. Screen readers hear its accessible name, with
// the current item as its value, and a new item as soon as it is chosen. An item text wider than the list is shown
// shortened with "…" at its end.

#include <QComboBox>

class TAuswahlListe : public QComboBox {
  Q_OBJECT
public:
  explicit TAuswahlListe(QWidget* parent = nullptr);

  bool IstAufgeklappt() const { return Aufgeklappt; }
  // An index that names no item leaves the list without a selection.
  void SetzeAuswahl(int index);
  void showPopup() override;
  void hidePopup() override;
  // The selected item's text as drawn.
  QString GezeigterText() const;

signals:
  void ZeigerBetritt();
  void ZeigerVerlaesst();
  void FokusErhalten();
  void FokusVerloren();

protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void MeldeEintrag();
  bool Aufgeklappt = false;
  QWidget* Klappliste = nullptr;  // the popup's window, watched for hiding
};
