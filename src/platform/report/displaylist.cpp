// Offsets and extents of display-list items.
#include "platform/report/displaylist.h"

#include <algorithm>

namespace norda::report {

namespace {

void moveBox(RectMm& box, double dxMm, double dyMm) {
  box.leftMm += dxMm;
  box.topMm += dyMm;
}

}  // namespace

void translate(Item& item, double dxMm, double dyMm) {
  std::visit(
      [&](auto& it) {
        if constexpr (std::is_same_v<std::decay_t<decltype(it)>, LineItem>) {
          it.x1Mm += dxMm;
          it.x2Mm += dxMm;
          it.y1Mm += dyMm;
          it.y2Mm += dyMm;
        } else {
          moveBox(it.box, dxMm, dyMm);
        }
      },
      item);
}

double itemBottomMm(const Item& item) {
  return std::visit(
      [](const auto& it) {
        if constexpr (std::is_same_v<std::decay_t<decltype(it)>, LineItem>)
          return std::max(it.y1Mm, it.y2Mm);
        else
          return it.box.bottomMm();
      },
      item);
}

double itemTopMm(const Item& item) {
  return std::visit(
      [](const auto& it) {
        if constexpr (std::is_same_v<std::decay_t<decltype(it)>, LineItem>)
          return std::min(it.y1Mm, it.y2Mm);
        else
          return it.box.topMm;
      },
      item);
}

}  // namespace norda::report
