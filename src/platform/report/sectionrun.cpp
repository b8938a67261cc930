// The row loop of a report section, its group breaks and the printing of its bands.
#include "platform/report/sectionrun.h"

#include <algorithm>
#include <stdexcept>

#include "platform/report/pipeline.h"
#include "platform/report/subreport.h"
#include "platform/report/textelements.h"

namespace norda::report {

void SectionRun::execute() {
  DataPipeline* rows = report_.pipeline();
  if (!rows) throw std::logic_error("report without a data pipeline");
  rows->first();
  if (rows->eof()) return;
  if (report_.beforePrint) report_.beforePrint();
  for (SumField* sum : run_.sums.resetByReport(&report_)) sum->reset();
  printBand(report_.title(), Heading);
  printRows(*rows);
  printBand(report_.summary());
  if (report_.afterPrint) report_.afterPrint();
}

// ---- Rows and groups ---------------------------------------------------------------

void SectionRun::printRows(DataPipeline& rows) {
  openGroups(rows, 0, false);  // the first groups start where the report starts
  for (;;) {
    countRow(rows);
    printBand(report_.detail());
    for (SubDetail& sub : report_.subDetails()) printSubDetail(sub);
    rows.next();
    if (rows.eof()) break;
    const size_t changed = firstChangedGroup(rows);
    if (changed == groupKeys_.size()) continue;
    rows.prior();  // footers print with the data of their group's last row
    closeGroups(changed);
    rows.next();
    openGroups(rows, changed, true);
  }
  closeGroups(0);
}

size_t SectionRun::firstChangedGroup(DataPipeline& rows) const {
  for (size_t i = 0; i < groupKeys_.size(); ++i)
    if (!(rows.value(report_.groups()[i].breakField()) == groupKeys_[i])) return i;
  return groupKeys_.size();
}

void SectionRun::openGroups(DataPipeline& rows, size_t from, bool onBreak) {
  auto& groups = report_.groups();
  groupKeys_.resize(from);
  pendingNewPage_ = onBreak && std::any_of(groups.begin() + static_cast<std::ptrdiff_t>(from), groups.end(),
                                           [](const Group& g) { return g.startsNewPage(); });
  for (size_t i = from; i < groups.size(); ++i) {
    Group& group = groups[i];
    groupKeys_.push_back(rows.value(group.breakField()));
    for (SumField* sum : run_.sums.resetByGroup(&group)) sum->reset();
    if (group.keepTogether() && !run_.keepingTogether) {
      keep_ = std::make_unique<KeepTogether>(out_, run_.pages);
      keepOwner_ = i;
      run_.keepingTogether = true;
    }
    printBand(group.header(), Heading);
  }
}

void SectionRun::closeGroups(size_t from) {
  auto& groups = report_.groups();
  for (size_t i = groups.size(); i-- > from;) {
    printBand(groups[i].footer());
    if (keep_ && keepOwner_ == i) {
      keep_->release();
      keep_.reset();
      run_.keepingTogether = false;
    }
  }
}

void SectionRun::printSubDetail(SubDetail& sub) {
  DataPipeline& rows = sub.pipeline();
  rows.first();
  if (rows.eof()) return;
  printBand(sub.header(), Heading);
  for (; !rows.eof(); rows.next()) {
    countRow(rows);
    printBand(sub.detail());
  }
  printBand(sub.footer());
}

void SectionRun::countRow(const DataPipeline& rows) {
  for (SumField* sum : run_.sums.ofPipeline(&rows)) {
    if (sum->resetScope() == SumField::Reset::Page)
      pendingShares_.push_back({sum, sum->currentRowValue()});
    else
      sum->add(sum->currentRowValue());
  }
}

// ---- Bands -------------------------------------------------------------------------

// A band prints as parts separated by its visible sub-reports: the elements above a
// sub-report, the sub-report's own bands, then the elements below it, which keep
// their distance to the sub-report's design bottom. The parts of a heading, and of the
// bands hung below it, keep with the block after them; a sub-report's own bands are
// headings or rows by its own design.
void SectionRun::printBand(Band& band, BandRole role) {
  if (band.beforePrint) band.beforePrint();
  if (!band.visible()) return;
  std::vector<SubReport*> subReports;
  for (const auto& sub : band.subReports()) {
    if (sub->beforePrint) sub->beforePrint();
    if (sub->visible()) subReports.push_back(sub.get());
  }
  std::stable_sort(subReports.begin(), subReports.end(),
                   [](const SubReport* a, const SubReport* b) { return a->rect().topMm < b->rect().topMm; });
  const auto placePart = [&](Block part) {
    part.keepWithNext = role == Heading;
    place(std::move(part));
  };
  double partTopMm = 0;  // design position where the current part starts
  double fromMm = TopRange().fromMm;
  for (SubReport* sub : subReports) {
    placePart(layoutPart(band, {fromMm, sub->rect().topMm}, -partTopMm, sub->rect().topMm - partTopMm));
    SectionRun(run_, sub->report(), sub->rect().leftMm, *this).execute();
    partTopMm = sub->rect().bottomMm();
    fromMm = sub->rect().topMm;
  }
  placePart(layoutPart(band, {fromMm, TopRange().toMm}, -partTopMm, band.heightMm() - partTopMm));
  if (band.afterPrint) band.afterPrint();
  for (Band& child : report_.childBands())
    if (child.parentBand() == &band) printBand(child, role);
}

Block SectionRun::layoutPart(Band& band, TopRange range, double shiftMm, double minHeightMm) {
  Block block;
  const double bottomMm = layoutElements(band, run_.ctx, shiftMm, block.items, range);
  block.heightMm = std::max({minHeightMm, bottomMm, 0.0});
  for (size_t index : run_.ctx.takeStretchToBandBottom()) {
    RectMm& box = std::get<BoxItem>(block.items[index]).box;
    box.heightMm = block.heightMm - box.topMm;
  }
  return block;
}

Block SectionRun::layoutPageBand(Band& band) {
  if (band.beforePrint) band.beforePrint();
  if (!band.visible()) return Block();
  Block block = layoutPart(band, {}, 0, band.heightMm());
  if (band.afterPrint) band.afterPrint();
  return block;
}

void SectionRun::place(Block block) {
  if (xOffsetMm_ != 0)
    for (Item& item : block.items) translate(item, xOffsetMm_, 0);
  block.newPageBefore = block.newPageBefore || std::exchange(pendingNewPage_, false);
  if (!pendingShares_.empty())
    block.pageSums.insert(block.pageSums.end(), pendingShares_.begin(), pendingShares_.end());
  pendingShares_.clear();
  if (keep_)
    keep_->place(std::move(block));
  else
    out_.place(std::move(block));
}

}  // namespace norda::report
