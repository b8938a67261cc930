// Page breaking and the placing of page headers and footers.
#include "platform/report/paginator.h"

#include <algorithm>
#include <utility>

#include "platform/report/textelements.h"

namespace norda::report {

namespace {

void append(Page& page, std::vector<Item>& items, double leftMm, double topMm, double limitMm) {
  for (Item& item : items) {
    translate(item, leftMm, topMm);
    if (itemBottomMm(item) <= limitMm + 0.001) page.items.push_back(std::move(item));
  }
}

// Splits items (in block coordinates) at cutMm: those that end above it stay in
// `items`, the others move to `later`. A box across the cut (a band's shading) is
// split in two, so both pages show their part.
std::vector<Item> takeItemsBelow(std::vector<Item>& items, double cutMm) {
  std::vector<Item> kept, later;
  for (Item& item : items) {
    if (itemBottomMm(item) <= cutMm + 0.001) {
      kept.push_back(std::move(item));
    } else if (auto* box = std::get_if<BoxItem>(&item); box && box->box.topMm < cutMm) {
      BoxItem upper = *box;
      upper.box.heightMm = cutMm - box->box.topMm;
      box->box.heightMm -= upper.box.heightMm;
      box->box.topMm = cutMm;
      kept.emplace_back(std::move(upper));
      later.push_back(std::move(item));
    } else {
      later.push_back(std::move(item));
    }
  }
  items = std::move(kept);
  return later;
}

double topOf(const std::vector<Item>& items) {
  double top = 1e9;
  for (const Item& item : items) top = std::min(top, itemTopMm(item));
  return top;
}

}  // namespace

double Paginator::bodyHeightMm() const {
  return setup_.pageHeightMm() - setup_.topMarginMm - setup_.bottomMarginMm - lastHeaderMm_ - bands_.footerHeightMm();
}

void Paginator::startPage() {
  open_ = true;
  page_ = Page();
  bands_.pageStarted(++pageCount_);
  Block header = bands_.pageHeader();
  lastHeaderMm_ = header.heightMm;
  bodyBottomMm_ = setup_.pageHeightMm() - setup_.bottomMarginMm - bands_.footerHeightMm();
  append(page_, header.items, setup_.leftMarginMm, setup_.topMarginMm, bodyBottomMm_);
  bodyTopMm_ = cursorMm_ = setup_.topMarginMm + header.heightMm;
}

void Paginator::endPage() {
  Block footer = bands_.pageFooter();
  append(page_, footer.items, setup_.leftMarginMm, bodyBottomMm_, setup_.pageHeightMm());
  open_ = false;
  bands_.pageEnded(std::move(page_));  // startPage begins the next one afresh
}

void Paginator::place(Block block) {
  if (block.keepWithNext) {
    if (!open_) startPage();  // the page bands see the data the heading saw
    headingsMm_ += block.heightMm;
    headings_.push_back(std::move(block));
    return;
  }
  placeHeadings(block);
  placeNow(std::move(block));
}

// The headings go where the block after them goes: they start a new page when they
// and that block do not fit on the rest of this one but do on an empty page, and when
// any of them or that block asks for a new page (a group kept together that moves).
void Paginator::placeHeadings(Block& next) {
  if (headings_.empty()) return;
  std::vector<Block> headings = std::exchange(headings_, {});
  const double neededMm = std::exchange(headingsMm_, 0) + next.heightMm;
  bool newPage = std::exchange(next.newPageBefore, false) ||
                 (neededMm > remainingMm() + kToleranceMm && neededMm <= bodyHeightMm() + kToleranceMm);
  for (Block& heading : headings) newPage = std::exchange(heading.newPageBefore, false) || newPage;
  headings.front().newPageBefore = newPage;
  for (Block& heading : headings) placeNow(std::move(heading));
}

void Paginator::placeNow(Block block) {
  if (!open_) startPage();
  if ((block.newPageBefore || block.heightMm > remainingMm() + kToleranceMm) && pageHasBody()) {
    endPage();
    startPage();
  }
  for (const PageSumShare& share : block.pageSums) share.sum->add(share.amount);
  std::vector<Item> items = std::move(block.items);
  double heightMm = block.heightMm;
  while (heightMm > remainingMm() + kToleranceMm) {
    std::vector<Item> later = takeItemsBelow(items, remainingMm());
    // The next page starts with the first item that did not fit, so nothing is lost.
    const double shiftMm = std::min(remainingMm(), topOf(later));
    if (shiftMm <= kToleranceMm && !pageHasBody()) {  // one item taller than a page
      items.insert(items.end(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
      break;
    }
    appendAtCursor(items, remainingMm());
    endPage();
    startPage();
    for (Item& item : later) translate(item, 0, -shiftMm);
    items = std::move(later);
    heightMm -= shiftMm;
  }
  appendAtCursor(items, heightMm);
}

void Paginator::appendAtCursor(std::vector<Item>& items, double heightMm) {
  append(page_, items, setup_.leftMarginMm, cursorMm_, bodyBottomMm_);
  cursorMm_ = std::min(cursorMm_ + heightMm, bodyBottomMm_);
}

void Paginator::finish() {
  Block end;  // nothing follows the last headings
  placeHeadings(end);
  if (open_) endPage();
}

}  // namespace norda::report
