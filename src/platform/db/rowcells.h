// Appending a text cell to rows held row-major.
#pragma once

#include <QString>
#include <cstddef>
#include <deque>

#include "platform/db/variant.h"

namespace norda::db {

// Most texts of a report's rows repeat the row above (the load's, the order's texts):
// such a cell shares the text above instead of holding a copy of it.
void appendText(std::deque<Variant>& cells, std::size_t columnCount, QUtf8StringView text);

}  // namespace norda::db
