// Layout pinel over the host's invoice window on the demo database: a whole page
// compared with a golden text grid (tests/golden/pinel/), and the rows that depend on
// an invoice's length and load.
//
// The rows checked by hand are listed in each golden's .checked file.
#include "mirror/layoutfixture.h"
#include "module/mirror/layouts.h"

namespace norda::module {
namespace {

using host::test::run;

class Pinel : public test::LayoutFixture {
 protected:
  Pinel() : LayoutFixture(LayoutPinel, "pinel") {}
};

TEST_F(Pinel, InvoiceFromAnOrder) {
  print({invoiceFromAnOrder()});
  expectGolden(QStringLiteral("pedido.txt"));
}

// Invoice 10013 with three more items, 28 in all, every one below its guideline
// price: the items run from row 31 down to row 58, the first totals row, and the
// guideline list holds twelve entries on rows 76-79 in three columns, each under its
// own heading on row 75.
TEST_F(Pinel, LongInvoiceReachesTheTotalsAndTheGuidelineListMovesDown) {
  const double sequencial = invoice(10013);
  run(handle, QStringLiteral("CREATE TEMP TABLE MAIS_ITENS AS SELECT * FROM NORDA_VEN.ITEM_SAIDA_PRODUTO "
                             "WHERE SEQUENCIAL_NOTA_SAIDA = %1 ORDER BY SEQUENCIAL_ITEM_SAIDA LIMIT 3")
                  .arg(sequencial));
  run(handle, "UPDATE MAIS_ITENS SET SEQUENCIAL_ITEM_SAIDA = SEQUENCIAL_ITEM_SAIDA + 1000000");
  run(handle, "INSERT INTO NORDA_VEN.ITEM_SAIDA_PRODUTO SELECT * FROM MAIS_ITENS");
  ASSERT_EQ(
      host::test::number(
          handle, QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                      .arg(sequencial)),
      28);
  priceItemsBelowTheirGuideline(sequencial);
  print({sequencial});
  const QStringList lines = page();
  ASSERT_EQ(lines.size(), 100);
  EXPECT_EQ(cell(lines, 30, 1, 165).trimmed(), "");
  for (int row = 31; row <= 58; ++row) EXPECT_NE(cell(lines, row, 11, 7).trimmed(), "") << row;
  expectTwelveGuidelineEntries(lines, 75);
}

// An invoice with no load prints "Romaneio " alone, the due dates on the row below,
// and no driver line.
TEST_F(Pinel, InvoiceWithoutALoad) {
  const double sequencial = invoice(30015);
  run(handle, QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NULL "
                             "WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                  .arg(sequencial));
  print({sequencial});
  const QStringList lines = page();
  EXPECT_EQ(lines.value(80), QStringLiteral("         Romaneio"));
  EXPECT_TRUE(lines.value(81).startsWith(QStringLiteral("                             Vencimento ")));
  EXPECT_EQ(lines.value(82).left(23), QStringLiteral("         Representante "));
  EXPECT_EQ(lines.value(83), QString());
}

}  // namespace
}  // namespace norda::module
