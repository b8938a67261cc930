// Layout colmeda over the host's invoice window on the demo database: whole sheets
// compared with golden text grids (tests/golden/colmeda/), the ESC/P bytes of one
// invoice, the rows the discount and the additional information move to by the
// number of items, and an error while an invoice prints.
//
// The goldens were checked by hand against the layout's tables when written:
// - desconto_soap (invoice 30015, company 3 "SOAP", 5 items, 2.5 % discount, ICMS
//   substitution base): header rows 6-21, NCM at 26/65, item rows 28-32 at the columns
//   without IPI, discount rows 35-38 (subtotal, discount value, dots, total), remarks
//   from row 39, row 45 with the real ICMS base and value (SOAP), freight at 47/26 only
//   for a serosa category, transport rows 50-54, the ICMS summary with the freight
//   line from row 57, order lines 62-66 and the retention notice on rows 67-69.
// - servico_ipi (hand-entered invoice 20015, items of the service statement): the
//   item columns with IPI, rows 45/47 at column 116, body note of 101 characters on
//   one row, "DIVERSOS" for a blank volume kind, the freight service notice on rows
//   57-61 (company and customer in different states), no order lines.
// - muitos_itens (invoice 10013, 25 items): the items run on from row 28 over the
//   blocks below; the additional information starts on row 41.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "host/hostfixture.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "module/mirror/layouts.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/formatsettings.h"
#include "support/scripteddialogs.h"

namespace norda::module {
namespace {

using host::test::number;
using host::test::run;

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares a job with its golden file; NORDA_UPDATE_GOLDEN=1 rewrites the file instead
// (to be checked by hand before it is committed).
void expectGolden(const QString& job, const QString& name) {
  const QString path = QStringLiteral(NORDA_TEST_DATA "/golden/colmeda/") + name;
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

class Colmeda : public ::testing::Test {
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
    // No installation settings: the default legal name on the freight service notice.
    qputenv("NORDA_EXPEDICAO_SETTINGS", directory.filePath(QStringLiteral("expedicao.ini")).toUtf8());
  }
  void TearDown() override {
    qunsetenv("NORDA_EXPEDICAO_SETTINGS");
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
    ImpressaoEspelho(&variable, LayoutColmeda).Executa();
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

TEST_F(Colmeda, DiscountAndRetentionNoticeOfASoapCompany) {
  print({invoice(30015)});
  expectGolden(output, QStringLiteral("desconto_soap.txt"));
}

TEST_F(Colmeda, HandEnteredInvoiceWithIpiAndFreightServiceNotice) {
  run(handle, "UPDATE NORDA_VEN.PARAMETROS SET IMPRIME_IPI_NOTA = 1, PERCENTUAL_BASE = 20, IMPRIME_FRETE_NOTA = 1");
  run(handle, QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET FRETE = 150, ESPECIE_VOLUMES = '  ' "
                             "WHERE NOTA_SAIDA = 20015"));
  print({invoice(20015)});
  expectGolden(output, QStringLiteral("servico_ipi.txt"));
}

TEST_F(Colmeda, ItemsBeyondTheItemAreaRunOverTheBlocksBelow) {
  print({invoice(10013)});
  expectGolden(output, QStringLiteral("muitos_itens.txt"));
}

TEST_F(Colmeda, EscpBytesOfOneInvoice) {
  window.RDprint.destination = dotmatrix::Destination::escpFile(output);
  print({invoice(30015)});
  expectGolden(output, QStringLiteral("desconto_soap.escp"));
}

// The discount block and the additional information move with the number of items;
// the invoice with 25 items and body notes is cut down to each count.
TEST_F(Colmeda, DiscountAndRemarksRowsByItemCount) {
  const double sequencial = invoice(10014);
  run(handle, QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 5 WHERE SEQUENCIAL_PEDIDO = "
                             "(SELECT SEQUENCIAL_PEDIDO FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                  .arg(sequencial));
  const struct {
    int items;
    bool discount;
    int subtotalRow;  // 0: no discount block
    int firstRemarkRow;
  } cases[] = {
      {9, true, 35, 39},  {10, true, 38, 41}, {11, true, 36, 40}, {12, true, 36, 40},
      {13, true, 37, 41}, {10, false, 0, 38}, {5, false, 0, 39},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, discount " << c.discount);
    run(handle, "SAVEPOINT cut");
    run(handle,
        QStringLiteral("DELETE FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1 AND ROWID NOT IN "
                       "(SELECT ROWID FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1 "
                       "ORDER BY ROWID LIMIT %2)")
            .arg(sequencial)
            .arg(c.items));
    if (!c.discount) run(handle, "UPDATE NORDA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 0");
    print({sequencial});
    const QStringList lines = page();
    for (int row = 28; row < 28 + c.items; ++row) EXPECT_NE(lines.value(row - 1).mid(4, 7).trimmed(), "") << row;
    if (c.subtotalRow > 0) {
      EXPECT_EQ(lines.value(c.subtotalRow - 1).mid(120, 19), "SUBTOTAL.........: ");
      EXPECT_EQ(lines.value(c.subtotalRow + 2).mid(120, 19), "VALOR TOTAL......: ");
    } else {
      EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains("SUBTOTAL"));
    }
    // The invoice has body notes; their first piece opens the additional information.
    EXPECT_NE(lines.value(c.firstRemarkRow - 1).mid(8, 20).trimmed(), "")
        << lines.value(c.firstRemarkRow - 1).toStdString();
    run(handle, "ROLLBACK TO cut");
  }
}

// A column missing from the host's items statement (kept with any billing method but C
// and F): the job is dropped and the error reaches the caller.
TEST_F(Colmeda, MissingColumnDropsTheJobAndPassesTheErrorOn) {
  run(handle, "UPDATE NORDA.CONFIG_NORDA SET CALCULO_FATURAMENTO = 'METODO_X'");
  window.Q_Item_Nota.setSql(
      {QStringLiteral("SELECT CODIGO_PRODUTO, TIPO_FRETE FROM NORDA_VEN.ITEM_SAIDA_PRODUTO, "
                      "NORDA_VEN.PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA "
                      "AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO")});
  try {
    print({invoice(30015)});
    FAIL() << "no error";
  } catch (const db::DatabaseError& error) {
    EXPECT_TRUE(QString::fromStdString(error.what()).contains("DESCRICAO", Qt::CaseInsensitive)) << error.what();
  }
  EXPECT_FALSE(window.RDprint.isOpen());
  EXPECT_FALSE(QFile::exists(output));  // the header placed before the error is not printed
}

}  // namespace
}  // namespace norda::module
