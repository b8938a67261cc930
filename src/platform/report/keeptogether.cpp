// Releasing a group kept together.
#include "platform/report/keeptogether.h"

namespace norda::report {

void KeepTogether::release() {
  double totalMm = 0;
  for (const Block& b : blocks_) totalMm += b.heightMm;
  if (!blocks_.empty() && totalMm > pages_.remainingMm() && totalMm <= pages_.bodyHeightMm())
    blocks_.front().newPageBefore = true;
  for (Block& b : blocks_) target_.place(std::move(b));
  blocks_.clear();
}

}  // namespace norda::report
