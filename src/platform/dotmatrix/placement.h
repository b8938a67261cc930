// Places texts on a page, cut to it. A text keeps the characters that fall on the
// page's cells (one cell per character, from its column to the last column) and,
// physically, on the line (an expanded text is cut where its wider characters reach
// the line's end). Line breaks and tabs in a text become blanks; other control
// characters become U+FFFD. Every cut and every character the printer lacks adds a
// warning that names the page, row and column.
#pragma once

#include <QStringList>

#include "platform/dotmatrix/printjob.h"

namespace norda::dotmatrix {

void placeText(Page& page, int pageNumber, const PageSetup& setup, PlacedText text, QStringList& warnings);

}  // namespace norda::dotmatrix
