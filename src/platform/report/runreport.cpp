// The run of a main report: the page flow with its page bands, and the sections.
#include "platform/report/runreport.h"

#include <utility>

#include "platform/report/paginator.h"
#include "platform/report/sectionrun.h"
#include "platform/report/sumregistry.h"
#include "platform/report/textelements.h"

namespace norda::report {

namespace {

class MainRun : public PageBands {
 public:
  MainRun(Report& report, db::DateTime printedAt, const PageFinished& pageFinished)
      : report_(report),
        pageFinished_(pageFinished),
        ctx_(printedAt),
        sums_(report),
        pages_(report.page(), *this),
        state_{ctx_, pages_, sums_},
        section_(state_, report, 0, pages_) {
    fonts_.pageWidthMm = report.page().pageWidthMm();
    fonts_.pageHeightMm = report.page().pageHeightMm();
  }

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
  void pageEnded(Page page) override {
    // The font table only grows: a page's fonts are all in it once the page is done.
    if (fonts_.fonts.size() != ctx_.fonts().size()) fonts_.fonts = ctx_.fonts();
    pageFinished_(fonts_, std::move(page));
  }

 private:
  Report& report_;
  const PageFinished& pageFinished_;
  Document fonts_;  // paper size and font table, without pages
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
  streamReport(
      report,
      [&](const Document& fonts, Page page) {
        if (doc.fonts.size() != fonts.fonts.size()) doc.fonts = fonts.fonts;
        doc.pages.push_back(std::move(page));
        if (pageLaidOut) pageLaidOut();
      },
      printedAt);
}

void streamReport(Report& report, const PageFinished& pageFinished, db::DateTime printedAt) {
  MainRun(report, printedAt, pageFinished).run();
}

}  // namespace norda::report
