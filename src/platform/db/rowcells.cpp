/*
 * Appends one text cell to a row-major deque of cells. When the cell one row above is text equal
 * to the new text, it pushes a copy of that cell instead of building a new string.
 */
#include "platform/db/rowcells.h"

namespace norda::db {

void appendText(std::deque<Variant>& cells, std::size_t columnCount, QUtf8StringView text) {
  // The cell above sits columnCount places back. With 3 columns and 7 cells already in the deque,
  // that is index 4. On the first row no cell lies above.
  const Variant* above = cells.size() >= columnCount ? &cells[cells.size() - columnCount] : nullptr;
  if (above && above->isText() && QAnyStringView::equal(above->toText(), text))
    cells.push_back(*above);
  else
    cells.push_back(Variant::fromString(text.toString(), VariantKind::AnsiString));
}

}  // namespace norda::db
