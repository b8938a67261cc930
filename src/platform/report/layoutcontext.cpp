// The run's font table.
#include "platform/report/layoutcontext.h"

#include <algorithm>

namespace norda::report {

int LayoutContext::fontIndex(const FontSpec& spec) {
  // A report uses a handful of fonts; a linear search beats hashing them.
  const auto found = std::find(fonts_.begin(), fonts_.end(), spec);
  if (found != fonts_.end()) return static_cast<int>(found - fonts_.begin());
  fonts_.push_back(spec);
  measures_.push_back(std::make_unique<TextMeasure>(spec));
  return static_cast<int>(fonts_.size()) - 1;
}

}  // namespace norda::report
