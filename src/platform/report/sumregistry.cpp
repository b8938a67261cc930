// Finding the sum fields in the bands, regions and sub-reports of a report.
#include "platform/report/sumregistry.h"

#include "platform/report/region.h"
#include "platform/report/subreport.h"
#include "platform/report/textelements.h"

namespace norda::report {

SumRegistry::SumRegistry(Report& report) { addReport(report); }

template <class Key>
const std::vector<SumField*>& SumRegistry::find(const Index<Key>& index, const Key* key) {
  static const std::vector<SumField*> none;
  const auto found = index.find(key);
  return found == index.end() ? none : found->second;
}

const std::vector<SumField*>& SumRegistry::ofPipeline(const DataPipeline* pipeline) const {
  return find(byPipeline_, pipeline);
}
const std::vector<SumField*>& SumRegistry::resetByReport(const Report* report) const { return find(byReport_, report); }
const std::vector<SumField*>& SumRegistry::resetByGroup(const Group* group) const { return find(byGroup_, group); }

void SumRegistry::addReport(Report& report) {
  for (Band* band : {&report.title(), &report.pageHeader(), &report.pageFooter(), &report.detail(), &report.summary()})
    addBand(*band, report);
  for (Group& g : report.groups()) {
    addBand(g.header(), report);
    addBand(g.footer(), report);
  }
  for (SubDetail& s : report.subDetails()) {
    addBand(s.header(), report);
    addBand(s.detail(), report);
    addBand(s.footer(), report);
  }
  for (Band& child : report.childBands()) addBand(child, report);
}

void SumRegistry::addBand(const Band& band, const Report& owner) {
  addElements(band, owner);
  for (const auto& sub : band.subReports()) addReport(sub->report());
}

void SumRegistry::addElements(const ElementContainer& container, const Report& owner) {
  for (const auto& element : container.elements()) {
    if (const auto* region = dynamic_cast<const Region*>(element.get())) addElements(*region, owner);
    auto* sum = dynamic_cast<SumField*>(element.get());
    if (!sum) continue;
    byPipeline_[&sum->pipeline()].push_back(sum);
    switch (sum->resetScope()) {
      case SumField::Reset::Report:
        byReport_[&owner].push_back(sum);
        break;
      case SumField::Reset::Group:
        byGroup_[sum->resetGroup()].push_back(sum);
        break;
      case SumField::Reset::Page:
        byPage_.push_back(sum);
        break;
    }
  }
}

}  // namespace norda::report
