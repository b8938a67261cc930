// Where a finished dot-matrix job goes: printer bytes (ESC/P) to a file or device, the
// text grid to a file, a PDF of the pages to a file, a printer queue as a raw job, or
// the preview window. Files are written under a temporary name and renamed when
// complete, so a failed run leaves no half-written file. A queue that is missing or
// stopped is an error that names it; the job is then kept in a file the error names.
#pragma once

#include <QString>

#include "platform/dotmatrix/printjob.h"

namespace norda::ui {
class Dialogs;
}

namespace norda::dotmatrix {

struct Destination {
  enum class Kind { Queue, EscpFile, TextFile, PdfFile, Preview };

  Kind kind = Kind::Queue;
  QString target;         // the file's path, or the queue's name (empty: the system's default queue)
  QString keepDirectory;  // where a job the queue refused is kept; empty: the temporary folder

  static Destination queue(const QString& name = {}) { return {Kind::Queue, name, {}}; }
  static Destination escpFile(const QString& path) { return {Kind::EscpFile, path, {}}; }
  static Destination textFile(const QString& path) { return {Kind::TextFile, path, {}}; }
  static Destination pdfFile(const QString& path) { return {Kind::PdfFile, path, {}}; }
  static Destination preview() { return {Kind::Preview, {}, {}}; }
};

// Sends a finished job to a destination; the preview is shown modally through the
// dialogs seam. Returns the warnings the destination adds (the text grid's cuts).
// Throws PrintError when the destination cannot take the job.
QStringList deliver(const PrintJob& job, const Destination& destination, ui::Dialogs& dialogs);

}  // namespace norda::dotmatrix
