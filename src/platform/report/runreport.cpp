// The run of a main report: the page flow with its page bands, and the sections.
#include "platform/report/runreport.h"

#include "platform/report/paginator.h"
#include "platform/report/sectionrun.h"
#include "platform/report/sumregistry.h"
#include "platform/report/textelements.h"

namespace norda::report {

namespace {

class MainRun : public PageBands {
 public:
  MainRun(Report& report, db::DateTime printedAt)
      : report_(report),
        ctx_(printedAt),
        sums_(report),
        pages_(report.page(), *this),
        state_{ctx_, pages_, sums_},
        section_(state_, report, 0, pages_) {}

  Document run() {
    section_.execute();
    pages_.finish();
    Document doc;
    doc.pageWidthMm = report_.page().pageWidthMm();
    doc.pageHeightMm = report_.page().pageHeightMm();
    doc.fonts = ctx_.fonts();
    doc.pages = std::move(pages_.pages());
    return doc;
  }

  void pageStarted(int pageNumber) override {
    ctx_.setPageNumber(pageNumber);
    for (SumField* sum : sums_.resetByPage()) sum->reset();
  }
  Block pageHeader() override { return section_.layoutPageBand(report_.pageHeader()); }
  Block pageFooter() override { return section_.layoutPageBand(report_.pageFooter()); }
  double footerHeightMm() override { return report_.pageFooter().visible() ? report_.pageFooter().heightMm() : 0; }

 private:
  Report& report_;
  LayoutContext ctx_;
  SumRegistry sums_;
  Paginator pages_;
  RunState state_;
  SectionRun section_;
};

}  // namespace

Document runReport(Report& report, db::DateTime printedAt) { return MainRun(report, printedAt).run(); }

}  // namespace norda::report
