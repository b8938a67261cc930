// The order a printer takes a page's texts in: rows top to bottom (the paper only moves
// forward), and within a row the order they were placed in, so that a later text
// prints over an earlier one as the layout meant. The ESC/P bytes and the listing of a
// job both follow it.
#pragma once

#include <vector>

#include "platform/dotmatrix/printjob.h"

namespace norda::dotmatrix {

// Pointers into page.texts, valid while the page is unchanged.
std::vector<const PlacedText*> printOrder(const Page& page);

}  // namespace norda::dotmatrix
