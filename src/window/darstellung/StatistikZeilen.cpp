/*
 * A linear search turns a name's position in StatistikNamen into its key.
 */
#include "StatistikZeilen.h"

#include <algorithm>

int StatistikSchluessel(std::string_view name) {
  const auto eintrag = std::find(StatistikNamen.begin(), StatistikNamen.end(), name);
  return eintrag == StatistikNamen.end() ? 0 : static_cast<int>(eintrag - StatistikNamen.begin()) + 1;
}
