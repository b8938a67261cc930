// Element placement within a band or region: pushes by growing elements and anchors.
#include "platform/report/element.h"

#include <algorithm>

namespace norda::report {

void Element::placeBelow(const Element& above) {
  anchor_ = &above;
  anchorGapMm_ = rect_.topMm - above.rect().bottomMm();
}

namespace {

struct Placed {
  const Element* element;
  double designBottomMm;  // where its bottom lies before any growth or push
  double actualBottomMm;
};

// How far the elements that end above designTopMm have pushed their bottoms down.
double pushFrom(const std::vector<Placed>& placed, double designTopMm) {
  constexpr double kToleranceMm = 0.01;
  double push = 0;
  for (const Placed& p : placed)
    if (p.designBottomMm <= designTopMm + kToleranceMm) push = std::max(push, p.actualBottomMm - p.designBottomMm);
  return push;
}

double topOf(const Element& e, const std::vector<Placed>& placed, double shiftMm) {
  if (const Element* anchor = e.anchor()) {
    const auto found = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.element == anchor; });
    if (found != placed.end()) return found->actualBottomMm + e.anchorGapMm();
  }
  return e.rect().topMm + shiftMm + pushFrom(placed, e.rect().topMm + shiftMm);
}

}  // namespace

double layoutElements(const ElementContainer& container, LayoutContext& ctx, double shiftMm, std::vector<Item>& out,
                      TopRange range) {
  std::vector<Element*> visible;
  for (const auto& e : container.elements()) {
    if (e->rect().topMm < range.fromMm || e->rect().topMm >= range.toMm) continue;
    if (e->beforePrint) e->beforePrint();
    if (e->visible()) visible.push_back(e.get());
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](const Element* a, const Element* b) { return a->rect().topMm < b->rect().topMm; });
  std::vector<Placed> placed;
  double bottomMm = 0;
  for (Element* e : visible) {
    const double topMm = topOf(*e, placed, shiftMm);
    const double heightMm = e->layout(ctx, topMm, out);
    placed.push_back({e, e->rect().bottomMm() + shiftMm, topMm + heightMm});
    bottomMm = std::max(bottomMm, topMm + heightMm);
    if (e->afterPrint) e->afterPrint();
  }
  return bottomMm;
}

}  // namespace norda::report
