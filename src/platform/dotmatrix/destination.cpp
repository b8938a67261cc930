// Delivering a whole job, and the destination a print dialog chose.
#include "platform/dotmatrix/destination.h"

#include <QPrinter>

#include "platform/dotmatrix/joboutput.h"

namespace norda::dotmatrix {

Destination chosenIn(const QPrinter& printer) {
  Destination chosen = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
                           ? Destination::pdfFile(printer.outputFileName())
                           : Destination::queue(printer.printerName());
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    chosen.fromPage = printer.fromPage();
    chosen.toPage = printer.toPage();
  }
  chosen.copies = std::max(1, printer.copyCount());
  return chosen;
}

QString describe(const Delivery& delivery) {
  const bool one = delivery.pages == 1;
  const QString pages = one ? QStringLiteral("1 página") : QStringLiteral("%1 páginas").arg(delivery.pages);
  switch (delivery.kind) {
    case Destination::Kind::Queue:
      return QStringLiteral("%1 %2 à fila de impressão \"%3\".")
          .arg(pages, one ? QStringLiteral("enviada") : QStringLiteral("enviadas"), delivery.target);
    case Destination::Kind::EscpFile:
    case Destination::Kind::TextFile:
    case Destination::Kind::ListFile:
    case Destination::Kind::PdfFile:
      return QStringLiteral("%1 %2 em \"%3\".")
          .arg(pages, one ? QStringLiteral("gravada") : QStringLiteral("gravadas"), delivery.target);
    case Destination::Kind::Preview:
      break;
  }
  return {};
}

QStringList deliver(const PrintJob& job, const Destination& destination, ui::Dialogs& dialogs) {
  const std::unique_ptr<JobOutput> output = openOutput(destination, job.setup, dialogs);
  QStringList warnings;
  int pageNumber = 0;
  for (const Page& page : job.pages)
    if (destination.printsPage(++pageNumber)) output->addPage(page, pageNumber, warnings);
  output->finish(job.warnings + warnings);
  return warnings;
}

}  // namespace norda::dotmatrix
