// Writes a generated report to a PDF file: one PDF page per page, of the report's
// paper size, fonts embedded and text kept as text (searchable, bold and italic as
// their own faces). A document without pages gives one blank page.
#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <QString>

class QIODevice;

#include "platform/report/displaylist.h"

namespace norda::report {

// Writes the file whole or not at all (files::OutputFile); throws files::FileError
// naming it when it cannot be written.
void writePdf(const Document& doc, const QString& path);
// False when the PDF writer fails; the device's own errors are its owner's to check.
bool writePdf(const Document& doc, QIODevice& device);

// A PDF written page by page as the pages are made: each page goes to the device when
// it is added and is not kept, so a job of any length takes the memory of one page
// (and of the fonts' glyphs). The device must outlive the stream.
class PdfPageStream {
 public:
  // paper: a document with the report's paper size (its pages are not read).
  PdfPageStream(QIODevice& device, const Document& paper);
  PdfPageStream(const PdfPageStream&) = delete;
  PdfPageStream& operator=(const PdfPageStream&) = delete;

  // doc: the page's fonts. False when the PDF writer fails.
  bool add(const Document& doc, const Page& page);
  // Completes the file; false when the PDF writer fails.
  bool finish();

 private:
  QPdfWriter writer_;
  QPainter painter_;
  double pixelsPerMm_;
  int pages_ = 0;
};

}  // namespace norda::report
