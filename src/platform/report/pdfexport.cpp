// PDF output through Qt's PDF writer.
#include "platform/report/pdfexport.h"

#include "platform/files/outputfile.h"
#include "platform/report/pagepainter.h"
#include "platform/report/paperlayout.h"

namespace norda::report {

PdfPageStream::PdfPageStream(QIODevice& device, const Document& paper) : writer_(&device) {
  writer_.setPageLayout(paperLayout(paper));
  pixelsPerMm_ = writer_.resolution() / kMmPerInch;
}

bool PdfPageStream::add(const Document& doc, const Page& page) {
  if (pages_ == 0 ? !painter_.begin(&writer_) : !writer_.newPage()) return false;
  ++pages_;
  paintPage(painter_, doc, page, QPointF(0, 0), pixelsPerMm_);
  return true;
}

bool PdfPageStream::finish() {
  if (pages_ == 0 && !painter_.begin(&writer_)) return false;
  return painter_.end();
}

void writePdf(const Document& doc, const QString& path) {
  files::OutputFile file(path);
  if (!writePdf(doc, file.device())) throw files::FileError(path, QStringLiteral("o gerador de PDF falhou"));
  file.commit();
}

bool writePdf(const Document& doc, QIODevice& device) {
  PdfPageStream pdf(device, doc);
  for (const Page& page : doc.pages)
    if (!pdf.add(doc, page)) return false;
  return pdf.finish();
}

}  // namespace norda::report
