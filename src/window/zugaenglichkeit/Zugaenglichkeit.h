#pragma once
// Which accessible interface each of the window's own controls gets. Screen readers then hear the
// lists with their items, an entry's number when the program changes it, the figures with their
// row and column, the slider by its mark, and not the picture, the separators or the up-down
// arrows.

class QAccessibleInterface;
class QObject;
class QString;

class TZugaenglichkeit {
public:
  // Installs the factory once for the process. The window calls it before it makes its first
  // control, so that no control is asked for its interface before.
  static void Einrichten();

private:
  static QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt);
};
