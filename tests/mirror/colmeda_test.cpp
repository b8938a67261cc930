// Layout colmeda over the host's invoice window on the demo database: whole sheets
// compared with golden text grids (tests/golden/colmeda/), the ESC/P bytes of one
// invoice, the rows the discount and the additional information move to by the
// number of items, and an error while an invoice prints.
//
// The rows checked by hand are listed in each golden's .checked file.
#include "mirror/layoutfixture.h"
#include "module/mirror/layouts.h"
#include "platform/db/dberror.h"

namespace norda::module {
namespace {

using host::test::run;

class Colmeda : public test::LayoutFixture {
 protected:
  Colmeda() : LayoutFixture(LayoutColmeda, "colmeda") {}

  void SetUp() override {
    LayoutFixture::SetUp();
    // No installation settings: the default legal name on the freight service notice.
    qputenv("NORDA_EXPEDICAO_SETTINGS", directory.filePath(QStringLiteral("expedicao.ini")).toUtf8());
  }
  void TearDown() override {
    qunsetenv("NORDA_EXPEDICAO_SETTINGS");
    LayoutFixture::TearDown();
  }
};

TEST_F(Colmeda, DiscountAndRetentionNoticeOfASoapCompany) {
  print({invoice(30015)});
  expectGolden(QStringLiteral("desconto_soap.txt"));
}

TEST_F(Colmeda, HandEnteredInvoiceWithIpiAndFreightServiceNotice) {
  run(handle, "UPDATE NORDA_VEN.PARAMETROS SET IMPRIME_IPI_NOTA = 1, PERCENTUAL_BASE = 20, IMPRIME_FRETE_NOTA = 1");
  run(handle, QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET FRETE = 150, ESPECIE_VOLUMES = '  ' "
                             "WHERE NOTA_SAIDA = 20015"));
  print({invoice(20015)});
  expectGolden(QStringLiteral("servico_ipi.txt"));
}

// The page prints as the form has it; the job says which invoice runs into which rows.
TEST_F(Colmeda, ItemsBeyondTheItemAreaRunOverTheBlocksBelow) {
  print({invoice(10013)});
  expectGolden(QStringLiteral("muitos_itens.txt"));
  EXPECT_EQ(window.RDprint.warnings(),
            QStringList(QStringLiteral("Nota 10013: os itens e as observações vão até a linha 52, sobre as linhas dos "
                                       "totais e do transportador (a partir da linha 43).")));
  print({invoice(30015)});
  EXPECT_TRUE(window.RDprint.warnings().isEmpty());
}

// The freight lies in the ICMS summary rows' bases, spread over them: with two rows (two
// rates) and the freight line, the printed bases and taxes together give back the
// freight and its ICMS once, not once per row.
TEST_F(Colmeda, FreightComesOutOfTheSummaryRowsOnceInAll) {
  const double sequencial = invoice(30015);
  const auto sum = [&](const char* column) {
    return host::test::number(handle, QStringLiteral("SELECT SUM(%1) FROM NORDA_FIS.TRIBUTACAO_SAIDA WHERE"
                                                     " SEQUENCIAL_NOTA_SAIDA = %2 AND TIPO_IMPOSTO = 1"
                                                     " AND TIPO_TRIBUTACAO = 1")
                                          .arg(QLatin1String(column))
                                          .arg(sequencial));
  };
  const double rows = sum("1");
  ASSERT_EQ(rows, 2);
  const double freight = host::test::number(
      handle,
      QStringLiteral("SELECT FRETE FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(sequencial));
  ASSERT_GT(freight, 0);
  print({sequencial});
  const QStringList lines = page();
  const auto amount = [&](int row, int column, int width) {
    return QString(cell(lines, row, column, width))
        .remove(QLatin1Char('.'))
        .replace(QLatin1Char(','), QLatin1Char('.'))
        .toDouble();
  };
  double bases = 0, taxes = 0;
  for (int row = 58; row < 58 + static_cast<int>(rows); ++row) {
    bases += amount(row, 19, 12);
    taxes += amount(row, 57, 12);
  }
  ASSERT_TRUE(cell(lines, 60, 10, 19).startsWith(QStringLiteral("Base Cálculo FRETE")));
  EXPECT_NEAR(amount(60, 30, 9), freight, 0.005);
  EXPECT_NEAR(bases + freight, sum("BASE_CALCULO"), 0.005);
  // The value's first cell keeps the colon of "Valor ICMS Frete:", as on paper.
  EXPECT_NEAR(taxes + amount(60, 59, 8), sum("IMPOSTO_DEBITADO"), 0.005);
}

TEST_F(Colmeda, EscpBytesOfOneInvoice) {
  window.RDprint.destination = dotmatrix::Destination::escpFile(output);
  print({invoice(30015)});
  expectGolden(QStringLiteral("desconto_soap.escp"));
}

// Billing methods C and F take the items statement of the invoice's origin, so a
// hand-entered invoice prints its service lines; any other method keeps the host's
// statement, which lists the products of invoices made from orders only.
TEST_F(Colmeda, ItemsStatementByBillingMethod) {
  const struct {
    const char* method;
    bool serviceLines;
  } cases[] = {{"METODO_C", true}, {"METODO_F", true}, {"METODO_X", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    run(handle, QStringLiteral("UPDATE NORDA.CONFIG_NORDA SET CALCULO_FATURAMENTO = '%1'").arg(c.method));
    print({invoice(20015)});
    EXPECT_EQ(!cell(page(), 28, 15, 40).trimmed().isEmpty(), c.serviceLines) << cell(page(), 28, 1, 80).toStdString();
    print({invoice(30015)});
    EXPECT_NE(cell(page(), 28, 15, 40).trimmed(), "");
  }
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
      // With 12 items and more an item row lies under the total: its text shows
      // through the label's blank, as on paper.
      EXPECT_EQ(lines.value(c.subtotalRow + 2).mid(120, 5), "VALOR");
      EXPECT_EQ(lines.value(c.subtotalRow + 2).mid(126, 13), "TOTAL......: ");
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
