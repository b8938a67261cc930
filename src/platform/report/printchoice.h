// Where a print dialog sends the reports of one print run: the printer chosen, or the
// PDF file it named. Every report of the run goes there without asking again. In a
// file the reports are appended in the run's order (the loading sheet, then its
// summary), so one report never replaces another's pages; a report printed again
// replaces only its own. The file is written whole or not at all each time.
#pragma once

#include <QString>
#include <vector>

#include "platform/report/displaylist.h"

class QPrinter;

namespace norda::report {

class PrintChoice {
 public:
  // `printer` as the dialog set it up; the caller keeps it for the whole run.
  explicit PrintChoice(QPrinter& printer) : printer_(printer) {}

  bool toFile() const;
  QString fileName() const;  // empty for a printer

  // Prints `doc` as the run's report number `part` (counted from 0), the dialog's page
  // range applied when `pageRange` is on; the copies apply on a printer. Returns what
  // was done for the user ("3 páginas gravadas em ..."). Throws dotmatrix::PrintError
  // naming the printer or the file that failed.
  QString print(const Document& doc, std::size_t part, bool pageRange);

 private:
  QPrinter& printer_;
  std::vector<Document> parts_;  // the reports written to the file so far
};

}  // namespace norda::report
