// A region: an element that holds other elements and grows with them, pushing down
// what lies below it. Its elements keep the band coordinates they were designed with
// and move with the region, by as much as the region lies below its design position
// (moved by an event, or pushed); hiding the region hides them all.
#pragma once

#include "platform/report/element.h"

namespace norda::report {

class Region : public Element, public ElementContainer {
 public:
  explicit Region(RectMm rect) : Element(rect), designTopMm_(rect.topMm) {}
  double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) override;

 private:
  double designTopMm_;  // the top its elements' coordinates were designed with
};

}  // namespace norda::report
