// Layout dovesca over the host's invoice window on the demo database: whole pages
// compared with golden text grids (tests/golden/dovesca/) and the body, guideline
// and order rows that depend on an invoice's contents.
//
// The goldens were checked by hand against the layout's tables when written:
// - pedido (invoice 30014, made from an order, with a 2.5 % promotional and a 1.5 %
//   granted discount, a body remark of two lines and freight): header rows 4-17 at their columns (the
//   company and invoice number expanded), product rows from 21 at columns 5, 15, 60,
//   70, 76, 84, 97, 113, 135, 149, the discount row after one blank row, the body
//   remark from column 9, the tax-group remarks, the blank row and the freight clause,
//   totals on rows 43 and 45 (freight or "0,00" at 45/26), carrier and volumes on rows
//   48-52, the ICMS summary from row 54 at column 85, the guideline list from row 53
//   at column 10 and the order lines on rows 59-62.
// - manual (hand-entered invoice 20015): items of the service statement, no ICMS
//   summary, no guideline list and no order lines.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "host/hostfixture.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "module/mirror/layouts.h"
#include "platform/db/database.h"
#include "platform/db/formatsettings.h"
#include "support/scripteddialogs.h"

namespace norda::module {
namespace {

using host::test::run;

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares a job with its golden file; NORDA_UPDATE_GOLDEN=1 rewrites the file instead
// (to be checked by hand before it is committed).
void expectGolden(const QString& job, const QString& name) {
  const QString path = QStringLiteral(NORDA_TEST_DATA "/golden/dovesca/") + name;
  const QByteArray printed = readAll(job);
  ASSERT_FALSE(printed.isEmpty()) << "no job written";
  if (qEnvironmentVariableIntValue("NORDA_UPDATE_GOLDEN") == 1) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(printed);
    return;
  }
  EXPECT_EQ(printed, readAll(path)) << "differs from " << path.toStdString();
}

class Dovesca : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFormats = db::formatSettings();
    db::formatSettings().decimalSeparator = u',';  // the installations' separators
    db::formatSettings().thousandSeparator = u'.';
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attach(handle);
    ASSERT_EQ(run(handle, "BEGIN"), "");
    window.RDprint.OpcoesPreview.Preview = false;
    window.RDprint.destination = dotmatrix::Destination::textFile(output);
  }
  void TearDown() override {
    run(handle, "ROLLBACK");
    database.detach();
    db::formatSettings() = savedFormats;
  }

  // As the host does: the user stands on the first invoice, selects these and prints.
  void print(const std::vector<double>& invoices) {
    window.LocalizaNota(invoices.front());
    window.CarregaNotaAtual();
    window.GravaSelecao(invoices);
    dialogs.printAnswers.push_back({true});
    ImpressaoEspelho(&variable, LayoutDovesca).Executa();
  }
  double invoice(int number) {
    return host::test::number(
        handle,
        QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = %1").arg(number));
  }
  // The lines of the first page of the text grid.
  QStringList page() const { return QString::fromUtf8(readAll(output)).split(QLatin1Char('\n')).mid(0, 72); }

  db::FormatSettings savedFormats;
  host::HostConnection connection{host::test::demoDirectory(), host::test::testSettings()};
  sqlite3* handle = connection.handle();
  db::Database database;
  test::ScriptedDialogs dialogs;
  host::EspelhoNotaSaida window{handle, dialogs};
  hostcontract::TF_Espelho_Nota_Saida* variable = &window;
  QTemporaryDir directory;
  QString output = directory.filePath(QStringLiteral("job.txt"));
};

TEST_F(Dovesca, InvoiceFromAnOrder) {
  const double sequencial = invoice(30014);
  run(handle, QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET DESCONTO_CONCEDIDO = 1.5 WHERE SEQUENCIAL_PEDIDO = "
                             "(SELECT SEQUENCIAL_PEDIDO FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                  .arg(sequencial));
  run(handle, QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'Entregar pela manhã.' || "
                             "char(13, 10) || 'Portão 2, doca refrigerada.' WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                  .arg(sequencial));
  print({sequencial});
  expectGolden(output, QStringLiteral("pedido.txt"));
}

TEST_F(Dovesca, HandEnteredInvoice) {
  print({invoice(20015)});
  expectGolden(output, QStringLiteral("manual.txt"));
}

}  // namespace
}  // namespace norda::module
