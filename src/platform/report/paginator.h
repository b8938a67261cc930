// The page flow: places blocks one below the other between the page header and the
// page footer, starting a new page when a block does not fit on the rest of the
// current one (or asks for a new page). A heading (a title or a group header) waits
// for the block after it, its first row, and goes to the next page with it when the
// two do not fit on the rest of the page, so no heading ends a page alone. Nothing is
// ever placed over the footer: a
// block taller than the rest of a page (a long memo) continues on the next pages
// below their headers, each item whole on one page; only a single item taller than
// a whole page is cut at the footer. The page bands are laid out through PageBands
// as each page starts and ends, so they know the page number; each finished page is
// handed to PageBands, and the paginator keeps none.
#pragma once

#include "platform/report/block.h"
#include "platform/report/report.h"

namespace norda::report {

class PageBands {
 public:
  virtual ~PageBands() = default;
  virtual void pageStarted(int pageNumber) = 0;
  virtual Block pageHeader() = 0;
  virtual Block pageFooter() = 0;
  virtual double footerHeightMm() = 0;    // the room kept for the footer
  virtual void pageEnded(Page page) = 0;  // the finished page, which is now the caller's
};

class Paginator : public BlockSink {
 public:
  Paginator(const PageSetup& setup, PageBands& bands) : setup_(setup), bands_(bands) {}

  void place(Block block) override;
  void finish();  // ends the open page

  bool pageHasBody() const { return open_ && cursorMm_ > bodyTopMm_ + kToleranceMm; }
  // The room left on the current page, less the headings that wait for their first row.
  double remainingMm() const { return (open_ ? bodyBottomMm_ - cursorMm_ : bodyHeightMm()) - headingsMm_; }
  double bodyHeightMm() const;  // the room of a page without body

 private:
  static constexpr double kToleranceMm = 0.001;
  void placeHeadings(Block& next);
  void placeNow(Block block);
  void startPage();
  void endPage();
  void appendAtCursor(std::vector<Item>& items, double heightMm);

  const PageSetup& setup_;
  PageBands& bands_;
  int pageCount_ = 0;  // pages started
  Page page_;
  bool open_ = false;
  double bodyTopMm_ = 0;
  double bodyBottomMm_ = 0;
  double cursorMm_ = 0;
  double lastHeaderMm_ = 0;
  std::vector<Block> headings_;  // waiting for the block after them
  double headingsMm_ = 0;        // their height
};

}  // namespace norda::report
