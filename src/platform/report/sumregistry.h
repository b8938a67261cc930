// The sum fields of a report and its sub-reports, found once per run and indexed by
// what moves them: the pipeline whose rows they add, and the report, group or page
// where they start again at zero.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/report/report.h"

namespace norda::report {

class SumField;

class SumRegistry {
 public:
  explicit SumRegistry(Report& report);

  const std::vector<SumField*>& ofPipeline(const DataPipeline* pipeline) const;
  const std::vector<SumField*>& resetByReport(const Report* report) const;
  const std::vector<SumField*>& resetByGroup(const Group* group) const;
  const std::vector<SumField*>& resetByPage() const { return byPage_; }

 private:
  template <class Key>
  using Index = std::unordered_map<const Key*, std::vector<SumField*>>;
  template <class Key>
  static const std::vector<SumField*>& find(const Index<Key>& index, const Key* key);

  void addReport(Report& report);
  void addBand(const Band& band, const Report& owner);
  void addElements(const ElementContainer& container, const Report& owner);

  Index<DataPipeline> byPipeline_;
  Index<Report> byReport_;
  Index<Group> byGroup_;
  std::vector<SumField*> byPage_;
};

}  // namespace norda::report
