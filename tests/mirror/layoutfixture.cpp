/*
 * Carries out the layout fixture's steps over the host's invoice window. SetUp switches the number
 * formats to comma decimals and dot thousands, attaches the module's alias to the host connection
 * inside a transaction, and sends jobs to a text file; TearDown rolls back and restores the
 * formats. print puts the window on the first invoice, stores the selection, scripts one confirmed
 * print dialog and runs the layout. The data helpers edit demo invoices only within the
 * transaction, and page, cell and expectGolden read the written job.
 */
#include "mirror/layoutfixture.h"

#include <QFile>

#include "support/golden.h"

namespace norda::module::test {

namespace {

// A missing file gives an empty array, which expectGolden reports as no job written.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void LayoutFixture::SetUp() {
  // The format settings are shared by every test, so they are saved here and restored in TearDown.
  savedFormats = db::formatSettings();
  db::formatSettings().decimalSeparator = u',';  // the installations' separators
  db::formatSettings().thousandSeparator = u'.';
  database.setDatabaseName(QStringLiteral("Data_Base"));
  database.attach(handle);
  ASSERT_EQ(host::test::run(handle, "BEGIN"), "");
  window.RDprint.OpcoesPreview.Preview = false;
  window.RDprint.destination = dotmatrix::Destination::textFile(output);
}

void LayoutFixture::TearDown() {
  host::test::run(handle, "ROLLBACK");
  database.detach();
  db::formatSettings() = savedFormats;
}

void LayoutFixture::print(const std::vector<double>& invoices) {
  // invoices must not be empty, because its front element is read before the selection is stored.
  window.LocalizaNota(invoices.front());
  window.CarregaNotaAtual();
  window.GravaSelecao(invoices);
  // Scripts one confirmed answer for each call.
  dialogs.printAnswers.push_back({true});
  ImpressaoEspelho(&variable, layout_).Executa();
}

double LayoutFixture::invoice(int number) {
  return host::test::number(
      handle,
      QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = %1").arg(number));
}

double LayoutFixture::invoiceFromAnOrder() {
  // Both updates fall inside the test's transaction and are rolled back in TearDown.
  const double sequencial = invoice(30015);
  host::test::run(
      handle, QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET DESCONTO_CONCEDIDO = 1.5 WHERE SEQUENCIAL_PEDIDO = "
                             "(SELECT SEQUENCIAL_PEDIDO FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                  .arg(sequencial));
  host::test::run(handle,
                  QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'Entregar pela manhã.' || "
                                 "char(13, 10) || 'Portão 2, doca refrigerada.' WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                      .arg(sequencial));
  return sequencial;
}

double LayoutFixture::suframaInvoice() {
  return host::test::number(handle, QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM "
                                                   "NORDA_MAT.NOTA_SAIDA_DESCONTO WHERE TIPO_DESCONTO = 'SF'"));
}

void LayoutFixture::priceItemsBelowTheirGuideline(double invoice) {
  host::test::run(handle, QStringLiteral("DELETE FROM NORDA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = "
                                         "(SELECT TABELA_PAUTA FROM NORDA.CONFIG_NORDA)"));
  host::test::run(
      handle, QStringLiteral("INSERT INTO NORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) "
                             "SELECT DISTINCT (SELECT TABELA_PAUTA FROM NORDA.CONFIG_NORDA), SEQUENCIAL_PRODUTO, 99999 "
                             "FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                  .arg(invoice));
}

// Example with heading row 75: the title is on row 74 at column 10, the headings are on row 75 at
// columns 10, 34 and 58, and values of width 12 sit on rows 76 to 79 at columns 19, 43 and 67.
// Columns 82 to 84 stay blank on rows 75 to 79.
void LayoutFixture::expectTwelveGuidelineEntries(const QStringList& page, int headingRow) {
  EXPECT_EQ(cell(page, headingRow - 1, 10, 13), "Pauta Fiscal:");
  for (const int column : {10, 34, 58}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(cell(page, headingRow, column, 21), "Produto   Valor Pauta");
    for (int row = headingRow + 1; row <= headingRow + 4; ++row)
      EXPECT_EQ(cell(page, row, column + 9, 12), "   99.999,00") << row;
  }
  for (int row = headingRow; row <= headingRow + 4; ++row)
    EXPECT_EQ(cell(page, row, 82, 3).trimmed(), "") << row;  // no fourth column
}

// Row and column both count from 1. A row past the end gives an empty line, and a column past the
// line's end gives an empty string.
QString LayoutFixture::cell(const QStringList& page, int row, int column, int width) {
  return page.value(row - 1).mid(column - 1, width);
}

QStringList LayoutFixture::page() const {
  const QStringList lines = QString::fromUtf8(readAll(output)).split(QLatin1Char('\n'));
  // Keeps the lines before the first form-feed line. If there is none, indexOf gives -1 and mid
  // returns every line.
  return lines.mid(0, lines.indexOf(QStringLiteral("\f")));
}

void LayoutFixture::expectGolden(const QString& name) const {
  const QByteArray printed = readAll(output);
  // Stops the check before comparing when nothing was written.
  ASSERT_FALSE(printed.isEmpty()) << "no job written";
  norda::test::expectGolden(QStringLiteral("%1/%2").arg(QLatin1String(pasta_), name), printed);
}

}  // namespace norda::module::test
