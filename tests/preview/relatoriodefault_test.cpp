// The module's report base: its page and page bands on every page, the company logo
// read once per instance (not at all when disabled or over empty data, and a logo
// that cannot be read leaves the report without it), printing, the engine's own
// preview, and a PDF of a sample report for a person to look at.
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "platform/report/pageviewer.h"
#include "platform/report/pdfexport.h"
#include "platform/report/previewwindow.h"
#include "platform/report/printchoice.h"
#include "platform/report/runreport.h"
#include "previewfixture.h"
#include "support/scripteddialogs.h"

using namespace norda;
using namespace norda::report;
using norda::test::ItemReport;

namespace {

class RelatorioDefault : public test::PreviewTest {
 protected:
  static std::vector<const ImageItem*> images(const Page& page) {
    std::vector<const ImageItem*> found;
    for (const Item& item : page.items)
      if (const auto* image = std::get_if<ImageItem>(&item)) found.push_back(image);
    return found;
  }
  // The first item printing `wanted` at or below minTopMm.
  static const TextItem* text(const Page& page, const QString& wanted, double minTopMm = 0) {
    for (const Item& item : page.items)
      if (const auto* t = std::get_if<TextItem>(&item); t && t->text == wanted && t->box.topMm >= minTopMm) return t;
    return nullptr;
  }
};

// Pages of 210 x 297 mm with the bands at the 10 mm margins, the title right-aligned
// in Tahoma 14, and the footer's texts with the page number of each page.
TEST_F(RelatorioDefault, PageBandsOnEveryPage) {
  addItems(100);
  storeLogo(logoPng());
  ItemReport report;
  const Document doc = runReport(report, db::encodeDateTime(2024, 3, 7, 14, 5, 9));
  ASSERT_EQ(doc.pages.size(), 3u);
  EXPECT_DOUBLE_EQ(doc.pageWidthMm, 210);
  EXPECT_DOUBLE_EQ(doc.pageHeightMm, 297);
  for (size_t p = 0; p < doc.pages.size(); ++p) {
    SCOPED_TRACE(p + 1);
    const Page& page = doc.pages[p];
    const auto logo = images(page);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_NEAR(logo[0]->box.leftMm, 10.5, 1e-9);
    EXPECT_NEAR(logo[0]->box.topMm, 10.5, 1e-9);
    EXPECT_NEAR(logo[0]->box.widthMm, 38.6, 1e-9);
    EXPECT_NEAR(logo[0]->box.heightMm, 12.4, 1e-9);

    const TextItem* title = text(page, QStringLiteral("Relação de Itens"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->align, Align::Right);
    EXPECT_NEAR(title->box.rightMm(), 200, 1e-9);
    EXPECT_NEAR(title->box.topMm, 15.3, 1e-9);
    EXPECT_EQ(doc.fonts[static_cast<size_t>(title->font)], (FontSpec{.family = "Tahoma", .sizePt = 14}));

    const double footerTopMm = 297 - 10 - 9.0;
    const TextItem* product = text(page, QStringLiteral("NORDA - Sistemas Corporativos"), footerTopMm);
    const TextItem* printedAt = text(page, QStringLiteral("07/03/2024 14:05:09"), footerTopMm);
    const TextItem* number = text(page, QString::number(p + 1), footerTopMm);
    ASSERT_TRUE(product && printedAt && number && text(page, QStringLiteral("Emissão:"), footerTopMm) &&
                text(page, QStringLiteral("Página:"), footerTopMm));
    EXPECT_NEAR(product->box.leftMm, 10.5, 1e-9);
    EXPECT_NEAR(printedAt->box.leftMm, 138.1, 1e-9);
    EXPECT_EQ(number->align, Align::Right);
    EXPECT_NEAR(number->box.rightMm(), 200, 1e-9);
    EXPECT_EQ(doc.fonts[static_cast<size_t>(number->font)], FontSpec{});  // Arial 10
  }
}

// The logo is read when the report first prints and kept: with the company's picture
// gone, a second run of the same instance still shows it; a new instance reads again.
TEST_F(RelatorioDefault, LogoIsReadOncePerInstance) {
  addItems(3);
  storeLogo(logoPng());
  ItemReport report;
  EXPECT_TRUE(report.QRImage1.image().isNull());  // nothing read before printing
  ASSERT_EQ(images(runReport(report).pages.at(0)).size(), 1u);
  EXPECT_EQ(report.QRImage1.image().size(), QSize(200, 64));

  host.exec("DELETE FROM NORDA_FIS.EMPRESA");
  EXPECT_EQ(images(runReport(report).pages.at(0)).size(), 1u);
  EXPECT_EQ(report.runs, 2);

  ItemReport another;
  EXPECT_TRUE(images(runReport(another).pages.at(0)).empty());
}

// A disabled logo box is neither read nor printed; enabled later, it is read then.
TEST_F(RelatorioDefault, DisabledLogoIsNotRead) {
  addItems(3);
  storeLogo(logoPng());
  ItemReport report;
  report.QRImage1.setVisible(false);
  const Document doc = runReport(report);
  EXPECT_TRUE(images(doc.pages.at(0)).empty());
  EXPECT_TRUE(report.QRImage1.image().isNull());
  EXPECT_NE(text(doc.pages.at(0), QStringLiteral("Relação de Itens")), nullptr);

  report.QRImage1.setVisible(true);
  EXPECT_EQ(images(runReport(report).pages.at(0)).size(), 1u);
}

// Stored bytes that are no picture, a company without a logo, or no company table at
// all: the report prints whole, without the logo, and no error escapes.
TEST_F(RelatorioDefault, UnreadableLogoPrintsWithoutIt) {
  addItems(3);
  const std::function<void()> setups[] = {
      [this] { storeLogo(QByteArray::fromHex("00010203")); },
      [this] { host.exec("INSERT INTO NORDA_FIS.EMPRESA VALUES (1, 'Sem logo', NULL, NULL)"); },
      [this] { host.exec("DROP TABLE NORDA_FIS.EMPRESA"); },
  };
  for (size_t i = 0; i < std::size(setups); ++i) {
    SCOPED_TRACE(i);
    host.exec("DELETE FROM NORDA_FIS.EMPRESA");
    setups[i]();
    ItemReport report;
    Document doc;
    ASSERT_NO_THROW(doc = runReport(report));
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(images(doc.pages[0]).empty());
    EXPECT_NE(text(doc.pages[0], QStringLiteral("Item de teste número 3")), nullptr);
  }
}

// Empty data prints nothing: no pages, no print-start event, no logo read, no printer
// job; the engine's preview opens without pages.
TEST_F(RelatorioDefault, EmptyDataPrintsNothing) {
  storeLogo(logoPng());
  ItemReport report;
  EXPECT_TRUE(runReport(report).pages.empty());
  EXPECT_EQ(report.runs, 0);
  EXPECT_TRUE(report.QRImage1.image().isNull());

  const QString pdf = outputPath(QStringLiteral("empty-print.pdf"));
  QFile::remove(pdf);
  QPrinter printer;
  printer.setOutputFileName(pdf);
  EXPECT_TRUE(PrintChoice(printer).print(runReport(report), 0, true).isEmpty());
  EXPECT_FALSE(QFile::exists(pdf));

  test::ScriptedDialogs dialogs;
  int pagesShown = -1;
  dialogs.onModal = [&](QDialog& window) {
    pagesShown = static_cast<PreviewWindow&>(window).viewer().pageCount();
    return 0;
  };
  report.PreviewModal(dialogs);
  EXPECT_EQ(pagesShown, 0);
}

// Printing and the engine's own preview run the report; the sample goes to a PDF.
TEST_F(RelatorioDefault, PrintsPreviewsAndWritesPdf) {
  addItems(100);
  storeLogo(logoPng());
  ItemReport report;

  const QString printed = outputPath(QStringLiteral("relatorio-default-printed.pdf"));
  QFile::remove(printed);
  QPrinter printer;
  printer.setOutputFileName(printed);
  PrintChoice(printer).print(runReport(report), 0, true);
  EXPECT_GT(QFileInfo(printed).size(), 0);

  test::ScriptedDialogs dialogs;
  int pagesShown = 0;
  dialogs.onModal = [&](QDialog& window) {
    auto* preview = qobject_cast<PreviewWindow*>(&window);
    EXPECT_NE(preview, nullptr);
    if (preview) pagesShown = preview->viewer().pageCount();
    return 0;
  };
  report.PreviewModal(dialogs);
  EXPECT_EQ(pagesShown, 3);
  EXPECT_EQ(PreviewWindow::closeAll(), 0);  // the preview is gone when PreviewModal returns

  // Closing every preview window while the modal one is shown deletes it once.
  dialogs.onModal = [](QDialog&) { return PreviewWindow::closeAll(); };
  report.PreviewModal(dialogs);
  EXPECT_EQ(PreviewWindow::closeAll(), 0);

  writePdf(runReport(report), outputPath(QStringLiteral("relatorio-default.pdf")));
  EXPECT_EQ(report.runs, 4);
}

}  // namespace
