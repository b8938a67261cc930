// A sub-report placed in a band: a report of its own (own pipeline, groups, bands)
// whose bands print in the page flow from the sub-report's top, shifted to its left,
// each band moving to the next page like any other. Elements of the band below the
// sub-report follow its last band.
#pragma once

#include <functional>

#include "platform/report/report.h"

namespace norda::report {

class SubReport {
 public:
  explicit SubReport(RectMm rect) : rect_(rect) {}

  const RectMm& rect() const { return rect_; }
  void setRect(const RectMm& rect) { rect_ = rect; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  Report& report() { return report_; }

  std::function<void()> beforePrint;

 private:
  RectMm rect_;
  bool visible_ = true;
  Report report_;
};

}  // namespace norda::report
