// Printing to a print dialog's choice.
#include "platform/report/printchoice.h"

#include <QPrinter>
#include <algorithm>

#include "platform/dotmatrix/destination.h"
#include "platform/dotmatrix/printerror.h"
#include "platform/report/pdfexport.h"
#include "platform/report/printerexport.h"

namespace norda::report {

namespace {

// The pages of `doc` in the printer's page range.
Document inRange(const Document& doc, const QPrinter& printer) {
  if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0) return doc;
  Document range = doc;
  const auto count = static_cast<int>(doc.pages.size());
  const int first = std::min(printer.fromPage(), count + 1);
  const int last = std::clamp(printer.toPage(), first - 1, count);
  range.pages.assign(doc.pages.begin() + (first - 1), doc.pages.begin() + last);
  return range;
}

}  // namespace

bool PrintChoice::toFile() const {
  return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

QString PrintChoice::fileName() const { return toFile() ? printer_.outputFileName() : QString(); }

QString PrintChoice::print(const Document& doc, std::size_t part, bool pageRange) {
  using dotmatrix::Delivery;
  using dotmatrix::Destination;
  const Document pages = pageRange ? inRange(doc, printer_) : doc;
  if (!toFile()) {
    const QPrinter::PrintRange range = printer_.printRange();
    printer_.setPrintRange(QPrinter::AllPages);  // `pages` holds the range already
    const bool printed = pages.pages.empty() || printDocument(pages, printer_);
    printer_.setPrintRange(range);
    if (!printed)
      throw dotmatrix::PrintError(
          QStringLiteral("Não foi possível imprimir na impressora \"%1\".").arg(printer_.printerName()));
    return describe(Delivery{Destination::Kind::Queue, printer_.printerName(), static_cast<int>(pages.pages.size())});
  }
  if (parts_.size() <= part) parts_.resize(part + 1);
  parts_[part] = pages;
  Document whole;
  for (const Document& written : parts_) {
    if (written.pages.empty()) continue;
    if (whole.pages.empty())
      whole = written;  // with its paper size
    else
      appendPages(whole, written);
  }
  if (whole.pages.empty()) return {};  // nothing printed yet: the file is left alone
  writePdf(whole, fileName());
  return describe(Delivery{Destination::Kind::PdfFile, fileName(), static_cast<int>(whole.pages.size())});
}

}  // namespace norda::report
