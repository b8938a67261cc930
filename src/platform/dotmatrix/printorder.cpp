// The printing order of a page's texts.
#include "platform/dotmatrix/printorder.h"

#include <algorithm>

namespace norda::dotmatrix {

std::vector<const PlacedText*> printOrder(const Page& page) {
  std::vector<const PlacedText*> order;
  order.reserve(page.texts.size());
  for (const PlacedText& text : page.texts) order.push_back(&text);
  // Sorting on row alone, stably, keeps the placement order within a row: texts placed on rows 3,
  // 1, 3 come out as the row-1 text, then both row-3 texts as placed.
  std::stable_sort(order.begin(), order.end(),
                   [](const PlacedText* a, const PlacedText* b) { return a->row < b->row; });
  return order;
}

}  // namespace norda::dotmatrix
