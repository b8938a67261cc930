// Writes a generated report to a PDF file: one PDF page per page, of the report's
// paper size, fonts embedded and text kept as text (searchable, bold and italic as
// their own faces). A document without pages gives one blank page.
#pragma once

#include <QString>

class QIODevice;

#include "platform/report/displaylist.h"

namespace norda::report {

// False when the file cannot be written.
bool writePdf(const Document& doc, const QString& path);
bool writePdf(const Document& doc, QIODevice& device);

}  // namespace norda::report
