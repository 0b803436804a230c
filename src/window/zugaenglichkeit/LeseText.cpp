/*
 * Answers text queries from the line that Inhalt returns, and reports either all of it or nothing
 * as selected.
 */
#include "LeseText.h"

QString TLeseText::text(int anfang, int ende) const {
  const QString inhalt = Inhalt();
  // A negative end means the end of the line: "Keine" from 2 to -1 gives "ine".
  if (ende < 0 || ende > inhalt.size()) ende = static_cast<int>(inhalt.size());
  return anfang >= 0 && anfang < ende ? inhalt.mid(anfang, ende - anfang) : QString();
}

void TLeseText::selection(int, int* anfang, int* ende) const {
  *anfang = 0;
  *ende = selectionCount() > 0 ? characterCount() : 0;
}

QString TLeseText::attributes(int, int* anfang, int* ende) const {
  // No attributes: the whole text is one run.
  *anfang = 0;
  *ende = characterCount();
  return {};
}
