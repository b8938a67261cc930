// Prints a generated report on a printer set up by the caller (usually through the
// platform's print dialog): the paper size becomes the report's, positions are taken
// from the paper's corner, and the printer's page range and copies apply.
#pragma once

#include "platform/report/displaylist.h"

class QPrinter;

namespace norda::report {

// False when the printer cannot be opened.
bool printDocument(const Document& doc, QPrinter& printer);

}  // namespace norda::report
