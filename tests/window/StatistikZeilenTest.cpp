// The statistics panel's rows against the tables below the window: the language load finds each
// head's and row's caption under a key of its own, and the panel writes the comparison's rows
// into the rows of the same names.

#include <gtest/gtest.h>

#include <set>

#include "i18n/TextTabellen.h"
#include "window/darstellung/StatistikZeilen.h"

namespace {

TEST(StatistikZeilen, JedeUeberschriftHatIhrenEigenenSprachschluessel) {
  std::vector<std::string_view> namen;
  for (const TStatistikKopf& kopf : StatistikKoepfe) namen.push_back(kopf.Name);
  for (const TStatistikZeile& zeile : StatistikZeilen) namen.push_back(zeile.Name);
  std::set<int> schluessel;
  for (const std::string_view name : namen) {
    const int k = StatistikSchluessel(name);
    EXPECT_GE(k, 1) << name;
    EXPECT_TRUE(schluessel.insert(k).second) << name << " shares key " << k;
  }
  EXPECT_EQ(schluessel.size(), StatistikNamen.size());
}

TEST(StatistikZeilen, DieVergleichszeilenZuerstInDerOrdnungDesVergleichs) {
  static_assert(VergleichsNamen.size() == TVergleich::Zeilen);
  for (std::size_t z = 0; z < VergleichsNamen.size(); ++z) EXPECT_EQ(StatistikZeilen[z].Name, VergleichsNamen[z]) << z;
}

}  // namespace
