// The accounting flow: the inconsistencies of the demo data listed, counted and
// printed, cleared in every case (with none recorded, and when filling the window
// fails), and the report's page layout, written as PDF for a person to look at.
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>
#include <cmath>

#include "errorwindow/errorfixture.h"
#include "module/errors/inconsistencywindow.h"
#include "module/exports/lifecycle.h"
#include "platform/db/query.h"
#include "platform/report/runreport.h"
#include "platform/ui/printdialog.h"

using namespace norda;
using module::TF_ProcessarContabilizacaoInconsistencia;

namespace {

const QString kAccountingError = QStringLiteral("ORA-20500: Falha na contabilização CTB_ONLINE do documento 123");
const char* const kZera = "norda_fis__pkg_inconsistencia_contabil__zera_inconsistencia";
const QString kCountRecorded = QStringLiteral("SELECT COUNT(*) FROM INCONSISTENCIA_CONTABILIZACAO");

// Prints into a PDF file whatever the user lets the print dialog print.
class PrintingToPdf : public test::ScriptedDialogs {
 public:
  bool executePrintDialog(ui::PrintDialog& dialog, QWidget* parent) override {
    const bool accepted = ScriptedDialogs::executePrintDialog(dialog, parent);
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(pdfPath);
    return accepted;
  }
  QString pdfPath;
};

class AccountingFlow : public test::ErrorWindowTest {
 protected:
  void SetUp() override {
    ErrorWindowTest::SetUp();
    module::moduleApplication()->setDialogs(&printing);
  }
  void recordInconsistencies() {
    db::Query block;
    block.sql() << QStringLiteral("BEGIN NORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
    block.execSql();
  }
  PrintingToPdf printing;
};

TEST_F(AccountingFlow, ListsCountsPrintsAndClearsTheInconsistencies) {
  recordInconsistencies();
  const int expected = count(kCountRecorded);
  exec(QStringLiteral("DELETE FROM INCONSISTENCIA_CONTABILIZACAO"));
  ASSERT_GT(expected, 1) << "the demo data has faulty postings of company 1";

  printing.pdfPath = outputFolder() + QStringLiteral("/inconsistencias.pdf");
  QFile::remove(printing.pdfPath);
  printing.printAnswers.push_back({.accept = true});
  int recordedWhileShown = 0;
  printing.onModal = [&](QDialog& dialog) {
    auto& window = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(dialog);
    recordedWhileShown = count(kCountRecorded);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(window.cxGrid1->model()->rowCount(), expected);
    EXPECT_EQ(window.cxGrid1->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(window.cxGrid1Footer->text(), QStringLiteral("Total:%1").arg(expected));
    window.B_Imprime->click();
    return int(QDialog::Rejected);
  };
  raise(kAccountingError);

  EXPECT_EQ(printing.modalWindows, QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
  EXPECT_EQ(recordedWhileShown, expected);
  EXPECT_EQ(printing.printDialogsShown, 1);
  EXPECT_GT(QFile(printing.pdfPath).size(), 1000);
  EXPECT_TRUE(printing.messages.empty()) << "the raw message of an accounting error is not shown";
  EXPECT_EQ(count(kCountRecorded), 0);
}

// Company 3's postings are all sound: nothing is recorded, no window shows, and the
// clean-up still runs.
TEST_F(AccountingFlow, NothingRecordedShowsNoWindowAndStillCleansUp) {
  session().company = 3;
  const test::RoutineDouble& zera = replaceRoutine(kZera, 0, QString(), false);
  raise(kAccountingError);
  EXPECT_TRUE(printing.modalWindows.isEmpty());
  EXPECT_TRUE(printing.messages.empty());
  EXPECT_EQ(zera.calls, 1);
}

// The window's creation fails (the current company cannot be read): the records are
// still cleared, and the guard shows the original message in a plain box.
TEST_F(AccountingFlow, AFailureWhileFillingTheWindowStillCleansUp) {
  replaceRoutine("norda__pkg_norda__get_empresa", 0, QStringLiteral("ORA-03113: end-of-file on communication channel"),
                 true);
  const test::RoutineDouble& zera = replaceRoutine(kZera, 0, QString(), false);
  raise(kAccountingError);
  EXPECT_EQ(zera.calls, 1);
  EXPECT_TRUE(printing.modalWindows.isEmpty());
  ASSERT_EQ(printing.messages.size(), 1u);
  EXPECT_EQ(printing.messages[0].text, kAccountingError);
  EXPECT_EQ(count(kCountRecorded), 0);
}

TEST_F(AccountingFlow, ReportLayout) {
  recordInconsistencies();
  const QString longText = QStringLiteral(
      "Conta contábil de débito não informada para o lançamento; verifique o cadastro de contas da operação fiscal "
      "e o histórico padrão antes de contabilizar novamente.");
  exec(QStringLiteral("INSERT INTO INCONSISTENCIA_CONTABILIZACAO VALUES (1, 1, 777, 'AAA', '999', '%1')")
           .arg(longText));
  const int rows = count(kCountRecorded);
  TF_ProcessarContabilizacaoInconsistencia window(*module::moduleApplication());
  const report::Document doc = report::runReport(window.Relatorio, db::encodeDate(2024, 3, 15));
  ASSERT_EQ(doc.pages.size(), 1u);
  const auto& items = doc.pages[0].items;

  // Every text with its left edge and top, in millimetres from the paper's corner.
  struct Placed {
    QString text;
    double leftMm, topMm, rightMm;
    const report::TextItem* item;
  };
  std::vector<Placed> texts;
  for (const report::Item& item : items)
    if (const auto* t = std::get_if<report::TextItem>(&item))
      texts.push_back({t->text, t->box.leftMm, t->box.topMm, t->box.rightMm(), t});
  auto find = [&](const QString& text) -> const Placed* {
    for (const Placed& p : texts)
      if (p.text == text) return &p;
    return nullptr;
  };

  const double left = 6.35, top = 6.35;
  const Placed* title = find(QStringLiteral("Relação Inconsistências Contabilização"));
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->rightMm, left + 99.7 + 97.1, 0.01);
  EXPECT_NEAR(title->topMm, top + 11.4, 0.01);
  EXPECT_EQ(title->item->align, report::Align::Right);
  EXPECT_TRUE(doc.fonts[static_cast<size_t>(title->item->font)].bold);
  EXPECT_EQ(doc.fonts[static_cast<size_t>(title->item->font)].sizePt, 14);

  const Placed* company = find(window.sEmpresaContabil);
  ASSERT_NE(company, nullptr);
  EXPECT_FALSE(window.sEmpresaContabil.isEmpty());
  EXPECT_NEAR(company->leftMm, left + 15.6, 0.01);
  EXPECT_TRUE(doc.fonts[static_cast<size_t>(company->item->font)].italic);
  const QString today = db::formatDateTime(QStringLiteral("dd/mm/yyyy"), db::now());
  ASSERT_NE(find(today + QStringLiteral(" a ") + today), nullptr) << "period: today to today";

  const struct {
    const char* title;
    double leftMm;
  } columns[] = {{"Empresa", 0.8},  {"Data", 13.2},      {"Chave", 40.2},
                 {"Espécie", 49.5}, {"Documento", 86.5}, {"Descrição", 108.0}};
  for (const auto& column : columns) {
    const Placed* p = find(QString::fromUtf8(column.title));
    ASSERT_NE(p, nullptr) << column.title;
    EXPECT_NEAR(p->leftMm, left + column.leftMm, 0.01) << column.title;
    EXPECT_NEAR(p->topMm, top + 33.3, 0.01) << column.title;
  }

  // One detail line per row, marked by its key, right-aligned ending at 48.5 mm.
  std::vector<const Placed*> keys;
  for (const Placed& p : texts)
    if (p.item->align == report::Align::Right && std::abs(p.rightMm - (left + 48.5)) < 0.01) keys.push_back(&p);
  ASSERT_EQ(static_cast<int>(keys.size()), rows);

  // The long description (the earliest date, so the first row) wraps in its column,
  // and the second row starts below its last line.
  ASSERT_EQ(keys[0]->text, QStringLiteral("777"));
  QStringList lines;
  double lastLineBottom = 0;
  for (const Placed& p : texts)
    if (std::abs(p.leftMm - (left + 108.0)) < 0.01 && p.topMm >= keys[0]->topMm && p.topMm < keys[1]->topMm) {
      lines << p.text;
      lastLineBottom = p.item->box.bottomMm();
      EXPECT_LE(p.rightMm, left + 108.0 + 85.5 + 0.01);
    }
  EXPECT_GE(lines.size(), 3);
  EXPECT_EQ(lines.join(QLatin1Char(' ')), longText);
  EXPECT_GE(keys[1]->topMm, lastLineBottom - 0.01);

  for (const char* footer : {"Norda - Sistemas Corporativos - RB", "Emissão:", "15/03/2024", "Pag.:", "1"})
    EXPECT_NE(find(QString::fromUtf8(footer)), nullptr) << footer;
}

}  // namespace
