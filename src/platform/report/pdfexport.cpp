// PDF output through Qt's PDF writer.
#include "platform/report/pdfexport.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/files/outputfile.h"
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

void writePdf(const Document& doc, const QString& path) {
  files::OutputFile file(path);
  if (!writePdf(doc, file.device())) throw files::FileError(path, QStringLiteral("o gerador de PDF falhou"));
  file.commit();
}

bool writePdf(const Document& doc, QIODevice& device) {
  QPdfWriter writer(&device);
  return paintPdf(doc, writer);
}

}  // namespace norda::report
