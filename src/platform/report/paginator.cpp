// Page breaking and the placing of page headers and footers.
#include "platform/report/paginator.h"

#include <algorithm>

#include "platform/report/textelements.h"

namespace norda::report {

namespace {

void append(Page& page, Block& block, double leftMm, double topMm, double limitMm) {
  for (Item& item : block.items) {
    translate(item, leftMm, topMm);
    if (itemBottomMm(item) <= limitMm + 0.001) page.items.push_back(std::move(item));
  }
}

}  // namespace

double Paginator::bodyHeightMm() const {
  return setup_.pageHeightMm() - setup_.topMarginMm - setup_.bottomMarginMm - lastHeaderMm_ - bands_.footerHeightMm();
}

void Paginator::startPage() {
  open_ = true;
  page_ = Page();
  bands_.pageStarted(static_cast<int>(pages_.size()) + 1);
  Block header = bands_.pageHeader();
  lastHeaderMm_ = header.heightMm;
  bodyBottomMm_ = setup_.pageHeightMm() - setup_.bottomMarginMm - bands_.footerHeightMm();
  append(page_, header, setup_.leftMarginMm, setup_.topMarginMm, bodyBottomMm_);
  bodyTopMm_ = cursorMm_ = setup_.topMarginMm + header.heightMm;
}

void Paginator::endPage() {
  Block footer = bands_.pageFooter();
  append(page_, footer, setup_.leftMarginMm, bodyBottomMm_, setup_.pageHeightMm());
  pages_.push_back(std::move(page_));
  open_ = false;
}

void Paginator::place(Block block) {
  if (!open_) startPage();
  if ((block.newPageBefore || block.heightMm > remainingMm() + kToleranceMm) && pageHasBody()) {
    endPage();
    startPage();
  }
  for (const PageSumShare& share : block.pageSums) share.sum->add(share.amount);
  append(page_, block, setup_.leftMarginMm, cursorMm_, bodyBottomMm_);
  cursorMm_ = std::min(cursorMm_ + block.heightMm, bodyBottomMm_);
}

void Paginator::finish() {
  if (open_) endPage();
}

}  // namespace norda::report
