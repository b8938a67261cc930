// Layout bruncato over the host's invoice window (in the bruncato installation's
// statements) on the demo database: whole jobs compared with golden text grids
// (tests/golden/bruncato/), the carried totals against plain SQL over the item rows,
// and the cases that depend on an invoice's contents. The server's time of day on row
// 20 of every sheet is checked for its form and written as hh:mm:ss in the goldens.
//
// The rows checked by hand are listed in each golden's .checked file.
#include <QFile>
#include <QRegularExpression>

#include "mirror/layoutfixture.h"
#include "module/mirror/layouts.h"
#include "platform/db/dberror.h"

namespace norda::module {
namespace {

using host::test::number;
using host::test::run;

class Bruncato : public test::LayoutFixture {
 protected:
  Bruncato() : LayoutFixture(LayoutBruncato, "bruncato") {}

  void SetUp() override {
    LayoutFixture::SetUp();
    window.PreparaInstalacao(QStringLiteral("bruncato"));
    window.NumeroContinuacao = 4711;
  }

  // The long demo invoices (those of the last load with invoices), by their number of
  // item rows.
  double longInvoice(int rows) {
    return number(
        handle,
        QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA N"
                       " WHERE N.SEQUENCIAL_ROMANEIO = (SELECT MAX(SEQUENCIAL_ROMANEIO) FROM NORDA_MAT.NOTA_SAIDA)"
                       "   AND N.ORIGEM = 'A' AND (SELECT COUNT(*) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO I"
                       "   WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) = %1")
            .arg(rows));
  }

  // Prints and replaces the server's time of day on row 20 of every sheet.
  void printJob(const std::vector<double>& invoices) {
    print(invoices);
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    int first = 0;
    for (int i = 0; i < lines.size(); ++i) {
      if (lines[i] != QLatin1String("\f")) continue;
      QString& row20 = lines[first + 19];
      EXPECT_TRUE(time.match(row20.mid(151, 8)).hasMatch()) << row20.toStdString();
      row20.replace(151, 8, QStringLiteral("hh:mm:ss"));
      first = i + 1;
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
  }

  // The job's sheets, each as its rows.
  std::vector<QStringList> sheets() const {
    QFile file(output);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<QStringList> result;
    for (const QString& sheet : QString::fromUtf8(file.readAll()).split(QStringLiteral("\f\n"), Qt::SkipEmptyParts))
      result.push_back(sheet.split(QLatin1Char('\n')));
    return result;
  }

  static QString cell(const QStringList& sheet, int row, int column, int width) {
    return sheet.value(row - 1).mid(column - 1, width);
  }

  // A printed amount ("1.234,56") in cents.
  static long long cents(const QString& printed) {
    QString digits = printed.trimmed();
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    return digits.toLongLong();
  }

  // The sum of the first rows of an invoice made from an order, in cents, as the items
  // statement computes each product's total (products first, in item order; the
  // invoice's charges after them).
  long long firstRowsInCents(double invoice, int rows) {
    return static_cast<long long>(number(
        handle,
        QStringLiteral(
            "SELECT ROUND(SUM(TOTAL) * 100) FROM (SELECT TOTAL FROM ("
            " SELECT 0 GRUPO, I.SEQUENCIAL_ITEM_SAIDA ORDEM,"
            "   ROUND(CASE WHEN COALESCE(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = "
            "'KG'"
            "              THEN CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO_LIQUIDO ELSE I.QUANTIDADE END"
            "              ELSE I.QUANTIDADE END * I.VALOR_UNITARIO * (1 - COALESCE(I.PERCENTUAL_DESCONTO, 0) / 100.0),"
            "         2) TOTAL"
            "   FROM NORDA_VEN.ITEM_SAIDA_PRODUTO I JOIN NORDA_VEN.PRODUTO P USING (SEQUENCIAL_PRODUTO)"
            "  WHERE I.SEQUENCIAL_NOTA_SAIDA = %1"
            " UNION ALL SELECT 1, TIPO, VALOR FROM NORDA_MAT.NOTA_SAIDA_ENCARGO WHERE SEQUENCIAL_NOTA_SAIDA = %1)"
            " ORDER BY GRUPO, ORDEM LIMIT %2)")
            .arg(invoice)
            .arg(rows)));
  }

  // Checks every carried total of the job of an invoice of that many rows: the amount
  // closing a sheet after its twentieth row, and opening the next one when a row
  // follows, is the sum of all rows before.
  void expectCarriedTotals(double invoice, int rows) {
    const std::vector<QStringList> printed = sheets();
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(rows / 20 + 1));
    for (int done = 20; done <= rows; done += 20) {
      SCOPED_TRACE(done);
      const long long expected = firstRowsInCents(invoice, done);
      // Below the "DE TRANSPORTE" line the rows of a continuation sheet start one lower.
      const int closingRow = done == 20 ? 52 : 53;
      const QStringList& closing = printed[static_cast<std::size_t>(done / 20 - 1)];
      EXPECT_EQ(cell(closing, closingRow, 8, 13), "A TRANSPORTAR");
      EXPECT_EQ(cents(cell(closing, closingRow, 66, 9)), expected);
      if (done == rows) continue;
      const QStringList& opening = printed[static_cast<std::size_t>(done / 20)];
      EXPECT_EQ(cell(opening, 32, 8, 13), "DE TRANSPORTE");
      EXPECT_EQ(cents(cell(opening, 32, 65, 10)), expected);
    }
  }
};

TEST_F(Bruncato, TwentyRowsFitOneSheet) {
  const double invoice = longInvoice(20);
  printJob({invoice});
  expectGolden(QStringLiteral("vinte.txt"));
  const std::vector<QStringList> printed = sheets();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(cell(printed[0], 52, 8, 13).trimmed(), "");
  EXPECT_EQ(cell(printed[0], 89, 153, 7).trimmed(), "");
}

TEST_F(Bruncato, TwentyOneRowsCarryTheTotalToASecondSheet) {
  const double invoice = longInvoice(21);
  printJob({invoice});
  expectGolden(QStringLiteral("vinte_e_um.txt"));
  expectCarriedTotals(invoice, 21);
  const std::vector<QStringList> printed = sheets();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(cell(printed[0], 89, 153, 7), "01 / 02");
  EXPECT_EQ(cell(printed[1], 89, 153, 7), "02 / 02");
  EXPECT_NE(cell(printed[1], 33, 11, 27).trimmed(), "");  // the 21st row
}

TEST_F(Bruncato, MoreThanFortyRowsRunOverThreeSheets) {
  const double invoice = longInvoice(44);
  printJob({invoice});
  expectGolden(QStringLiteral("quarenta_e_cinco.txt"));
  expectCarriedTotals(invoice, 45);
}

// Forty rows: the second sheet closes after its twentieth row although none follows,
// so a third sheet carries only the header, the totals and the legend.
TEST_F(Bruncato, FortyRowsLeaveTheTotalsToAThirdSheet) {
  const double invoice = longInvoice(44);
  run(handle, QStringLiteral("DELETE FROM NORDA_MAT.NOTA_SAIDA_ENCARGO WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(invoice));
  run(handle, QStringLiteral("DELETE FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA IN (SELECT "
                             "SEQUENCIAL_ITEM_SAIDA FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1 "
                             "ORDER BY SEQUENCIAL_ITEM_SAIDA DESC LIMIT 4)")
                  .arg(invoice));
  printJob({invoice});
  expectCarriedTotals(invoice, 40);
  const std::vector<QStringList> printed = sheets();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(cell(printed[1], 89, 153, 7), "02 / 02");
  EXPECT_EQ(cell(printed[2], 89, 153, 7), "02 / 02");
  EXPECT_EQ(cell(printed[2], 4, 110, 2), "XX");
  for (int row = 32; row <= 52; ++row) EXPECT_EQ(printed[2].value(row - 1).trimmed(), "") << row;
  EXPECT_NE(cell(printed[2], 60, 145, 10).trimmed(), "");  // the totals
  EXPECT_NE(cell(printed[2], 78, 2, 10).trimmed(), "");    // the legend
}

// Three rows of 0,10, 0,20 and -0,30 among zeros carry exactly nothing: in binary
// floating point their sum is a little above zero and would open the second sheet
// with a "DE TRANSPORTE" line.
TEST_F(Bruncato, CarriedTotalIsExact) {
  const double invoice = longInvoice(21);
  run(handle, QStringLiteral("UPDATE NORDA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'UN', QUANTIDADE = 1,"
                             " PERCENTUAL_DESCONTO = 0, VALOR_UNITARIO = CASE SEQUENCIAL_ITEM_SAIDA - (SELECT "
                             "MIN(SEQUENCIAL_ITEM_SAIDA) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA "
                             "= %1) WHEN 0 THEN 0.1 WHEN 1 THEN 0.2 WHEN 2 THEN -0.3 ELSE 0 END"
                             " WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                  .arg(invoice));
  printJob({invoice});
  const std::vector<QStringList> printed = sheets();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(cell(printed[0], 52, 66, 9), "     0,00");
  EXPECT_NE(cell(printed[1], 32, 8, 13), "DE TRANSPORTE");
  EXPECT_NE(cell(printed[1], 32, 11, 27).trimmed(), "");  // the 21st row moves up
}

// A load charge prints on the invoice loaded first only; on the others its row stays
// empty, but its amount is carried all the same.
TEST_F(Bruncato, LoadChargeOnTheFirstInvoiceOfTheLoadOnly) {
  const double load =
      number(handle,
             "SELECT MIN(N.SEQUENCIAL_ROMANEIO) FROM NORDA_MAT.NOTA_SAIDA N JOIN NORDA_MAT.NOTA_SAIDA_ENCARGO"
             " E USING (SEQUENCIAL_NOTA_SAIDA) WHERE E.TIPO = 3 GROUP BY N.SEQUENCIAL_ROMANEIO "
             "HAVING COUNT(*) > 1");
  const double first = number(handle, QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA N JOIN "
                                                     "NORDA_VEN.PEDIDO P USING (SEQUENCIAL_PEDIDO) WHERE "
                                                     "N.SEQUENCIAL_ROMANEIO = %1 ORDER BY P.ORDEM_CARREGAMENTO LIMIT 1")
                                          .arg(load));
  const double later = number(handle, QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA N JOIN "
                                                     "NORDA_VEN.PEDIDO P USING (SEQUENCIAL_PEDIDO) WHERE "
                                                     "N.SEQUENCIAL_ROMANEIO = %1 ORDER BY P.ORDEM_CARREGAMENTO DESC "
                                                     "LIMIT 1")
                                          .arg(load));
  const QString charge = QStringLiteral("Taxa de carregamento do romaneio");
  printJob({first});
  const QStringList firstSheet = sheets().front();
  const auto chargeRow = std::find_if(firstSheet.begin(), firstSheet.end(),
                                      [&](const QString& row) { return row.mid(10, charge.size()) == charge; });
  ASSERT_NE(chargeRow, firstSheet.end());
  EXPECT_EQ(chargeRow->mid(64, 10), "     85,00");
  printJob({later});
  const QStringList laterSheet = sheets().front();
  for (const QString& row : laterSheet) EXPECT_FALSE(row.contains(charge));

  // On an invoice of 19 products loaded after the first, the charge is the 20th row:
  // empty, yet in the amount carried to the second sheet.
  const double invoice = longInvoice(20);
  run(handle,
      QStringLiteral("DELETE FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA = (SELECT "
                     "MAX(SEQUENCIAL_ITEM_SAIDA) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = "
                     "%1)")
          .arg(invoice));
  run(handle, QStringLiteral("INSERT INTO NORDA_MAT.NOTA_SAIDA_ENCARGO (SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, VALOR)"
                             " VALUES (%1, 3, 'Taxa de carregamento do romaneio', 85), (%1, 4, 'Seguro', 12.5)")
                  .arg(invoice));
  run(handle,
      QStringLiteral("UPDATE NORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = %1 WHERE SEQUENCIAL_NOTA_SAIDA = %2")
          .arg(load)
          .arg(invoice));
  run(handle, QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 999 WHERE SEQUENCIAL_PEDIDO = (SELECT "
                             "SEQUENCIAL_PEDIDO FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                  .arg(invoice));
  printJob({invoice});
  expectCarriedTotals(invoice, 21);
  const std::vector<QStringList> printed = sheets();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].value(51 - 1).trimmed(), "");  // the charge, row 20
  EXPECT_EQ(cell(printed[1], 33, 2, 6), "Seguro");
}

// The free-zone customer's registration, valid on the issue date, leaves out the ICMS
// rate; the next invoice, of a customer without one, shows it again on a sheet of its
// own. The Suframa discount row prints as a body note with its value.
TEST_F(Bruncato, SuframaCustomerWithoutIcmsRate) {
  const double suframa = number(handle,
                                "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA_DESCONTO WHERE "
                                "TIPO_DESCONTO = 'SF'");
  const double other = longInvoice(20);
  ASSERT_LT(
      number(
          handle,
          QStringLiteral("SELECT NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(suframa)),
      number(
          handle,
          QStringLiteral("SELECT NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(other)));
  printJob({suframa, other});
  const std::vector<QStringList> printed = sheets();
  ASSERT_EQ(printed.size(), 2u);
  const int products = static_cast<int>(number(
      handle, QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                  .arg(suframa)));
  for (int row = 32; row < 32 + products; ++row) EXPECT_EQ(cell(printed[0], row, 160, 2).trimmed(), "") << row;
  EXPECT_EQ(cell(printed[0], 32 + products, 2, 31), "Desconto Referente ICMS Suframa");
  EXPECT_EQ(cents(cell(printed[0], 32 + products, 65, 10)),
            static_cast<long long>(number(handle, QStringLiteral("SELECT ROUND(VALOR * 100) FROM "
                                                                 "NORDA_MAT.NOTA_SAIDA_DESCONTO WHERE "
                                                                 "SEQUENCIAL_NOTA_SAIDA = %1")
                                                      .arg(suframa))));
  EXPECT_NE(cell(printed[1], 32, 160, 2).trimmed(), "");
}

// The foreign importer: fixed tax number, "ISENTO" and the gross weight.
TEST_F(Bruncato, ForeignCustomer) {
  const double invoice =
      number(handle, "SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA WHERE CODIGO_CLIENTE = 1");
  printJob({invoice});
  const QStringList sheet = sheets().front();
  EXPECT_EQ(cell(sheet, 15, 110, 26), "00.000.000/0000-0        0");
  EXPECT_EQ(cell(sheet, 20, 115, 6), "ISENTO");
  EXPECT_NE(cell(sheet, 72, 90, 10).trimmed(), "");
}

// Of more than eight classification codes only the first eight are listed.
TEST_F(Bruncato, LegendListsEightClassifications) {
  const double invoice = longInvoice(20);
  run(handle,
      "INSERT INTO NORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM)"
      " SELECT 100 + SEQUENCIAL_PRODUTO, 'K' || SEQUENCIAL_PRODUTO, '0201' || (1000 + SEQUENCIAL_PRODUTO)"
      " FROM NORDA_VEN.PRODUTO");
  run(handle, "UPDATE NORDA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 100 + SEQUENCIAL_PRODUTO");
  ASSERT_GT(number(handle, QStringLiteral("SELECT COUNT(DISTINCT SEQUENCIAL_PRODUTO) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO "
                                          "WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                               .arg(invoice)),
            8);
  printJob({invoice});
  const QStringList sheet = sheets().front();
  static const QRegularExpression entry(QStringLiteral("^K\\d+-0201\\d{4}$"));
  for (int row = 77; row < 85; ++row) EXPECT_TRUE(entry.match(sheet.value(row - 1).trimmed()).hasMatch()) << row;
  EXPECT_EQ(sheet.value(85 - 1).trimmed(), "");
}

// Statements without the installation's columns: the job is closed and the error
// reaches the caller.
TEST_F(Bruncato, HostStatementsWithoutItsColumnsFail) {
  window.PreparaInstalacao(QStringLiteral("dovesca"));
  EXPECT_THROW(print({longInvoice(21)}), db::DatabaseError);
  EXPECT_EQ(window.RDprint.TamanhoQteLinhas, 96);
}

}  // namespace
}  // namespace norda::module
