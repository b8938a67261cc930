// The picture of a dot-matrix job as the report engine draws it, for the preview window
// and PDF: paper of the form's size, each text at its physical position in a
// fixed-pitch font whose characters are stretched to the width of their pitch (condensed
// narrower, expanded twice as wide) while all keep the height of a line.
#pragma once

#include "platform/dotmatrix/printjob.h"
#include "platform/report/displaylist.h"

namespace norda::dotmatrix {

// Pictures the pages of a job one at a time, for a file written as the pages come: the
// document holds the paper and the fonts the pages so far use, never the pages.
class JobPicture {
 public:
  explicit JobPicture(const PageSetup& setup);
  JobPicture(const JobPicture&) = delete;
  JobPicture& operator=(const JobPicture&) = delete;

  report::Page page(const Page& page);  // may add fonts to document()
  const report::Document& document() const { return doc_; }

 private:
  // The index of the font for these attributes in the document's table, added on first use.
  int font(TFonte fonte, int widthUnits);

  PageSetup setup_;
  report::Document doc_;
  double lineHeightMm_;
  double fontSizePt_;
  int columnWidthUnits_;
};

// The whole job as one document.
report::Document jobPicture(const PrintJob& job);

}  // namespace norda::dotmatrix
