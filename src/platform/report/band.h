// A band: a horizontal strip of a report with its elements and sub-reports, a design
// height in millimetres (it grows when its contents do), a visibility and
// before/after-print events. A child band names its parent band and prints right
// below it each time the parent prints; the parent can be changed before a run.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/report/element.h"

namespace norda::report {

class SubReport;

class Band : public ElementContainer {
 public:
  explicit Band(double heightMm = 0);
  ~Band();
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;

  double heightMm() const { return heightMm_; }
  void setHeightMm(double heightMm) { heightMm_ = heightMm; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // A sub-report owned by the band; its rows print in the page flow from its top.
  SubReport& addSubReport(RectMm rect);
  const std::vector<std::unique_ptr<SubReport>>& subReports() const { return subReports_; }

  void setParentBand(const Band* parent) { parent_ = parent; }
  const Band* parentBand() const { return parent_; }

  std::function<void()> beforePrint;  // may hide the band or change its elements
  std::function<void()> afterPrint;

 private:
  double heightMm_;
  bool visible_ = true;
  std::vector<std::unique_ptr<SubReport>> subReports_;
  const Band* parent_ = nullptr;
};

}  // namespace norda::report
