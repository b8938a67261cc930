// Where a finished dot-matrix job goes: printer bytes (ESC/P) to a file or device, the
// text grid or the listing of its texts to a file, a PDF of the pages to a file, a
// printer queue as a raw job, or the preview window. Files are written under a
// temporary name and renamed when complete, so a failed run leaves no half-written
// file. A queue that is missing or stopped is an error that names it; the job is then
// kept in a file the error names.
#pragma once

#include <QString>

#include "platform/dotmatrix/printjob.h"

class QPrinter;

namespace norda::ui {
class Dialogs;
}

namespace norda::dotmatrix {

struct Destination {
  enum class Kind { Queue, EscpFile, TextFile, ListFile, PdfFile, Preview };

  Kind kind = Kind::Queue;
  QString target;         // the file's path, or the queue's name (empty: the system's default queue)
  QString keepDirectory;  // where a job the queue refused is kept; empty: the temporary folder
  int fromPage = 0;       // the pages printed, counted from 1; 0: from the first
  int toPage = 0;         // 0: to the last
  int copies = 1;         // asked of the queue; a file holds one copy

  bool printsPage(int pageNumber) const { return pageNumber >= fromPage && (toPage == 0 || pageNumber <= toPage); }

  static Destination queue(const QString& name = {}) { return {Kind::Queue, name, {}}; }
  static Destination escpFile(const QString& path) { return {Kind::EscpFile, path, {}}; }
  static Destination textFile(const QString& path) { return {Kind::TextFile, path, {}}; }
  static Destination listFile(const QString& path) { return {Kind::ListFile, path, {}}; }
  static Destination pdfFile(const QString& path) { return {Kind::PdfFile, path, {}}; }
  static Destination preview() { return {Kind::Preview, {}, {}}; }
};

// What the user chose in a print dialog: a printer is its queue, a PDF file that file;
// the page range and the copies come along.
Destination chosenIn(const QPrinter& printer);

// Where a completed job went and how many of its pages.
struct Delivery {
  Destination::Kind kind = Destination::Kind::Preview;
  QString target;  // the queue that took it (the default one by name) or the file written
  int pages = 0;
};

// "3 páginas enviadas à fila de impressão "matricial"." or "... gravadas em "/tmp/x.pdf".";
// empty for the preview, which the user saw.
QString describe(const Delivery& delivery);

// Sends a finished job to a destination; the preview is shown modally through the
// dialogs seam. Returns the warnings the destination adds (the text grid's cuts).
// Throws PrintError when the destination cannot take the job.
QStringList deliver(const PrintJob& job, const Destination& destination, ui::Dialogs& dialogs);

}  // namespace norda::dotmatrix
