// PDF output through Qt's PDF writer.
#include "platform/report/pdfexport.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/report/pagepainter.h"
#include "platform/report/paperlayout.h"

namespace norda::report {

namespace {

bool paintPdf(const Document& doc, QPdfWriter& writer) {
  writer.setPageLayout(paperLayout(doc));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const double pixelsPerMm = writer.resolution() / kMmPerInch;
  for (size_t i = 0; i < doc.pages.size(); ++i) {
    if (i > 0) writer.newPage();
    paintPage(painter, doc, doc.pages[i], QPointF(0, 0), pixelsPerMm);
  }
  return painter.end();
}

}  // namespace

bool writePdf(const Document& doc, const QString& path) {
  QPdfWriter writer(path);
  return paintPdf(doc, writer);
}

bool writePdf(const Document& doc, QIODevice& device) {
  QPdfWriter writer(&device);
  return paintPdf(doc, writer);
}

}  // namespace norda::report
