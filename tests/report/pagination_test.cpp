// Pagination: bands that move to the next page, groups that start pages or stay
// together, growing memos and regions, page bands and page numbers, and that nothing
// lands on the page footer.
#include "platform/report/region.h"
#include "platform/report/report.h"
#include "platform/report/runreport.h"
#include "platform/report/shapes.h"
#include "platform/report/subreport.h"
#include "platform/report/textelements.h"
#include "reportfixture.h"

using namespace norda::report;
using namespace norda::report::reporttest;

namespace {

// A small page: 100 mm high, 10 mm margins, a 10 mm header and a 10 mm footer, so
// the body runs from 20 to 80 mm.
constexpr double kBodyTopMm = 20;
constexpr double kBodyBottomMm = 80;

class PaginationTest : public ReportTest {
 protected:
  Report& smallPages(DataPipeline& rows) {
    report.page().paperHeightMm = 100;
    report.setPipeline(&rows);
    report.pageHeader().setHeightMm(10);
    report.pageHeader().add<Label>(RectMm{0, 0, 50, 5}, QStringLiteral("HEADER"));
    report.pageFooter().setHeightMm(10);
    report.pageFooter().add<Rule>(RectMm{0, 0, 190, 0});
    report.pageFooter().add<SystemData>(RectMm{150, 1, 20, 5}, SystemData::Kind::PageNumber);
    return report;
  }

  // Every item above the footer of its page ends above the footer.
  static void expectNothingOverFooter(const Document& doc) {
    for (const Page& page : doc.pages) {
      for (const Item& item : page.items) {
        const auto* text = std::get_if<TextItem>(&item);
        const bool inFooter = text && (text->box.topMm >= kBodyBottomMm);
        if (!inFooter && !std::holds_alternative<LineItem>(item)) {
          EXPECT_LE(itemBottomMm(item), kBodyBottomMm + 1e-6);
        }
      }
    }
  }

  Report report;
};

TEST_F(PaginationTest, GrowingMemoPushesItsBandToTheNextPage) {
  auto& data = rows(QStringLiteral(
      "SELECT 1 n, 'short' t UNION ALL SELECT 2, 'short' UNION ALL SELECT 3, 'short' UNION ALL "
      "SELECT 4, 'short' UNION ALL SELECT 5, 'a long observation that wraps over several lines of the memo box' "
      "UNION ALL SELECT 6, 'after'"));
  smallPages(data);
  report.detail().setHeightMm(12);
  report.detail().add<DataField>(RectMm{0, 0, 10, 5}, data, QStringLiteral("n"));
  report.detail().add<DataField>(RectMm{20, 0, 30, 5}, data, QStringLiteral("t")).setWrap(Wrap::Words);

  const Document doc = runReport(report);

  ASSERT_EQ(doc.pages.size(), 2u);
  // Four 12 mm rows fill 48 mm; the fifth row's memo grows beyond the 12 mm left.
  EXPECT_EQ(findText(doc, "4").page, 1);
  const Found memoStart = findTextStarting(doc, "a long");
  ASSERT_EQ(memoStart.page, 2);
  EXPECT_DOUBLE_EQ(memoStart.item->box.topMm, kBodyTopMm);
  EXPECT_EQ(findText(doc, "5").page, 2);
  // The band grew with the memo's lines and pushed the next row down.
  const Found after = findText(doc, "after");
  EXPECT_GT(after.item->box.topMm, kBodyTopMm + 12);
  // Header and page number on both pages.
  EXPECT_EQ(pageTexts(doc.pages[1]).count(QStringLiteral("HEADER")), 1);
  EXPECT_EQ(findText(doc, "2", 1).page, 2);
  EXPECT_DOUBLE_EQ(findText(doc, "2", 1).item->box.topMm, kBodyBottomMm + 1);
  expectNothingOverFooter(doc);
}

// A memo taller than the rest of the page continues on the next pages, below the
// page header, with every line printed once and none over the footer; a shading box
// stretched to the band shows its part on each page.
TEST_F(PaginationTest, BandTallerThanAPageContinuesOnTheNextPages) {
  auto& data = rows(QStringLiteral("SELECT 'x' t UNION ALL SELECT 'y'"));
  smallPages(data);
  report.detail().setHeightMm(5);
  report.detail().add<Box>(RectMm{100, 0, 10, 5}, QColor(Qt::gray)).setStretchToBand(true);
  auto& memo = report.detail().add<DataField>(RectMm{0, 0, 40, 5}, data, QStringLiteral("t"));
  memo.setWrap(Wrap::Words);
  QStringList lines;
  for (int i = 0; i < 40; ++i) lines << QStringLiteral("line%1").arg(i);
  auto& tall = report.detail().add<Label>(RectMm{50, 0, 40, 5}, lines.join(u'\n'));
  tall.setWrap(Wrap::Words);
  tall.beforePrint = [&] { tall.setVisible(data.value(QStringLiteral("t")).toText() == QStringLiteral("x")); };

  const Document doc = runReport(report);

  ASSERT_GE(doc.pages.size(), 3u);
  int previousPage = 0;
  for (int i = 0; i < 40; ++i) {
    const QString line = QStringLiteral("line%1").arg(i);
    const Found first = findText(doc, line);
    ASSERT_GT(first.page, 0) << line.toStdString();
    EXPECT_EQ(findText(doc, line, 1).page, 0) << line.toStdString();  // printed once
    EXPECT_GE(first.page, previousPage);
    previousPage = first.page;
  }
  EXPECT_EQ(findText(doc, "line0").page, 1);
  const Found continued = findText(doc, "line39");
  EXPECT_GT(continued.page, 1);
  // Each continuation page starts below its header; the second row follows the first.
  for (size_t p = 1; p < doc.pages.size(); ++p) EXPECT_EQ(pageTexts(doc.pages[p]).count(QStringLiteral("HEADER")), 1);
  EXPECT_GT(findText(doc, "y").page, 1);
  int boxes = 0;
  for (const Page& page : doc.pages)
    for (const Item& item : page.items)
      if (std::holds_alternative<BoxItem>(item)) ++boxes;
  EXPECT_EQ(boxes, static_cast<int>(findText(doc, "line39").page) + 1);  // the first row's on each page, the second's
  expectNothingOverFooter(doc);
}

TEST_F(PaginationTest, GroupsStartNewPagesWithoutBlankPages) {
  auto& data =
      rows(QStringLiteral("SELECT 'A' outer_key, 'a1' inner_key UNION ALL SELECT 'A', 'a1' UNION ALL SELECT 'A', 'a2' "
                          "UNION ALL SELECT 'B', 'b1'"));
  smallPages(data);
  Group& outer = report.addGroup(QStringLiteral("outer_key"));
  Group& inner = report.addGroup(QStringLiteral("inner_key"));
  outer.setStartsNewPage(true);
  inner.setStartsNewPage(true);
  report.title().setHeightMm(5);
  report.title().add<Label>(RectMm{0, 0, 50, 5}, QStringLiteral("TITLE"));
  outer.header().setHeightMm(5);
  outer.header().add<DataField>(RectMm{0, 0, 50, 5}, data, QStringLiteral("outer_key"));
  inner.header().setHeightMm(5);
  inner.header().add<DataField>(RectMm{10, 0, 50, 5}, data, QStringLiteral("inner_key"));
  outer.footer().setHeightMm(5);
  outer.footer().add<Label>(RectMm{0, 0, 50, 5}, QStringLiteral("END OUTER"));
  report.detail().setHeightMm(5);

  const Document doc = runReport(report);

  // a1 on the first page right after the title, a2 on a new page, B (with b1) on one more.
  ASSERT_EQ(doc.pages.size(), 3u);
  EXPECT_EQ(findText(doc, "TITLE").page, 1);
  EXPECT_EQ(findText(doc, "a1").page, 1);
  EXPECT_EQ(findText(doc, "a2").page, 2);
  EXPECT_DOUBLE_EQ(findText(doc, "a2").item->box.topMm, kBodyTopMm);
  EXPECT_EQ(findText(doc, "END OUTER").page, 2);  // the footer prints with its group
  EXPECT_EQ(findText(doc, "B").page, 3);
  EXPECT_DOUBLE_EQ(findText(doc, "B").item->box.topMm, kBodyTopMm);
  EXPECT_EQ(findText(doc, "b1").page, 3);
}

TEST_F(PaginationTest, GroupKeptTogetherMovesWholeToTheNextPage) {
  // Group 1: 8 rows; group 2: 4 rows; group 3: 14 rows (taller than a page).
  QStringList selects;
  for (int i = 0; i < 8; ++i) selects << QStringLiteral("SELECT 1 g, %1 n").arg(i);
  for (int i = 0; i < 4; ++i) selects << QStringLiteral("SELECT 2, %1").arg(10 + i);
  for (int i = 0; i < 14; ++i) selects << QStringLiteral("SELECT 3, %1").arg(20 + i);
  auto& data = rows(selects.join(QStringLiteral(" UNION ALL ")));
  smallPages(data);
  Group& group = report.addGroup(QStringLiteral("g"));
  group.setKeepTogether(true);
  group.header().setHeightMm(4);
  group.header().add<DataField>(RectMm{0, 0, 20, 4}, data, QStringLiteral("g")).setDisplayFormat("'group '0");
  group.footer().setHeightMm(4);
  report.detail().setHeightMm(4);
  report.detail().add<DataField>(RectMm{30, 0, 20, 4}, data, QStringLiteral("n"));

  const Document doc = runReport(report);

  // Group 1 takes 40 of 60 mm; group 2 needs 24 mm and goes whole to page 2.
  EXPECT_EQ(findText(doc, "group 1").page, 1);
  const Found second = findText(doc, "group 2");
  EXPECT_EQ(second.page, 2);
  EXPECT_DOUBLE_EQ(second.item->box.topMm, kBodyTopMm);
  EXPECT_EQ(findText(doc, "13").page, 2);
  // Group 3 (64 mm) cannot fit any page: it starts right below group 2 and flows on.
  EXPECT_EQ(findText(doc, "group 3").page, 2);
  EXPECT_DOUBLE_EQ(findText(doc, "group 3").item->box.topMm, kBodyTopMm + 24);
  EXPECT_EQ(findText(doc, "33").page, 3);
  expectNothingOverFooter(doc);
}

// A heading does not end a page alone: a group header that fits at the foot of a page
// where its first row does not goes to the next page with that row. Groups of 9 rows
// of 5 mm under an 8 mm header: the first group ends at 73 mm, 7 mm above the footer,
// where the second group's 6 mm header would fit and its first row would not.
TEST_F(PaginationTest, GroupHeaderGoesToTheNextPageWithItsFirstRow) {
  QStringList selects;
  for (int i = 0; i < 9; ++i) selects << QStringLiteral("SELECT 'A' g, 'a%1' n").arg(i);
  for (int i = 0; i < 3; ++i) selects << QStringLiteral("SELECT 'B', 'b%1'").arg(i);
  auto& data = rows(selects.join(QStringLiteral(" UNION ALL ")));
  smallPages(data);
  Group& group = report.addGroup(QStringLiteral("g"));
  group.header().setHeightMm(8);
  group.header().add<DataField>(RectMm{0, 0, 20, 6}, data, QStringLiteral("g"));
  report.detail().setHeightMm(5);
  report.detail().add<DataField>(RectMm{30, 0, 20, 5}, data, QStringLiteral("n"));
  // The second group's header is 2 mm shorter than the first's.
  group.header().beforePrint = [&] {
    group.header().setHeightMm(data.value(QStringLiteral("g")).toText() == QLatin1String("B") ? 6 : 8);
  };

  const Document doc = runReport(report);

  ASSERT_EQ(doc.pages.size(), 2u);
  EXPECT_EQ(findText(doc, "a8").page, 1);
  EXPECT_DOUBLE_EQ(findText(doc, "a8").item->box.topMm, kBodyTopMm + 8 + 8 * 5);
  const Found header = findText(doc, "B");
  EXPECT_EQ(header.page, 2);
  EXPECT_DOUBLE_EQ(header.item->box.topMm, kBodyTopMm);
  const Found first = findText(doc, "b0");
  EXPECT_EQ(first.page, 2);
  EXPECT_DOUBLE_EQ(first.item->box.topMm, kBodyTopMm + 6);
  expectNothingOverFooter(doc);
}

// The summary's sub-report of the loading sheet: its title and its first group's
// header fit below the master rows, its first row does not; both headings go to the
// next page with it. Where the row fits too, they stay.
TEST_F(PaginationTest, SubReportTitleAndGroupHeaderStayWithTheFirstRow) {
  for (const auto& [masterRows, titlePage] : {std::pair{9, 2}, std::pair{8, 1}}) {
    SCOPED_TRACE(masterRows);
    Report sheet;
    auto& master = numbers(masterRows, QStringLiteral("master"));
    auto& lines = rows(QStringLiteral("SELECT 'kind' k, 'line 1' t UNION ALL SELECT 'kind', 'line 2'"));
    sheet.page().paperHeightMm = 100;
    sheet.setPipeline(&master);
    sheet.pageHeader().setHeightMm(10);
    sheet.pageFooter().setHeightMm(10);
    sheet.detail().setHeightMm(5);
    sheet.detail().add<DataField>(RectMm{0, 0, 20, 5}, master, QStringLiteral("n"));
    Band& summary = sheet.summary();
    summary.setHeightMm(2);
    SubReport& sub = summary.addSubReport(RectMm{0, 0, 190, 2});
    sub.report().setPipeline(&lines);
    sub.report().title().setHeightMm(6);
    sub.report().title().add<Label>(RectMm{0, 0, 80, 6}, QStringLiteral("Resumo por Produto"));
    Group& kind = sub.report().addGroup(QStringLiteral("k"));
    kind.header().setHeightMm(6);
    kind.header().add<DataField>(RectMm{0, 0, 20, 6}, lines, QStringLiteral("k"));
    sub.report().detail().setHeightMm(5);
    sub.report().detail().add<DataField>(RectMm{0, 0, 20, 5}, lines, QStringLiteral("t"));

    const Document doc = runReport(sheet);

    // 9 rows end at 65 mm: 15 mm left for 6 + 6 + 5 mm; 8 rows leave 20 mm.
    const Found title = findText(doc, "Resumo por Produto");
    EXPECT_EQ(title.page, titlePage);
    EXPECT_EQ(findText(doc, "kind").page, titlePage);
    const Found first = findText(doc, "line 1");
    EXPECT_EQ(first.page, titlePage);
    EXPECT_DOUBLE_EQ(first.item->box.topMm, title.item->box.topMm + 12);
    EXPECT_DOUBLE_EQ(title.item->box.topMm, titlePage == 2 ? kBodyTopMm : kBodyTopMm + masterRows * 5);
  }
}

TEST_F(PaginationTest, RegionGrowsAndPushesWhatLiesBelow) {
  auto& data = rows(QStringLiteral("SELECT 'one two three four five six seven eight nine ten' obs"));
  report.setPipeline(&data);
  Band& band = report.detail();
  band.setHeightMm(20);
  auto& region = band.add<Region>(RectMm{0, 2, 100, 6});
  region.add<DataField>(RectMm{2, 3, 20, 5}, data, QStringLiteral("obs")).setWrap(Wrap::Words);
  band.add<Label>(RectMm{0, 10, 50, 4}, QStringLiteral("below"));
  band.add<Label>(RectMm{60, 0, 30, 4}, QStringLiteral("beside"));  // above the region's bottom: stays

  const Document doc = runReport(report);

  const double bodyTop = report.page().topMarginMm;
  const Found first = findText(doc, "one two");
  ASSERT_TRUE(first.item);
  EXPECT_DOUBLE_EQ(first.item->box.topMm, bodyTop + 3);
  const double lineMm = first.item->box.heightMm;
  int lines = 0;
  for (const Item& item : doc.pages[0].items)
    if (const auto* t = std::get_if<TextItem>(&item); t && t->box.leftMm == report.page().leftMarginMm + 2) ++lines;
  ASSERT_GT(lines, 2);
  // The region's content ends at 3 + lines*lineMm, its design bottom was 8: the label
  // below moves down by the difference.
  const double growth = 3 + lines * lineMm - 8;
  EXPECT_NEAR(findText(doc, "below").item->box.topMm, bodyTop + 10 + growth, 1e-9);
  EXPECT_DOUBLE_EQ(findText(doc, "beside").item->box.topMm, bodyTop);
}

TEST_F(PaginationTest, EmptyOrClosedPipelinePrintsNothing) {
  auto& empty = rows(QStringLiteral("SELECT 1 n WHERE 0"));
  bool eventRan = false;
  smallPages(empty);
  report.beforePrint = [&] { eventRan = true; };
  report.title().add<Label>(RectMm{0, 0, 10, 5}, QStringLiteral("TITLE"));
  EXPECT_TRUE(runReport(report).pages.empty());
  EXPECT_FALSE(eventRan);

  auto& closed = numbers(3);
  lastQuery().close();
  report.setPipeline(&closed);
  EXPECT_TRUE(runReport(report).pages.empty());
}

TEST_F(PaginationTest, ChildBandPrintsBelowTheParentChosenAtRunTime) {
  auto& data = numbers(1);
  report.setPipeline(&data);
  report.detail().setHeightMm(5);
  report.summary().setHeightMm(5);
  report.summary().add<Label>(RectMm{0, 0, 20, 5}, QStringLiteral("SUMMARY"));
  Band& child = report.addChildBand(6);
  child.add<Label>(RectMm{0, 0, 20, 5}, QStringLiteral("CHILD"));
  const double top = report.page().topMarginMm;

  child.setParentBand(&report.detail());
  Document doc = runReport(report);
  EXPECT_DOUBLE_EQ(findText(doc, "CHILD").item->box.topMm, top + 5);
  EXPECT_DOUBLE_EQ(findText(doc, "SUMMARY").item->box.topMm, top + 11);

  child.setParentBand(&report.summary());
  doc = runReport(report);
  EXPECT_DOUBLE_EQ(findText(doc, "SUMMARY").item->box.topMm, top + 5);
  EXPECT_DOUBLE_EQ(findText(doc, "CHILD").item->box.topMm, top + 10);
}

TEST_F(PaginationTest, SubDetailsPrintPerMasterRowAndNotWhenEmpty) {
  auto& master = numbers(2);
  auto& items = rows(QStringLiteral("SELECT 'i1' t UNION ALL SELECT 'i2'"));
  auto& none = rows(QStringLiteral("SELECT 'never' t WHERE 0"));
  report.setPipeline(&master);
  report.detail().setHeightMm(5);
  report.detail().add<DataField>(RectMm{0, 0, 10, 5}, master, QStringLiteral("n")).setDisplayFormat("'row '0");
  SubDetail& sub = report.addSubDetail(items);
  sub.header().setHeightMm(4);
  sub.header().add<Label>(RectMm{0, 0, 20, 4}, QStringLiteral("ITEMS"));
  sub.detail().setHeightMm(4);
  sub.detail().add<DataField>(RectMm{5, 0, 20, 4}, items, QStringLiteral("t"));
  sub.footer().setHeightMm(4);
  sub.footer().add<Label>(RectMm{0, 0, 20, 4}, QStringLiteral("END ITEMS"));
  SubDetail& empty = report.addSubDetail(none);
  empty.header().add<Label>(RectMm{0, 0, 20, 4}, QStringLiteral("EMPTY HEADER"));

  const Document doc = runReport(report);

  EXPECT_EQ(pageTexts(doc.pages[0]),
            QStringList({"row 1", "ITEMS", "i1", "i2", "END ITEMS", "row 2", "ITEMS", "i1", "i2", "END ITEMS"}));
}

TEST_F(PaginationTest, SubReportFlowsAcrossPagesAndPushesTheRestOfItsBand) {
  auto& master = numbers(1);
  auto& lines = numbers(20, QStringLiteral("line"));
  smallPages(master);
  Band& footer = report.summary();
  footer.setHeightMm(12);
  footer.add<Label>(RectMm{0, 0, 30, 4}, QStringLiteral("ABOVE"));
  SubReport& sub = footer.addSubReport(RectMm{15, 4, 100, 2});
  footer.add<Label>(RectMm{0, 8, 30, 4}, QStringLiteral("BELOW"));
  sub.report().setPipeline(&lines);
  sub.report().title().setHeightMm(4);
  sub.report().title().add<Label>(RectMm{0, 0, 30, 4}, QStringLiteral("SUB TITLE"));
  sub.report().detail().setHeightMm(4);
  sub.report().detail().add<DataField>(RectMm{0, 0, 20, 4}, lines, QStringLiteral("n"));

  const Document doc = runReport(report);

  // 4 mm above, a 4 mm title and 20 rows of 4 mm: the rows go on to page 2.
  const Found title = findText(doc, "SUB TITLE");
  EXPECT_DOUBLE_EQ(title.item->box.topMm, kBodyTopMm + 4);
  EXPECT_DOUBLE_EQ(title.item->box.leftMm, report.page().leftMarginMm + 15);
  EXPECT_EQ(findText(doc, "13").page, 1);
  const Found next = findText(doc, "14");
  EXPECT_EQ(next.page, 2);
  EXPECT_DOUBLE_EQ(next.item->box.topMm, kBodyTopMm);
  // BELOW keeps its 2 mm gap to the sub-report's design bottom (6 mm).
  const Found below = findText(doc, "BELOW");
  EXPECT_EQ(below.page, 2);
  EXPECT_DOUBLE_EQ(below.item->box.topMm, findText(doc, "20").item->box.topMm + 4 + 2);
  expectNothingOverFooter(doc);
}

TEST_F(PaginationTest, MasterSharingItsQueryWithASubDetailPrintsOnce) {
  // The master's only detail prints nothing; the sub-detail over the same query reads
  // it to its end, which ends the master too.
  auto& data = numbers(3);
  report.setPipeline(&data);
  report.detail().setHeightMm(1);
  SubDetail& sub = report.addSubDetail(data);
  sub.detail().setHeightMm(4);
  sub.detail().add<DataField>(RectMm{0, 0, 20, 4}, data, QStringLiteral("n"));

  const Document doc = runReport(report);

  EXPECT_EQ(pageTexts(doc.pages[0]), QStringList({"1", "2", "3"}));
}

}  // namespace
