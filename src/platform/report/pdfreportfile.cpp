// Reports streamed into one PDF file.
#include "platform/report/pdfreportfile.h"

#include "platform/report/runreport.h"

namespace norda::report {

namespace {

files::FileError writerFailed(const QString& path) {
  return files::FileError(path, QStringLiteral("o gerador de PDF falhou"));
}

Document paperOf(const Report& report) {
  Document paper;
  paper.pageWidthMm = report.page().pageWidthMm();
  paper.pageHeightMm = report.page().pageHeightMm();
  return paper;
}

}  // namespace

PdfReportFile::PdfReportFile(const QString& path) : path_(path), file_(path) {}

PdfReportFile::~PdfReportFile() = default;

void PdfReportFile::append(Report& report, const std::function<void(int pages)>& pageWritten) {
  if (!pdf_) pdf_ = std::make_unique<PdfPageStream>(file_.device(), paperOf(report));
  report.setFirstPageNumber(pages_ + 1);
  streamReport(report, [&](const Document& fonts, Page page) {
    if (!pdf_->add(fonts, page)) throw writerFailed(path_);
    ++pages_;
    if (pageWritten) pageWritten(pages_);
  });
}

void PdfReportFile::commit() {
  if (!pdf_) pdf_ = std::make_unique<PdfPageStream>(file_.device(), Document());
  if (!pdf_->finish()) throw writerFailed(path_);
  file_.commit();
}

}  // namespace norda::report
