// The preview window of a job: shown modally at Fechar with the job's pages drawn at
// their physical positions; a picture of it is saved for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>

#include "dotmatrix/jobrunner.h"
#include "platform/report/pageviewer.h"
#include "platform/report/previewwindow.h"
#include "support/scripteddialogs.h"

namespace norda::test {

using namespace dotmatrix;

namespace {

QString outputPath(const QString& name) {
  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/dotmatrix");
  QDir().mkpath(folder);
  return folder + u'/' + name;
}

const report::TextItem* findText(const report::Page& page, const QString& text) {
  for (const report::Item& item : page.items)
    if (const auto* t = std::get_if<report::TextItem>(&item); t && t->text == text) return t;
  return nullptr;
}

}  // namespace

TEST(DotMatrixPreview, ShowsTheJobAtFecharAndPrintsThroughThePrintDialog) {
  ScriptedDialogs dialogs;
  TRDprint printer;
  printer.OpcoesPreview.Preview = true;
  printer.setDialogs(&dialogs);
  int pages = 0;
  dialogs.onModal = [&](QDialog& shown) {
    auto& window = dynamic_cast<report::PreviewWindow&>(shown);
    window.setWindowState(Qt::WindowNoState);
    window.resize(1100, 1000);
    window.show();
    window.viewer().setZoomMode(report::PageViewer::ZoomMode::WholePage);
    pages = window.viewer().pageCount();
    EXPECT_TRUE(window.grab().save(outputPath("preview.png")));
    EXPECT_TRUE(window.saveAsPdf(outputPath("preview.pdf")));

    // Physical positions: a condensed text at column 64 starts where column 64 of the
    // default pitch does (63 tenths of an inch), its 8 characters 7/120 inch each.
    const report::Page& first = window.viewer().document().pages.at(0);
    const report::TextItem* quantity = findText(first, " 1000,50");
    EXPECT_NE(quantity, nullptr);
    if (quantity) {
      EXPECT_NEAR(quantity->box.leftMm, 63 * 2.54, 1e-9);
      EXPECT_NEAR(quantity->box.topMm, 12 * 25.4 / 6, 1e-9);
      EXPECT_NEAR(quantity->box.widthMm, 8 * 7 * 25.4 / 120, 1e-9);
    }
    const report::TextItem* title = findText(first, QString::fromUtf8("Expedição - Romaneio: 1042"));
    EXPECT_NE(title, nullptr);
    if (title) {
      EXPECT_NEAR(title->box.widthMm, 26 * 0.2 * 25.4, 1e-9);  // expanded: 5 per inch
    }

    EXPECT_TRUE(window.notesText().isEmpty());  // a job without warnings

    // Printing asks for the printer; cancelled, nothing is sent and nothing is said.
    for (QAction* action : window.findChildren<QAction*>())
      if (action->text() == QStringLiteral("Imprimir")) action->trigger();
    EXPECT_EQ(dialogs.printDialogsShown, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    window.close();
    return 0;
  };
  printSample(printer);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(dialogs.modalWindows.size(), 1);
}

// The warnings of a job, those of its caller among them, show under its pages.
TEST(DotMatrixPreview, ShowsTheJobsWarnings) {
  ScriptedDialogs dialogs;
  TRDprint printer;
  printer.OpcoesPreview.Preview = true;
  printer.setDialogs(&dialogs);
  QString notes;
  dialogs.onModal = [&](QDialog& shown) {
    notes = dynamic_cast<report::PreviewWindow&>(shown).notesText();
    return 0;
  };
  printer.Abrir();
  printer.Imp(2, 75, QStringLiteral("cortado no fim"));
  printer.addWarning(QStringLiteral("Nota 7: aviso do leiaute."));
  printer.Fechar();
  ASSERT_EQ(printer.warnings().size(), 2);
  EXPECT_EQ(notes, printer.warnings().join(QLatin1Char('\n')));
  EXPECT_TRUE(notes.endsWith(QStringLiteral("Nota 7: aviso do leiaute.")));
}

}  // namespace norda::test
