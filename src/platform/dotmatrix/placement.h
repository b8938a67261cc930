// Places texts on a page, cut to it. A text keeps the characters that fit physically on
// the line from its column on: an expanded text is cut where its wider characters reach
// the line's end, and a condensed one may reach past the last cell of the default pitch
// (the text grid, which has only those cells, cuts it there). Characters before the
// first column are dropped one per cell, and the text starts at column 1. Line breaks and tabs in a text become blanks;
// other control characters become U+FFFD. Every cut and every character the printer lacks adds a warning that names the
// page, row and column.
#pragma once

#include <QStringList>

#include "platform/dotmatrix/printjob.h"

namespace norda::dotmatrix {

void placeText(Page& page, int pageNumber, const PageSetup& setup, PlacedText text, QStringList& warnings);

}  // namespace norda::dotmatrix
