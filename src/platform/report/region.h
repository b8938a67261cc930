// A region: an element that holds other elements and grows with them, pushing down
// what lies below it. Its elements keep band coordinates (as designed) and move with
// the region when it moves; hiding the region hides them all.
#pragma once

#include "platform/report/element.h"

namespace norda::report {

class Region : public Element, public ElementContainer {
 public:
  using Element::Element;
  double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) override;
};

}  // namespace norda::report
