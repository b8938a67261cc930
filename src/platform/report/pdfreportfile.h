// A PDF file made of the pages of one or more reports run one after the other, for
// batch output: each page is written as it is laid out and then forgotten, so a file
// of any length takes the memory of one page. The pages are numbered on across the
// reports (one file is one document). The file is written whole or not at all
// (files::OutputFile): its target changes only on commit.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/files/outputfile.h"
#include "platform/report/pdfexport.h"
#include "platform/report/report.h"

namespace norda::report {

class PdfReportFile {
 public:
  explicit PdfReportFile(const QString& path);  // throws files::FileError
  ~PdfReportFile();
  PdfReportFile(const PdfReportFile&) = delete;
  PdfReportFile& operator=(const PdfReportFile&) = delete;

  // Runs `report` into the file after the pages already in it (the paper is the first
  // report's); `pageWritten` is told the file's page count after each page. The report's
  // errors pass through; the pages written before them stay.
  void append(Report& report, const std::function<void(int pages)>& pageWritten = {});
  int pageCount() const { return pages_; }

  // Completes the PDF and puts the file in place (a file without pages has one blank
  // page). Throws files::FileError naming it.
  void commit();

 private:
  QString path_;
  files::OutputFile file_;
  std::unique_ptr<PdfPageStream> pdf_;  // made with the first report's paper
  int pages_ = 0;
};

}  // namespace norda::report
