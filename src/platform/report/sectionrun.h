// One run of a report's rows, for the main report or for a sub-report: title, group
// headers, detail and sub-details per row, group footers, summary. Its blocks go to
// the page flow (or to its parent section, which shifts them to the sub-report's
// place). RunState is what all sections of one run share.
#pragma once

#include <memory>
#include <vector>

#include "platform/db/variant.h"
#include "platform/report/block.h"
#include "platform/report/keeptogether.h"
#include "platform/report/layoutcontext.h"
#include "platform/report/paginator.h"
#include "platform/report/report.h"
#include "platform/report/sumregistry.h"

namespace norda::report {

struct RunState {
  LayoutContext& ctx;
  Paginator& pages;
  const SumRegistry& sums;
  bool keepingTogether = false;  // a group kept together holds blocks; inner ones join it
};

class SectionRun : public BlockSink {
 public:
  SectionRun(RunState& run, Report& report, double xOffsetMm, BlockSink& out)
      : run_(run), report_(report), xOffsetMm_(xOffsetMm), out_(out) {}

  void execute();
  void place(Block block) override;  // a block of this section or of a sub-report in it
  Block layoutPageBand(Band& band);  // the page header or footer, as one block

 private:
  void printRows(DataPipeline& rows);
  size_t firstChangedGroup(DataPipeline& rows) const;
  void openGroups(DataPipeline& rows, size_t from, bool onBreak);
  void closeGroups(size_t from);
  void printSubDetail(SubDetail& sub);
  void countRow(const DataPipeline& rows);
  // A heading (title, group or sub-detail header) keeps with the first row after it.
  enum BandRole { Row, Heading };
  void printBand(Band& band, BandRole role = Row);
  Block layoutPart(Band& band, TopRange range, double shiftMm, double minHeightMm);

  RunState& run_;
  Report& report_;
  double xOffsetMm_;
  BlockSink& out_;
  std::vector<db::Variant> groupKeys_;  // break values of the open groups
  std::unique_ptr<KeepTogether> keep_;
  size_t keepOwner_ = 0;  // the group whose footer releases keep_
  bool pendingNewPage_ = false;
  std::vector<PageSumShare> pendingShares_;
};

}  // namespace norda::report
