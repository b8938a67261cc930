// What elements need while they are laid out: the run's font table (each distinct
// font gets one index and one measurement), the moment of printing, the current page
// number, and the boxes that stretch to the height of their band once it is known.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/db/datetime.h"
#include "platform/report/fontspec.h"

namespace norda::report {

class LayoutContext {
 public:
  explicit LayoutContext(db::DateTime printedAt) : printedAt_(printedAt) {}

  int fontIndex(const FontSpec& spec);
  const TextMeasure& measure(int fontIndex) const { return *measures_[static_cast<size_t>(fontIndex)]; }
  const std::vector<FontSpec>& fonts() const { return fonts_; }

  db::DateTime printedAt() const { return printedAt_; }
  int pageNumber() const { return pageNumber_; }
  void setPageNumber(int number) { pageNumber_ = number; }

  // A box item (by its index in the band's item list) to extend to the band's bottom.
  void stretchToBandBottom(size_t itemIndex) { stretchToBottom_.push_back(itemIndex); }
  std::vector<size_t> takeStretchToBandBottom() { return std::exchange(stretchToBottom_, {}); }

 private:
  std::vector<FontSpec> fonts_;
  std::vector<std::unique_ptr<TextMeasure>> measures_;
  db::DateTime printedAt_;
  int pageNumber_ = 0;
  std::vector<size_t> stretchToBottom_;
};

}  // namespace norda::report
