// The definition of a banded report: page set-up, the data pipeline whose rows it
// prints, its bands (title, page header and footer, detail, summary), groups that
// break on a field, sub-details with pipelines of their own and child bands. A
// report also serves as the content of a sub-report, which prints its title, groups,
// detail and summary in its parent's page flow (its page set-up and page bands are
// not used there). Lengths are millimetres. Bands, groups and sub-details are owned by
// the report; pipelines are the caller's.
#pragma once

#include <QString>
#include <deque>
#include <functional>

#include "platform/report/band.h"

namespace norda::report {

class DataPipeline;

enum class Orientation { Portrait, Landscape };

struct PageSetup {
  double paperWidthMm = 210;  // as held in portrait (A4 by default)
  double paperHeightMm = 297;
  Orientation orientation = Orientation::Portrait;
  double leftMarginMm = 10;
  double topMarginMm = 10;
  double rightMarginMm = 10;
  double bottomMarginMm = 10;

  double pageWidthMm() const { return orientation == Orientation::Portrait ? paperWidthMm : paperHeightMm; }
  double pageHeightMm() const { return orientation == Orientation::Portrait ? paperHeightMm : paperWidthMm; }
  double bodyWidthMm() const { return pageWidthMm() - leftMarginMm - rightMarginMm; }
};

// Rows with the same value of the break field form a group, with a header before its
// first row and a footer after its last (printed while the pipeline is on that row).
class Group {
 public:
  explicit Group(QString breakField) : breakField_(std::move(breakField)) {}
  const QString& breakField() const { return breakField_; }

  // Each group starts on a page of its own (none is left blank before the first).
  void setStartsNewPage(bool on) { startsNewPage_ = on; }
  bool startsNewPage() const { return startsNewPage_; }
  // The group goes to the next page whole when it does not fit on the rest of the
  // current one (unless it is taller than a page).
  void setKeepTogether(bool on) { keepTogether_ = on; }
  bool keepTogether() const { return keepTogether_; }

  Band& header() { return header_; }
  Band& footer() { return footer_; }

 private:
  QString breakField_;
  bool startsNewPage_ = false;
  bool keepTogether_ = false;
  Band header_;
  Band footer_;
};

// Rows of another pipeline printed after each detail band of the report: its header,
// one detail band per row and its footer; nothing at all when it has no rows.
class SubDetail {
 public:
  explicit SubDetail(DataPipeline& pipeline) : pipeline_(pipeline) {}
  DataPipeline& pipeline() const { return pipeline_; }
  Band& header() { return header_; }
  Band& detail() { return detail_; }
  Band& footer() { return footer_; }

 private:
  DataPipeline& pipeline_;
  Band header_;
  Band detail_;
  Band footer_;
};

class Report {
 public:
  PageSetup& page() { return page_; }
  const PageSetup& page() const { return page_; }

  // The rows the detail band prints; a report over a pipeline without rows prints
  // nothing and runs none of its events.
  void setPipeline(DataPipeline* pipeline) { pipeline_ = pipeline; }
  DataPipeline* pipeline() const { return pipeline_; }

  Band& title() { return title_; }  // once, first, below the page header
  Band& pageHeader() { return pageHeader_; }
  Band& pageFooter() { return pageFooter_; }  // at the bottom of every page
  Band& detail() { return detail_; }
  Band& summary() { return summary_; }  // once, after the last row

  Group& addGroup(const QString& breakField);  // outermost first
  SubDetail& addSubDetail(DataPipeline& pipeline);
  Band& addChildBand(double heightMm);  // hung below a band with setParentBand

  std::deque<Group>& groups() { return groups_; }
  std::deque<SubDetail>& subDetails() { return subDetails_; }
  std::deque<Band>& childBands() { return childBands_; }

  // The number its first page prints; a report that continues another document's
  // pages continues their numbering.
  void setFirstPageNumber(int number) { firstPageNumber_ = number; }
  int firstPageNumber() const { return firstPageNumber_; }

  std::function<void()> beforePrint;  // at the start of each run, on the first row
  std::function<void()> afterPrint;

 private:
  PageSetup page_;
  DataPipeline* pipeline_ = nullptr;
  int firstPageNumber_ = 1;
  Band title_, pageHeader_, pageFooter_, detail_, summary_;
  std::deque<Group> groups_;  // deques keep references stable as they grow
  std::deque<SubDetail> subDetails_;
  std::deque<Band> childBands_;
};

}  // namespace norda::report
