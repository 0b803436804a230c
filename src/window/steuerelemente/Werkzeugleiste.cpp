/*
 * Lays out the direct child widgets in a row, in child order. Ordne first adds up the widths that
 * stay and collects the wishes of the text buttons, then has Teile split the remaining width, and
 * places everything in a second pass. Both passes must pick the text buttons by the same test, as
 * the shares are matched to them by order alone.
 */
#include "Werkzeugleiste.h"

#include <algorithm>
#include <vector>

#include "WerkzeugKnopf.h"

namespace {

constexpr int Anfang = 4;

// Each wish in full if all fit; otherwise one cap for the widest, so that the narrower keep theirs.
std::vector<int> Teile(const std::vector<int>& wunsch, int platz) {
  std::vector<int> reihenfolge(wunsch.size());
  for (std::size_t i = 0; i < reihenfolge.size(); ++i) reihenfolge[i] = static_cast<int>(i);
  std::sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) { return wunsch[a] < wunsch[b]; });
  std::vector<int> breite(wunsch.size());
  int uebrig = platz;
  for (std::size_t k = 0; k < reihenfolge.size(); ++k) {
    const int i = reihenfolge[k];
    const int offen = static_cast<int>(reihenfolge.size() - k);
    // From the narrowest wish up, each gets at most an equal part of what is left. Wishes of 30,
    // 50 and 100 in 150 pixels become 30, 50 and 70.
    breite[i] = std::min(wunsch[i], uebrig / offen);
    uebrig -= breite[i];
  }
  return breite;
}

}  // namespace

TWerkzeugleiste::TWerkzeugleiste(const QString& name, QWidget* parent) : QWidget(parent) { setObjectName(name); }

void TWerkzeugleiste::Ordne() {
  const QList<QWidget*> elemente = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  std::vector<int> wunsch;
  std::vector<int> mindest;
  int fest = 0;
  for (QWidget* element : elemente) {
    const auto* knopf = qobject_cast<TWerkzeugKnopf*>(element);
    if (knopf != nullptr && knopf->HatText()) {
      wunsch.push_back(knopf->sizeHint().width());
      // A text narrower than "…" must not make its button wider than it wants.
      mindest.push_back(std::min(knopf->MindestBreite(), wunsch.back()));
    } else {
      fest += element->width();
    }
  }
  std::vector<int> breite = Teile(wunsch, width() - Anfang - fest);
  // The share can be tiny or negative when the fixed elements take up the bar.
  for (std::size_t i = 0; i < breite.size(); ++i) breite[i] = std::max(breite[i], mindest[i]);

  int x = Anfang;
  std::size_t t = 0;
  for (QWidget* element : elemente) {
    const auto* knopf = qobject_cast<TWerkzeugKnopf*>(element);
    const int w = knopf != nullptr && knopf->HatText() ? breite[t++] : element->width();
    element->setGeometry(x, element->y(), w, element->height());
    x += w;
  }
}
