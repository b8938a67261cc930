// Layout dovesca over the host's invoice window on the demo database: whole pages
// compared with golden text grids (tests/golden/dovesca/), the printer's bytes of one
// page, and the freight, body and guideline rows that depend on an invoice's contents.
//
// The rows checked by hand are listed in each golden's .checked file.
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
  print({invoiceFromAnOrder()});
  expectGolden(QStringLiteral("pedido.txt"));
}

// The same page as the printer receives it.
TEST_F(Dovesca, EscpBytesOfAnInvoiceFromAnOrder) {
  window.RDprint.destination = dotmatrix::Destination::escpFile(output);
  print({invoiceFromAnOrder()});
  expectGolden(QStringLiteral("pedido.escp"));
}

TEST_F(Dovesca, HandEnteredInvoice) {
  print({invoice(20015)});
  expectGolden(QStringLiteral("manual.txt"));
}

// The free-zone customer's invoice: its Suframa discount row prints as a text row.
TEST_F(Dovesca, SuframaDiscountRow) {
  print({suframaInvoice()});
  expectGolden(QStringLiteral("suframa.txt"));
}

// A text row whose text holds three lines (CR LF) takes three rows, and its Suframa
// value stands on the row of the last line.
TEST_F(Dovesca, TextRowOfThreeLines) {
  const QString oneLine = QStringLiteral("'Desconto Referente ICMS Suframa'");
  ASSERT_TRUE(window.Q_Item_Nota_MetodoC.sql().join(QLatin1Char('\n')).contains(oneLine));
  window.Q_Item_Nota_MetodoC.sql().replaceInStrings(
      oneLine,
      QStringLiteral("'Desconto' || CHR(13) || CHR(10) || 'Referente ICMS' || CHR(13) || CHR(10) || 'Suframa'"));
  print({suframaInvoice()});
  expectGolden(QStringLiteral("suframa_tres_linhas.txt"));
}

// Row 45 column 26 shows the invoice's freight when the company prints it or the
// freight row (found by the freight type of the last item) is CIF; otherwise "0,00",
// also when there is no freight row.
TEST_F(Dovesca, FreightInTheTotals) {
  const double sequencial = invoiceFromAnOrder();  // freight 398,08
  const struct {
    int imprimeFreteNota;
    int tipoFreteLinha;  // 0: no freight row
    const char* expected;
  } cases[] = {
      {1, 2, "398,08"},
      {0, 1, "398,08"},
      {0, 2, "0,00"},
      {0, 0, "0,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "imprime_frete_nota " << c.imprimeFreteNota << ", freight row "
                                    << c.tipoFreteLinha);
    run(handle, "SAVEPOINT frete");
    run(handle, QStringLiteral("UPDATE NORDA_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = %1").arg(c.imprimeFreteNota));
    run(handle, QStringLiteral("UPDATE NORDA_VEN.PRODUTO SET TIPO_FRETE = '%1'")
                    .arg(c.tipoFreteLinha == 2 ? QLatin1Char('F') : QLatin1Char('C')));
    run(handle, "DELETE FROM NORDA_PEC.PRECO_FRETE");
    if (c.tipoFreteLinha > 0) {
      run(handle, QStringLiteral("INSERT INTO NORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, "
                                 "ID_CIDADE_DESTINO, TIPO_FRETE, PRECO) SELECT 1, N.CODIGO_EMPRESA, CEP.CODIGO_CIDADE, "
                                 "%1, 0.5 FROM NORDA_MAT.NOTA_SAIDA N, NORDA_FIN.CLIENTE CLI, NORDA_FIN.CEP CEP "
                                 "WHERE N.SEQUENCIAL_NOTA_SAIDA = %2 AND CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE "
                                 "AND CEP.CEP = CLI.CEP")
                      .arg(c.tipoFreteLinha)
                      .arg(sequencial));
      ASSERT_EQ(host::test::number(handle, "SELECT COUNT(*) FROM NORDA_PEC.PRECO_FRETE"), 1);
    }
    print({sequencial});
    const QStringList lines = page();
    EXPECT_EQ(cell(lines, 45, 26, 10).trimmed(), c.expected) << lines.value(44).toStdString();
    run(handle, "ROLLBACK TO frete");
  }
}

// Invoice 10013 has 25 items, every one priced below its guideline price here: the
// items run on to row 45 over the totals (the body has no limit of its own), and the
// guideline list stops after twelve entries, three columns of four under their own
// headings.
TEST_F(Dovesca, LongInvoiceOverprintsTotalsAndListsTwelveGuidelinePrices) {
  const double sequencial = invoice(10013);
  priceItemsBelowTheirGuideline(sequencial);
  ASSERT_GE(host::test::number(handle, QStringLiteral("SELECT COUNT(DISTINCT SEQUENCIAL_PRODUTO) FROM "
                                                      "NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                                           .arg(sequencial)),
            13);
  print({sequencial});
  const QStringList lines = page();
  EXPECT_NE(cell(lines, 45, 15, 40).trimmed(), "");  // the 25th item, on the row of the second totals line
  expectTwelveGuidelineEntries(lines, 54);
}

}  // namespace
}  // namespace norda::module
