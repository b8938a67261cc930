// Report and band definitions: the parts they own.
#include "platform/report/report.h"

#include "platform/report/subreport.h"

namespace norda::report {

Band::Band(double heightMm) : heightMm_(heightMm) {}
Band::~Band() = default;

SubReport& Band::addSubReport(RectMm rect) {
  subReports_.push_back(std::make_unique<SubReport>(rect));
  return *subReports_.back();
}

Group& Report::addGroup(const QString& breakField) { return groups_.emplace_back(breakField); }

SubDetail& Report::addSubDetail(DataPipeline& pipeline) { return subDetails_.emplace_back(pipeline); }

Band& Report::addChildBand(double heightMm) { return childBands_.emplace_back(heightMm); }

}  // namespace norda::report
