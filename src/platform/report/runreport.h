// Running a report: its definition and pipelines are turned into pages in one pass,
// running the events of the report, its bands and elements as each one prints. The
// pages are a display list in millimetres that the renderers draw. A run either keeps
// its pages in a document (for a preview) or hands each one on as it is finished and
// keeps none (for a batch output, whose memory then does not grow with the pages).
#pragma once

#include <functional>

#include "platform/db/datetime.h"
#include "platform/report/displaylist.h"
#include "platform/report/report.h"

namespace norda::report {

// Generates the pages of `report`; printedAt is the date and time its system data
// print. A report whose pipeline has no rows gives a document without pages.
Document runReport(Report& report, db::DateTime printedAt = db::now());

// Called as each page is finished, when the document holds it (last) and its fonts.
// An exception it throws ends the run and passes through.
using PageLaidOut = std::function<void()>;

// The same run into `doc`, which it replaces, a page at a time, so that a caller can
// show or count the pages while the later ones are laid out.
void layOutReport(Report& report, Document& doc, const PageLaidOut& pageLaidOut, db::DateTime printedAt = db::now());

// Called with each page as it is finished; `fonts` holds the paper size and every font
// the page uses, and no pages. An exception it throws ends the run and passes through.
using PageFinished = std::function<void(const Document& fonts, Page page)>;

// The same run handing each page to `pageFinished` and forgetting it.
void streamReport(Report& report, const PageFinished& pageFinished, db::DateTime printedAt = db::now());

}  // namespace norda::report
