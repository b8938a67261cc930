// Writes a generated report to a PDF file: one PDF page per page, of the report's
// paper size, fonts embedded and text kept as text (searchable, bold and italic as
// their own faces). A document without pages gives one blank page.
#pragma once

#include <QString>

class QIODevice;

#include "platform/report/displaylist.h"

namespace norda::report {

// Writes the file whole or not at all (files::OutputFile); throws files::FileError
// naming it when it cannot be written.
void writePdf(const Document& doc, const QString& path);
// False when the PDF writer fails; the device's own errors are its owner's to check.
bool writePdf(const Document& doc, QIODevice& device);

}  // namespace norda::report
