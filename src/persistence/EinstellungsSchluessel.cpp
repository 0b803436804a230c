#include "EinstellungsSchluessel.h"

std::string SteuerName(const TEinstellungsSchluessel& schluessel, std::string_view spalte) {
  std::string name = std::string(schluessel.Teil) + std::string(spalte);
  if (schluessel.Nummer != 0) name += std::to_string(schluessel.Nummer);
  return name;
}
