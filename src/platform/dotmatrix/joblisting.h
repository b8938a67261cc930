// The listing of a job: every text the printer gets, one line each, tab-separated, under
// a header line, so that a job can be searched and compared whole. The text grid shows
// a page at its default pitch and cannot hold a condensed run; the listing holds each
// text whole, as placed (not transliterated), with where and how it prints:
//   página  linha  coluna  cpp  atributos  cor  texto
// Row and column are counted from 1, columns in the job's default pitch (the ESC/P
// position); cpp is the characters per inch of the text's pitch before expansion (10,
// 12, 15, 17 for condensed pica, 20 for condensed elite); atributos lists negrito,
// italico, sublinhado, expandido and condensado, comma-separated; cor is #rrggbb, empty
// for the default black. Texts come in printing order (rows top to bottom, within a row
// as placed), in UTF-8.
#pragma once

#include <QByteArray>

#include "platform/dotmatrix/printjob.h"

namespace norda::dotmatrix {

QByteArray listingHeader();
QByteArray listingPage(const Page& page, int pageNumber, const PageSetup& setup);

}  // namespace norda::dotmatrix
