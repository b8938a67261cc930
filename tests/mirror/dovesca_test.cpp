// Layout dovesca over the host's invoice window on the demo database: whole pages
// compared with golden text grids (tests/golden/dovesca/) and the body, guideline
// and order rows that depend on an invoice's contents.
//
// The goldens were checked by hand against the layout's tables when written:
// - pedido (invoice 30015, made from an order, with a 2.5 % promotional and a 1.5 %
//   granted discount, a body remark of two lines and freight): header rows 4-17 at
//   their columns; product rows 21-25 at columns 5, 15, 60, 70, 76, 84, 97 (quantity
//   for an item with a billing unit, else net weight), 113, 135, 149; row 26 blank;
//   the discounts on rows 27-28; the body remark on rows 29-30 and the tax-group
//   remarks on rows 31-32 at column 9; row 33 blank and the freight clause on row 34;
//   totals on rows 43 and 45; carrier and volumes on rows 48-52; the guideline title
//   at 53/10, its heading at 54/10 and four entries on rows 55-58; the ICMS summary
//   heading at 54/85 and its lines from row 55; the order lines on rows 59-62.
// - suframa (invoice 10011 of the free-zone customer, both discounts): the Suframa
//   row as a text row, its text at column 9 and its value right-aligned in 10 at
//   column 140 on row 25, the discounts on rows 27-28 computed on the products' total
//   of the items query, the guideline list skipping the row without a product.
// - manual (hand-entered invoice 20015): items of the service statement, no ICMS
//   summary, no guideline list and no order lines; an empty personal document number
//   still prints its punctuation at 13/115; the body remark's lines (CR LF) on rows
//   24-25 without accents.
#include "mirror/layoutfixture.h"
#include "module/mirror/layouts.h"

namespace norda::module {
namespace {

using host::test::run;

class Dovesca : public test::LayoutFixture {
 protected:
  Dovesca() : LayoutFixture(LayoutDovesca, "dovesca") {}
};

TEST_F(Dovesca, InvoiceFromAnOrder) {
  const double sequencial = invoice(30015);
  run(handle, QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET DESCONTO_CONCEDIDO = 1.5 WHERE SEQUENCIAL_PEDIDO = "
                             "(SELECT SEQUENCIAL_PEDIDO FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                  .arg(sequencial));
  run(handle, QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'Entregar pela manhã.' || "
                             "char(13, 10) || 'Portão 2, doca refrigerada.' WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                  .arg(sequencial));
  print({sequencial});
  expectGolden(QStringLiteral("pedido.txt"));
}

TEST_F(Dovesca, HandEnteredInvoice) {
  print({invoice(20015)});
  expectGolden(QStringLiteral("manual.txt"));
}

// The free-zone customer's invoice: its Suframa discount row prints as a text row.
TEST_F(Dovesca, SuframaDiscountRow) {
  print(
      {host::test::number(handle, QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA_DESCONTO "
                                                 "WHERE TIPO_DESCONTO = 'SF'"))});
  expectGolden(QStringLiteral("suframa.txt"));
}

// Invoice 10013 has 25 items, every one priced below its guideline price here: the
// items run on to row 45 over the totals (the body has no limit of its own), and the
// guideline list stops after twelve entries, three columns of four under their own
// headings.
TEST_F(Dovesca, LongInvoiceOverprintsTotalsAndListsTwelveGuidelinePrices) {
  const double sequencial = invoice(10013);
  run(handle, QStringLiteral("DELETE FROM NORDA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = "
                             "(SELECT TABELA_PAUTA FROM NORDA.CONFIG_NORDA)"));
  run(handle, QStringLiteral("INSERT INTO NORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) "
                             "SELECT DISTINCT (SELECT TABELA_PAUTA FROM NORDA.CONFIG_NORDA), SEQUENCIAL_PRODUTO, 99999 "
                             "FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                  .arg(sequencial));
  ASSERT_GE(host::test::number(handle, QStringLiteral("SELECT COUNT(DISTINCT SEQUENCIAL_PRODUTO) FROM "
                                                      "NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                                           .arg(sequencial)),
            13);
  print({sequencial});
  const QStringList lines = page();
  const auto cell = [&](int row, int column, int width) { return lines.value(row - 1).mid(column - 1, width); };
  EXPECT_NE(cell(45, 15, 40).trimmed(), "");  // the 25th item, on the row of the second totals line
  EXPECT_EQ(cell(53, 10, 13), "Pauta Fiscal:");
  for (const int column : {10, 34, 58}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(cell(54, column, 21), "Produto   Valor Pauta");
    for (int row = 55; row <= 58; ++row) EXPECT_EQ(cell(row, column + 9, 12), "   99.999,00") << row;
  }
  for (int row = 54; row <= 58; ++row) EXPECT_EQ(cell(row, 82, 3).trimmed(), "") << row;  // no fourth column
}

}  // namespace
}  // namespace norda::module
