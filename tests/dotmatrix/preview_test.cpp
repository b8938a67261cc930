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

// A loading sheet's first page and the start of a second one.
void printSample(TRDprint& printer) {
  printer.Abrir();
  printer.ImpF(3, 25, QString::fromUtf8("Expedição - Romaneio: 1042"), expandido);
  printer.ImpF(4, 2, "Empresa: 1 - Frigorifico Norda", normal);
  printer.ImpF(5, 2, "Romaneio: 1042", normal);
  printer.ImpF(6, 2, "Agente: Transportes Silva", normal);
  printer.ImpF(6, 40, QString::fromUtf8("Cidade: São Paulo"), normal);
  printer.ImpF(6, 70, "UF: SP", normal);
  printer.ImpF(10, 2, "Local Embarque : 0", comp12);
  printer.ImpF(12, 2, "Carrg.", comp12);
  printer.ImpF(12, 10, "Cliente Nome Fantasia", comp12);
  printer.ImpF(12, 32, "Produto", comp12);
  printer.ImpF(12, 65, "QTDE", comp12);
  printer.ImpF(12, 70, "Unid.", comp12);
  for (int i = 0; i < 3; ++i) {
    if (i == 0) {
      printer.ImpF(13, 2, "ORDEM 1", comp17);
      printer.ImpF(13, 10, "MERCADO CENTRAL", comp17);
    }
    printer.ImpF(13 + i, 32, QStringLiteral("PICANHA BOVINA RESFRIADA %1").arg(i + 1), comp12);
    printer.ImpF(13 + i, 64, QStringLiteral("%1,50").arg(1000 + i * 250).rightJustified(8), comp17);
    printer.ImpF(13 + i, 72, "KG", comp17);
    printer.ImpF(13 + i, 74, "CX", comp17);
  }
  printer.ImpF(18, 2, "Resumo por Produto - Local Embarque 0", normal, 0x0000FF);  // red
  printer.ImpF(20, 2, "Sublinhado e negrito", sublinhado | negrito);
  printer.ImpF(63, 2, "Norda - Sistemas Corporativos", comp12);
  printer.ImpF(63, 74, "Pag: 1", comp12);
  printer.Novapagina();
  printer.ImpF(3, 25, QString::fromUtf8("Expedição - Romaneio: 1043"), expandido);
  printer.Fechar();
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

}  // namespace norda::test
