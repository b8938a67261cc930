// Renderers: a sample report written as PDF (kept in the test output folder for a
// person to look at), printed through a printer, shown in the viewer and the
// standard preview window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include "platform/report/displayformat.h"
#include "platform/report/pageviewer.h"
#include "platform/report/pdfexport.h"
#include "platform/report/pdfreportfile.h"
#include "platform/report/previewwindow.h"
#include "platform/report/printerexport.h"
#include "platform/report/region.h"
#include "platform/report/report.h"
#include "platform/report/runreport.h"
#include "platform/report/shapes.h"
#include "platform/report/textelements.h"
#include "reportfixture.h"

using namespace norda::report;
using namespace norda::report::reporttest;

namespace {

class RenderTest : public ReportTest {
 protected:
  // A loading-sheet-like report over 60 items in 3 loads, each load on a new page.
  Document sample() { return runReport(sampleReport(), norda::db::encodeDateTime(2024, 3, 5, 14, 7, 0)); }

  Report& sampleReport() {
    exec("CREATE TABLE s(i INTEGER)");
    for (int i = 1; i <= 60; ++i) exec(QStringLiteral("INSERT INTO s VALUES (%1)").arg(i).toUtf8().constData());
    auto& data = rows(QStringLiteral(
        "SELECT 100 + TRUNC((i - 1) / 20) AS romaneio, i AS produto, 'Produto de teste número ' || i AS descricao, "
        "i * 1234.5678 AS peso, CASE WHEN MOD(i, 7) = 0 THEN 'Observação longa que quebra em várias linhas "
        "dentro da coluna estreita do relatório' END AS obs FROM s"));
    report_.page().leftMarginMm = report_.page().rightMarginMm = 6.35;
    report_.page().topMarginMm = report_.page().bottomMarginMm = 6.35;
    report_.setPipeline(&data);
    const double width = report_.page().bodyWidthMm();

    Band& header = report_.pageHeader();
    header.setHeightMm(28);
    QImage logo(200, 60, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    QPainter(&logo).fillRect(20, 15, 160, 30, Qt::white);
    header.add<Picture>(RectMm{0.8, 1.6, 37.0, 10.8}, logo);
    header.add<Label>(RectMm{117.7, 6.6, 51.3, 6}, QStringLiteral("Expedição - Romaneio:"))
        .setFont({.family = "Tahoma", .sizePt = 14})
        .setAlign(Align::Right);
    header.add<DataField>(RectMm{169.6, 6.6, 27.5, 6}, data, QStringLiteral("romaneio"))
        .setFont({.family = "Tahoma", .sizePt = 14})
        .setAlign(Align::Right);
    header.add<Rule>(RectMm{0, 13.5, width, 0});
    header.add<Label>(RectMm{1.1, 14, 15.9, 4}, QStringLiteral("Empresa:"))
        .setFont({.sizePt = 9, .italic = true})
        .setAlign(Align::Right);
    header.add<CheckMark>(RectMm{63.5, 19.1, 3.7, 3.7}, true);
    header.add<Label>(RectMm{67.5, 19.3, 21.2, 4}, QStringLiteral("Não Expedidos"))
        .setFont({.sizePt = 8, .italic = true});
    header.add<CheckMark>(RectMm{90.5, 19.1, 3.7, 3.7}, false);
    header.add<Label>(RectMm{94.5, 19.3, 21.2, 4}, QStringLiteral("Expedidos")).setFont({.sizePt = 8, .italic = true});
    header.add<Box>(RectMm{182.8, 23.0, 14.6, 5.0}, QColor(215, 215, 215));
    header.add<Label>(RectMm{184.2, 23.5, 11.9, 4}, QStringLiteral("VEN082")).setFont({.sizePt = 9, .bold = true});
    header.add<Rule>(RectMm{0, 28, width, 0}, 0.75);

    Group& load = report_.addGroup(QStringLiteral("romaneio"));
    load.setStartsNewPage(true);
    load.header().setHeightMm(6);
    load.header().add<Label>(RectMm{1.9, 1, 12.4, 4}, QStringLiteral("Produto")).setFont({.sizePt = 9, .bold = true});
    load.header()
        .add<Label>(RectMm{15.3, 1, 45.5, 4}, QStringLiteral("Descrição"))
        .setFont({.sizePt = 9, .bold = true});
    load.header()
        .add<Label>(RectMm{99.2, 1, 25, 4}, QStringLiteral("Peso"))
        .setFont({.sizePt = 9, .bold = true})
        .setAlign(Align::Right);
    load.header().add<Rule>(RectMm{0, 5.5, width, 0}, 0.75);
    load.footer().setHeightMm(6);
    load.footer().add<Rule>(RectMm{99.2, 0.5, 25, 0});
    load.footer()
        .add<Label>(RectMm{70, 1, 28, 4}, QStringLiteral("Total:"))
        .setFont({.sizePt = 9, .bold = true})
        .setAlign(Align::Right);
    auto& total = load.footer().add<SumField>(RectMm{99.2, 1, 25, 4}, data, QStringLiteral("peso"));
    total.resetOnGroup(load);
    total.setDisplayFormat(QStringLiteral("#,0.000;-#,0.000"))
        .setFont({.sizePt = 9, .bold = true})
        .setAlign(Align::Right);

    Band& detail = report_.detail();
    detail.setHeightMm(3.4);
    auto& shade = detail.add<Box>(RectMm{128, 0, 68, 3.4}, QColor(200, 220, 240));
    shade.setStretchToBand(true);
    detail.add<DataField>(RectMm{0.5, 0.3, 12.2, 3}, data, QStringLiteral("produto"))
        .setFont({.sizePt = 7})
        .setAlign(Align::Right);
    detail.add<DataField>(RectMm{13.2, 0.3, 70, 3}, data, QStringLiteral("descricao")).setFont({.sizePt = 7});
    detail.add<DataField>(RectMm{99.2, 0.3, 25, 3}, data, QStringLiteral("peso"))
        .setDisplayFormat(QStringLiteral("#,0.###;-#,0.###"))
        .setFont({.sizePt = 7})
        .setAlign(Align::Right);
    detail.add<DataField>(RectMm{129, 0.3, 66, 3}, data, QStringLiteral("obs"))
        .setFont({.sizePt = 7})
        .setWrap(Wrap::Words);

    Band& footer = report_.pageFooter();
    footer.setHeightMm(4);
    footer.add<Rule>(RectMm{0, 0, width, 0});
    footer.add<Label>(RectMm{0.3, 0.5, 40, 3.5}, QStringLiteral("NORDA - Sistemas Corporativos"))
        .setFont({.family = "Tahoma", .sizePt = 8});
    footer.add<SystemData>(RectMm{140.5, 0.5, 30, 3.5}, SystemData::Kind::DateTime)
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"))
        .setFont({.family = "Tahoma", .sizePt = 8});
    footer.add<Label>(RectMm{170, 0.5, 10.6, 3.5}, QStringLiteral("Página:"))
        .setFont({.family = "Tahoma", .sizePt = 8})
        .setAlign(Align::Right);
    footer.add<SystemData>(RectMm{181, 0.5, width - 181, 3.5}, SystemData::Kind::PageNumber)
        .setFont({.family = "Tahoma", .sizePt = 8})
        .setAlign(Align::Right);
    return report_;
  }

  static QString outputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(NORDA_TEST_OUTPUT));
    return QStringLiteral(NORDA_TEST_OUTPUT) + u'/' + name;
  }

  static QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  Report report_;
};

TEST_F(RenderTest, SampleReportLaysOutAsDesigned) {
  const Document doc = sample();
  // Three loads of 20 items, each load on a page of its own.
  ASSERT_EQ(doc.pages.size(), 3u);
  EXPECT_EQ(findText(doc, "101").page, 2);
  EXPECT_EQ(findText(doc, "Total:", 2).page, 3);
  const auto& pageNumber = std::get<TextItem>(doc.pages[2].items.back());
  EXPECT_EQ(pageNumber.text, QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(pageNumber.box.topMm, 297 - 6.35 - 4 + 0.5);
  EXPECT_EQ(findText(doc, "259.259,238").page, 1);  // 210 * 1234.5678, rounded to three decimals
  double sum = 0;
  for (int i = 1; i <= 20; ++i) sum += i * 1234.5678;
  EXPECT_EQ(findText(doc, formatNumber("#,0.000;-#,0.000", sum)).page, 1);
}

TEST_F(RenderTest, PdfKeepsPageSizeAndEmbedsLiberationSans) {
  const QString path = outputPath(QStringLiteral("report_sample.pdf"));
  writePdf(sample(), path);
  const QByteArray pdf = readAll(path);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595.") || pdf.contains("/MediaBox [0 0 595 ")) << "A4 in points";
  EXPECT_TRUE(pdf.contains("LiberationSans-Bold"));
  EXPECT_TRUE(pdf.contains("LiberationSans-Italic"));
  EXPECT_TRUE(pdf.contains("/FontFile2"));  // embedded TrueType
}

// Each text of a page with its font, as "text|family size bold italic".
QStringList textsWithFonts(const Document& fonts, const Page& page) {
  QStringList texts;
  for (const Item& item : page.items)
    if (const auto* t = std::get_if<TextItem>(&item)) {
      const FontSpec& f = fonts.fonts.at(static_cast<size_t>(t->font));
      texts << QStringLiteral("%1|%2 %3 %4 %5").arg(t->text, f.family).arg(f.sizePt).arg(f.bold).arg(f.italic);
    }
  return texts;
}

// A batch run keeps no page: each one is handed on when it is finished, while the
// later rows are still to be read, and equals the page a kept run makes.
TEST_F(RenderTest, StreamedRunHandsOnEachPageAsItIsFinished) {
  Report& report = sampleReport();
  const norda::db::Query& rowsRead = lastQuery();
  const Document kept = runReport(report, norda::db::encodeDateTime(2024, 3, 5, 14, 7, 0));
  std::vector<QStringList> streamed;
  std::vector<int> rowOfPage;
  streamReport(
      report,
      [&](const Document& fonts, Page page) {
        EXPECT_TRUE(fonts.pages.empty());
        EXPECT_EQ(fonts.pageHeightMm, 297);
        streamed.push_back(textsWithFonts(fonts, page));
        rowOfPage.push_back(rowsRead.recNo());
      },
      norda::db::encodeDateTime(2024, 3, 5, 14, 7, 0));
  ASSERT_EQ(streamed.size(), kept.pages.size());
  for (size_t i = 0; i < streamed.size(); ++i) EXPECT_EQ(streamed[i], textsWithFonts(kept, kept.pages[i]));
  // Loads of 20 rows, each on its page: a page goes when the next load's first row is read.
  EXPECT_EQ(rowOfPage, (std::vector<int>{20, 40, 59}));
}

// Reports written one after the other into one file, numbered on; the target changes
// only on commit, and a file given up leaves it as it was.
TEST_F(RenderTest, PdfReportFileTakesReportsInTurnAndReplacesItsTargetOnCommit) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("reports.pdf"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  Report& report = sampleReport();
  std::vector<int> counted;
  const auto count = [&](int pages) { counted.push_back(pages); };
  {
    PdfReportFile given(path);
    given.append(report, count);
  }
  EXPECT_EQ(readAll(path), QByteArray("old"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("reports.pdf")});

  counted.clear();
  PdfReportFile file(path);
  file.append(report, count);
  file.append(report, count);
  EXPECT_EQ(report.firstPageNumber(), 4);
  EXPECT_EQ(readAll(path), QByteArray("old"));
  file.commit();
  EXPECT_EQ(counted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const QByteArray pdf = readAll(path);
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 6);
  EXPECT_TRUE(pdf.contains("/FontFile2"));
}

TEST_F(RenderTest, PrinterGetsEveryPageOfTheReportsPaper) {
  const QString path = outputPath(QStringLiteral("report_printed.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 3);
  ASSERT_TRUE(printDocument(sample(), printer));
  EXPECT_EQ(printer.pageLayout().pageSize().size(QPageSize::Millimeter).toSize(), QSize(210, 297));
  EXPECT_TRUE(readAll(path).contains("/FontFile2"));
}

TEST_F(RenderTest, ViewerPagesAndZooms) {
  PageViewer viewer;
  viewer.resize(800, 600);
  std::vector<int> shown;
  QObject::connect(&viewer, &PageViewer::pageChanged, [&](int page) { shown.push_back(page); });
  viewer.setDocument(sample());
  EXPECT_EQ(viewer.currentPage(), 1);
  viewer.lastPage();
  viewer.nextPage();  // stays on the last page
  viewer.gotoPage(2);
  viewer.firstPage();
  viewer.priorPage();
  EXPECT_EQ(shown, std::vector<int>({1, 3, 2, 1}));
  EXPECT_EQ(viewer.statusText(), QStringLiteral("Página 1 de 3"));

  viewer.setZoomPercent(100);
  const int normalHeight = viewer.widget()->height();
  viewer.setZoomPercent(50);
  EXPECT_NEAR(viewer.widget()->height() - 2 * PageViewer::kDeadSpacePx,
              (normalHeight - 2 * PageViewer::kDeadSpacePx) / 2.0, 1.0);
  viewer.setZoomMode(PageViewer::ZoomMode::WholePage);
  EXPECT_LE(viewer.widget()->height(), viewer.viewport()->height());

  // A person can look at what the viewer paints.
  QImage shot(viewer.widget()->size(), QImage::Format_RGB32);
  viewer.widget()->render(&shot);
  EXPECT_TRUE(shot.save(outputPath(QStringLiteral("report_viewer.png"))));
}

TEST_F(RenderTest, PreviewWindowsAreFoundByTheirClassAndClosed) {
  auto* first = new PreviewWindow(sample());
  first->show();
  auto* second = new PreviewWindow(Document());
  EXPECT_TRUE(first->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(first->viewer().zoomMode(), PageViewer::ZoomMode::WholePage);
  EXPECT_EQ(second->viewer().currentPage(), 0);
  const QString path = outputPath(QStringLiteral("report_preview.pdf"));
  EXPECT_TRUE(first->saveAsPdf(path));
  EXPECT_TRUE(readAll(path).startsWith("%PDF"));

  EXPECT_EQ(PreviewWindow::closeAll(), 2);
  EXPECT_EQ(PreviewWindow::closeAll(), 0);
}

}  // namespace
