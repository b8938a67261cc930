// Region layout: its elements, moved by as much as the region was moved.
#include "platform/report/region.h"

#include <algorithm>

namespace norda::report {

double Region::layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) {
  const double bottomMm = layoutElements(*this, ctx, topMm - designTopMm_, out);
  return std::max(rect().heightMm, bottomMm - topMm);
}

}  // namespace norda::report
