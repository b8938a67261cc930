// The text grid of a page, the form the golden tests compare: as many lines as the page
// has, each text written at its row and column one character per cell in the order
// placed (a later text overwrites the cells it covers), trailing blanks trimmed, the
// texts as placed (not transliterated), in UTF-8; the page is followed by a line that
// holds only a form feed. The grid is the page's picture at the default pitch: a
// condensed text that fits on paper may still have more characters than cells left, so
// the grid cuts it at the last cell and adds a warning (the job's listing holds it whole).
#pragma once

#include <QByteArray>
#include <QStringList>

#include "platform/dotmatrix/printjob.h"

namespace norda::dotmatrix {

QByteArray textGridPage(const Page& page, int pageNumber, const PageSetup& setup, QStringList& warnings);

}  // namespace norda::dotmatrix
