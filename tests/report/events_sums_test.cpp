// Events that change what prints (visibility, positions, texts) and when they run;
// sums over pipelines with their reset scopes.
#include "platform/report/region.h"
#include "platform/report/report.h"
#include "platform/report/runreport.h"
#include "platform/report/subreport.h"
#include "platform/report/textelements.h"
#include "reportfixture.h"

using namespace norda::report;
using namespace norda::report::reporttest;

namespace {

using EventsTest = ReportTest;
using SumsTest = ReportTest;

TEST_F(EventsTest, BandEventsHideAndMoveElementsPerRow) {
  auto& data = rows(QStringLiteral("SELECT 1 n, 'INV-1' invoice UNION ALL SELECT 2, NULL"));
  Report report;
  report.setPipeline(&data);
  Band& band = report.detail();
  band.setHeightMm(20);
  auto& invoiceLabel = band.add<Label>(RectMm{0, 0, 20, 4}, QStringLiteral("Invoice:"));
  band.add<DataField>(RectMm{20, 0, 30, 4}, data, QStringLiteral("invoice"));
  auto& obs = band.add<Label>(RectMm{0, 10, 20, 4}, QStringLiteral("Obs"));
  band.beforePrint = [&] {
    const bool hasInvoice = !data.value(QStringLiteral("invoice")).isEmptyOrNull();
    invoiceLabel.setVisible(hasInvoice);
    obs.setTopMm(hasInvoice ? 10 : 4);
  };

  const Document doc = runReport(report);

  const double top = report.page().topMarginMm;
  EXPECT_EQ(pageTexts(doc.pages[0]), QStringList({"Invoice:", "INV-1", "Obs", "Obs"}));
  EXPECT_DOUBLE_EQ(findText(doc, "Obs", 0).item->box.topMm, top + 10);
  EXPECT_DOUBLE_EQ(findText(doc, "Obs", 1).item->box.topMm, top + 20 + 4);
}

TEST_F(EventsTest, ElementFollowsTheElementItIsPlacedBelow) {
  auto& data = numbers(1);
  Report report;
  report.setPipeline(&data);
  Band& band = report.detail();
  band.setHeightMm(40);
  auto& observations = band.add<Region>(RectMm{0, 30, 100, 5});
  observations.add<Label>(RectMm{0, 30, 50, 5}, QStringLiteral("OBS"));
  auto& titles = band.add<Label>(RectMm{0, 36, 50, 4}, QStringLiteral("TITLES"));
  titles.placeBelow(observations);  // 1 mm below it
  band.beforePrint = [&] { observations.setTopMm(10); };

  const Document doc = runReport(report);

  const double top = report.page().topMarginMm;
  EXPECT_DOUBLE_EQ(findText(doc, "OBS").item->box.topMm, top + 10);
  EXPECT_DOUBLE_EQ(findText(doc, "TITLES").item->box.topMm, top + 16);
}

TEST_F(EventsTest, EventsRunOncePerPrintInOrder) {
  auto& data = numbers(2);
  Report report;
  report.setPipeline(&data);
  QStringList log;
  report.beforePrint = [&] { log << "report before " + data.value("n").toText(); };
  report.afterPrint = [&] { log << "report after"; };
  report.pageHeader().beforePrint = [&] { log << "header"; };
  report.pageFooter().setHeightMm(5);
  report.pageFooter().beforePrint = [&] { log << "footer"; };
  report.detail().setHeightMm(5);
  report.detail().beforePrint = [&] { log << "detail before " + data.value("n").toText(); };
  report.detail().afterPrint = [&] { log << "detail after"; };
  auto& field = report.detail().add<DataField>(RectMm{0, 0, 10, 5}, data, QStringLiteral("n"));
  field.beforePrint = [&] { log << "field"; };
  report.summary().beforePrint = [&] {
    log << "summary";
    report.summary().setVisible(false);
  };
  report.summary().afterPrint = [&] { log << "summary after (hidden: never)"; };

  runReport(report);

  EXPECT_EQ(log, QStringList({"report before 1", "header", "detail before 1", "field", "detail after",
                              "detail before 2", "field", "detail after", "summary", "report after", "footer"}));
}

TEST_F(SumsTest, ReportGroupAndSubReportScopes) {
  auto& data = rows(QStringLiteral(
      "SELECT 'A' g, 1.5 q UNION ALL SELECT 'A', 2 UNION ALL SELECT 'B', NULL UNION ALL SELECT 'B', 1000"));
  auto& lines = rows(QStringLiteral("SELECT 10 v UNION ALL SELECT 20"));
  Report report;
  report.setPipeline(&data);
  Group& group = report.addGroup(QStringLiteral("g"));
  group.footer().setHeightMm(5);
  auto& groupSum = group.footer().add<SumField>(RectMm{0, 0, 30, 5}, data, QStringLiteral("q"));
  groupSum.resetOnGroup(group);
  groupSum.setDisplayFormat(QStringLiteral("#,0.##;-#,0.##"));
  report.detail().setHeightMm(5);
  report.summary().setHeightMm(5);
  report.summary().add<SumField>(RectMm{0, 0, 30, 5}, data, QStringLiteral("q")).setDisplayFormat(",0.000");
  // A sub-report in each group footer sums its own rows afresh at every run.
  SubReport& sub = group.footer().addSubReport(RectMm{40, 5, 50, 1});
  sub.report().setPipeline(&lines);
  sub.report().summary().setHeightMm(5);
  sub.report().summary().add<SumField>(RectMm{0, 0, 30, 5}, lines, QStringLiteral("v")).setDisplayFormat("'sub '0");

  const Document doc = runReport(report);

  EXPECT_EQ(pageTexts(doc.pages[0]), QStringList({"3,5", "sub 30", "1.000", "sub 30", "1.003,500"}));
}

TEST_F(SumsTest, PageSumCountsTheRowsPrintedOnItsPage) {
  auto& data = numbers(5);
  Report report;
  report.page().paperHeightMm = 60;  // body 40 mm - 5 mm footer = 35 mm: three 10 mm rows a page
  report.setPipeline(&data);
  report.detail().setHeightMm(10);
  report.detail().add<DataField>(RectMm{0, 0, 10, 5}, data, QStringLiteral("n")).setDisplayFormat("'row '0");
  report.pageFooter().setHeightMm(5);
  auto& pageSum = report.pageFooter().add<SumField>(RectMm{0, 0, 30, 5}, data, QStringLiteral("n"));
  pageSum.resetOnPage();
  pageSum.setDisplayFormat(QStringLiteral("'page total '0"));

  const Document doc = runReport(report);

  ASSERT_EQ(doc.pages.size(), 2u);
  EXPECT_EQ(pageTexts(doc.pages[0]), QStringList({"row 1", "row 2", "row 3", "page total 6"}));
  EXPECT_EQ(pageTexts(doc.pages[1]), QStringList({"row 4", "row 5", "page total 9"}));
}

TEST_F(SumsTest, SystemDataPrintTheRunsMomentAndPageNumbers) {
  auto& data = numbers(1);
  Report report;
  report.setPipeline(&data);
  report.pageFooter().setHeightMm(5);
  report.pageFooter()
      .add<SystemData>(RectMm{0, 0, 40, 5}, SystemData::Kind::DateTime)
      .setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
  report.pageFooter().add<SystemData>(RectMm{50, 0, 40, 5}, SystemData::Kind::Date);
  report.pageFooter().add<SystemData>(RectMm{100, 0, 40, 5}, SystemData::Kind::Time);
  report.pageFooter().add<SystemData>(RectMm{150, 0, 40, 5}, SystemData::Kind::PageNumber).setAlign(Align::Right);

  const Document doc = runReport(report, norda::db::encodeDateTime(2024, 3, 5, 14, 7, 9));

  EXPECT_EQ(pageTexts(doc.pages[0]), QStringList({"05/03/2024 14:07", "05/03/2024", "14:07:09", "1"}));
  EXPECT_EQ(findText(doc, "1").item->align, Align::Right);
}

}  // namespace
