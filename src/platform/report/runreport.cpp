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
  MainRun(Report& report, db::DateTime printedAt, Document& doc, const PageLaidOut& pageLaidOut)
      : report_(report),
        doc_(doc),
        pageLaidOut_(pageLaidOut),
        ctx_(printedAt),
        sums_(report),
        pages_(report.page(), *this, doc.pages),
        state_{ctx_, pages_, sums_},
        section_(state_, report, 0, pages_) {}

  void run() {
    section_.execute();
    pages_.finish();
  }

  void pageStarted(int pageNumber) override {
    ctx_.setPageNumber(report_.firstPageNumber() - 1 + pageNumber);
    for (SumField* sum : sums_.resetByPage()) sum->reset();
  }
  Block pageHeader() override { return section_.layoutPageBand(report_.pageHeader()); }
  Block pageFooter() override { return section_.layoutPageBand(report_.pageFooter()); }
  double footerHeightMm() override { return report_.pageFooter().visible() ? report_.pageFooter().heightMm() : 0; }
  void pageEnded() override {
    // The font table only grows: a page's fonts are all in it once the page is done.
    if (doc_.fonts.size() != ctx_.fonts().size()) doc_.fonts = ctx_.fonts();
    if (pageLaidOut_) pageLaidOut_();
  }

 private:
  Report& report_;
  Document& doc_;
  const PageLaidOut& pageLaidOut_;
  LayoutContext ctx_;
  SumRegistry sums_;
  Paginator pages_;
  RunState state_;
  SectionRun section_;
};

}  // namespace

Document runReport(Report& report, db::DateTime printedAt) {
  Document doc;
  layOutReport(report, doc, {}, printedAt);
  return doc;
}

void layOutReport(Report& report, Document& doc, const PageLaidOut& pageLaidOut, db::DateTime printedAt) {
  doc = Document();
  doc.pageWidthMm = report.page().pageWidthMm();
  doc.pageHeightMm = report.page().pageHeightMm();
  MainRun(report, printedAt, doc, pageLaidOut).run();
}

}  // namespace norda::report
