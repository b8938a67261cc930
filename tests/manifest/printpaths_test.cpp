// Where the manifest window's print runs send their pages and what they tell the user,
// driven through the dialogs seam: the print button's choice of a PDF file receives the
// sheet from the preview without a second dialog and then the summary after it, a
// cancelled dialog writes nothing, the dot-matrix run names the file or queue in the
// window's status, and a selected load that gives the sheet no row is named with its
// reason and left out of the summary. Pictures of the window and the notice are saved.
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "forms/formtesting.h"
#include "host/hostfixture.h"
#include "manifest/manifestfixture.h"
#include "manifest/placedtexts.h"
#include "module/forms/preview.h"
#include "module/forms/relatoriodefault.h"
#include "module/exports/lifecycle.h"
#include "module/manifest/relexpedicao.h"
#include "module/manifest/romaneiomodel.h"
#include "platform/report/previewwindow.h"
#include "platform/report/runreport.h"

using namespace norda;
using namespace norda::module;
using norda::host::test::kDemoToday;
namespace demoload = norda::host::test::demoload;

namespace {

const QString kFolder = QStringLiteral(NORDA_TEST_OUTPUT "/manifest");

int pdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray pdf = file.readAll();
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

// A message box as the standard dialogs would show it, saved as a picture.
void savePicture(const ui::MessageRequest& message, const QString& name) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Informação"), message.text);
  box.show();
  QDir().mkpath(kFolder);
  EXPECT_TRUE(box.grab().save(kFolder + QLatin1Char('/') + name));
}

class PrintPaths : public norda::test::ModuleOverDemo {
 protected:
  // The manifest window shown with these of today's loads selected in its grid.
  std::unique_ptr<TF_Rel_Expedicao> windowWith(std::initializer_list<int> loads) {
    auto form = std::make_unique<TF_Rel_Expedicao>(*moduleApplication(), [] { return kDemoToday; });
    norda::test::showActive(*form);
    for (int r = 0; r < form->DS_Romaneio->rowCount(); ++r)
      for (int load : loads)
        if (form->DS_Romaneio->index(r, RomaneioModel::Romaneio).data(RomaneioModel::RawValueRole).toLongLong() ==
            load)
          form->DBGrid1->selectionModel()->select(form->DS_Romaneio->index(r, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(form->DBGrid1->selectionModel()->selectedRows().size(), static_cast<int>(loads.size()));
    return form;
  }

  // Runs the sheet's preview as a user who presses its print button once the pages are
  // laid out; `printed` gets the preview's status line afterwards.
  void printFromThePreview(int& sheetPages, QString& printed) {
    dialogs.onModal = [&](QDialog& window) {
      auto* preview = qobject_cast<TF_Preview*>(&window);
      if (!preview) return 0;
      preview->show();
      preview->NumEdit1Enter();
      sheetPages = preview->ppViewer1->pageCount();
      preview->B_Imprime->click();
      printed = preview->L_Status->text();
      return 0;
    };
  }

  QTemporaryDir dir;
};

}  // namespace

// The print button's dialog chooses a PDF file: the preview's print button writes the
// sheet there without asking again, and the summary that follows is appended to it, so
// one document never replaces the other. The window's status says where they went.
TEST_F(PrintPaths, ThePdfFileChosenReceivesTheSheetAndThenTheSummary) {
  const auto form = windowWith({demoload::kWaiting, demoload::kDistribution});
  const QString pdf = dir.filePath(QStringLiteral("romaneio.pdf"));
  int sheetPages = 0;
  QString printed;
  printFromThePreview(sheetPages, printed);
  dialogs.printAnswers.push_back({.accept = true, .pdfFile = pdf});
  form->B_Imprime->click();

  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(dialogs.printDialogsShown, 1);
  ASSERT_GT(sheetPages, 0);
  EXPECT_EQ(printed, QStringLiteral("%1 páginas gravadas em \"%2\".").arg(sheetPages).arg(pdf));
  const int pages = pdfPages(pdf);
  EXPECT_GT(pages, sheetPages);  // the summary follows the sheet
  EXPECT_EQ(form->L_Status->text(), QStringLiteral("%1 páginas gravadas em \"%2\".").arg(pages).arg(pdf));
  EXPECT_EQ(report::PreviewWindow::closeAll(), 0);
  QDir().mkpath(kFolder);
  EXPECT_TRUE(form->grab().save(kFolder + QStringLiteral("/status-pdf.png")));
}

// Cancelled, the print dialog leaves everything as it was: no preview, no file. Printed
// without a press in the preview, the file holds the summary alone.
TEST_F(PrintPaths, ACancelledDialogWritesNothing) {
  const auto form = windowWith({demoload::kWaiting, demoload::kDistribution});
  const QString pdf = dir.filePath(QStringLiteral("romaneio.pdf"));
  int previews = 0;
  dialogs.onModal = [&](QDialog&) { return ++previews, 0; };
  form->B_Imprime->click();
  EXPECT_EQ(dialogs.printDialogsShown, 1);
  EXPECT_EQ(previews, 0);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(form->L_Status->text().isEmpty());

  dialogs.printAnswers.push_back({.accept = true, .pdfFile = pdf});
  form->B_Imprime->click();
  EXPECT_EQ(previews, 1);
  EXPECT_GT(pdfPages(pdf), 0);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The dot-matrix run says in the window's status which file or queue received the job.
TEST_F(PrintPaths, TheDotMatrixRunNamesWhereTheJobWent) {
  const auto form = windowWith({demoload::kWaiting});
  const QString grid = dir.filePath(QStringLiteral("romaneio.txt"));
  form->RDprint1.destination = dotmatrix::Destination::textFile(grid);
  form->SpeedButton1->click();
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
  QFile file(grid);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto pages = file.readAll().count("\f\n");  // each page ends with a form feed line
  ASSERT_GT(pages, 1);
  EXPECT_EQ(form->L_Status->text(), QStringLiteral("%1 páginas gravadas em \"%2\".").arg(pages).arg(grid));
  QDir().mkpath(kFolder);
  EXPECT_TRUE(form->grab().save(kFolder + QStringLiteral("/status-matricial.png")));
}

// Each rule of the sheet's statement that can leave a selected load without rows names
// it, with its reason, before the sheet; the summary then sums only the sheet's loads.
TEST_F(PrintPaths, ALoadWithoutRowsIsNamedAndLeftOutOfTheSummary) {
  const int semPedidos = demoload::kPartlyExpedited;
  const int cancelados = demoload::kWithLots;
  const int semItens = demoload::kSealed;
  exec(QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_ROMANEIO = %1")
           .arg(semPedidos));
  exec(QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = %1").arg(cancelados));
  exec(QStringLiteral("UPDATE NORDA_VEN.ITEM_PEDIDO SET ROTULO = 1 WHERE SEQUENCIAL_PEDIDO IN "
                      "(SELECT SEQUENCIAL_PEDIDO FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1)")
           .arg(semItens));
  ImpressaoRomaneios impressao;
  impressao.empresa = 1;
  impressao.dataInicial = kDemoToday;
  impressao.dataFinal = kDemoToday;
  impressao.romaneios = {double(demoload::kWithoutAgents), double(semItens), double(cancelados),
                         double(demoload::kDistribution), double(semPedidos), double(demoload::kWaiting)};
  TF_Rel_Expedicao form(*moduleApplication(), [] { return kDemoToday; });
  QStringList summaryTexts;
  moduleApplication()->guard([&] {
    form.ImprimeRomaneios(
        impressao, [](report::Report&) {},
        [&](report::Report& resumo) {
          const report::Document doc = report::runReport(resumo);
          for (const test::Placed& p : test::textsOf(doc)) summaryTexts << p.item->text;
        });
  });
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Information);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("O romaneio %1 não entra no relatório: nenhum pedido tem representante.\n"
                           "O romaneio %2 não entra no relatório: não tem nada a expedir (todos os itens foram "
                           "cancelados).\n"
                           "O romaneio %3 não entra no relatório: não tem pedido aprovado (todos excluídos ou "
                           "cancelados).\n"
                           "O romaneio %4 não entra no relatório: não tem pedidos.")
                .arg(demoload::kWithoutAgents)
                .arg(semItens)
                .arg(cancelados)
                .arg(semPedidos));
  savePicture(dialogs.messages[0], QStringLiteral("aviso-romaneios.png"));
  EXPECT_TRUE(summaryTexts.contains(QStringLiteral("%1, %2").arg(demoload::kDistribution).arg(demoload::kWaiting)))
      << summaryTexts.join(QLatin1Char('|')).toStdString();
  // Compared as list entries: the printed date and time may hold the same digits.
  for (const QString& text : summaryTexts)
    EXPECT_FALSE(text.split(QStringLiteral(", ")).contains(QString::number(demoload::kWithoutAgents)))
        << text.toStdString();
}
