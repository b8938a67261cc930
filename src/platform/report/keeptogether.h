// Holds the blocks of a group that is kept together until its footer has printed,
// then hands them on, first asking for a new page when the group does not fit on
// the rest of the current page but fits on an empty one.
#pragma once

#include "platform/report/block.h"
#include "platform/report/paginator.h"

namespace norda::report {

class KeepTogether : public BlockSink {
 public:
  KeepTogether(BlockSink& target, const Paginator& pages) : target_(target), pages_(pages) {}
  void place(Block block) override { blocks_.push_back(std::move(block)); }
  void release();

 private:
  BlockSink& target_;
  const Paginator& pages_;
  std::vector<Block> blocks_;
};

}  // namespace norda::report
