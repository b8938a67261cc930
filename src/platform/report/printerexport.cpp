// Printer output through Qt print support.
#include "platform/report/printerexport.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "platform/report/pagepainter.h"
#include "platform/report/paperlayout.h"

namespace norda::report {

bool printDocument(const Document& doc, QPrinter& printer) {
  printer.setFullPage(true);
  printer.setPageLayout(paperLayout(doc));
  int first = 1;
  int last = static_cast<int>(doc.pages.size());
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage());
    last = std::min(last, printer.toPage());
  }
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double pixelsPerMm = printer.resolution() / kMmPerInch;
  for (int number = first; number <= last; ++number) {
    if (number > first) printer.newPage();
    paintPage(painter, doc, doc.pages[static_cast<size_t>(number - 1)], QPointF(0, 0), pixelsPerMm);
  }
  return painter.end();
}

}  // namespace norda::report
