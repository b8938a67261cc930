// A block: a strip of laid-out items that goes onto a page whole. A band without
// sub-reports makes one block; a band with sub-reports makes one for each part
// between them. Items are relative to the block's top left corner.
#pragma once

#include <vector>

#include "platform/report/displaylist.h"

namespace norda::report {

class SumField;

// An amount that a page-scoped sum takes when the block lands on a page, so a row
// counts on the page where it prints, whichever page it was laid out for.
struct PageSumShare {
  SumField* sum;
  double amount;
};

struct Block {
  double heightMm = 0;
  std::vector<Item> items;
  bool newPageBefore = false;  // a group that starts a new page
  bool keepWithNext = false;   // a heading: it goes to the page of the block after it
  std::vector<PageSumShare> pageSums;
};

// Where blocks go: the pages, or a buffer that holds a group together.
class BlockSink {
 public:
  virtual ~BlockSink() = default;
  virtual void place(Block block) = 0;
};

}  // namespace norda::report
