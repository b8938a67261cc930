// Encodes a job's pages as ESC/P bytes for Epson-compatible 9- and 24-pin printers in
// text mode. The job starts with a reset, the line spacing (1/6 or 1/8 inch) and the
// form length in lines, so continuous forms never drift. Each page moves down row by
// row with line feeds; each text is placed by absolute horizontal position (1/60 inch)
// with its pitch set in full and its attributes turned on before it and off after it;
// the page ends with one form feed. Characters the printer lacks print as "?".
#pragma once

#include <QByteArray>

#include "platform/dotmatrix/printjob.h"

namespace norda::dotmatrix {

// The longest form the form-length command can set, in lines.
inline constexpr int kMaxFormLines = 127;

// Throws PrintError for a page the printer cannot be set up for.
void checkPageSetup(const PageSetup& setup);

class EscpEncoder {
 public:
  explicit EscpEncoder(const PageSetup& setup);  // checks the set-up

  QByteArray jobStart() const;
  QByteArray page(const Page& page) const;

 private:
  PageSetup setup_;
};

}  // namespace norda::dotmatrix
