// Runs the statements of the host's invoice window through the query component on
// the demo database and compares what they return with plain SQL over the raw tables:
// the invoice rows under each billing method (entity or customer register, rural
// property, customer abroad), the items of invoices made from orders (with the
// Suframa row) and by hand, the remarks, the counts, the ICMS summary and colmeda's
// statements. Each test runs in a transaction that is rolled back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "host/invoicewindow/espelhostatements.h"
#include "hostfixture.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace norda::host {
namespace {

using test::number;
using test::run;

// Every row of a plain SQL query, each column as text ("" for NULL).
std::vector<QStringList> rows(sqlite3* handle, const QString& sql) {
  std::vector<QStringList> result;
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK)
      << sqlite3_errmsg(handle);
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
    QStringList row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      row << (raw ? QString::fromUtf8(raw) : QString());
    }
    result.push_back(row);
  }
  sqlite3_finalize(stmt);
  return result;
}

std::vector<double> numbers(sqlite3* handle, const QString& sql) {
  std::vector<double> result;
  for (const QStringList& row : rows(handle, sql)) result.push_back(row.first().toDouble());
  return result;
}

class InvoiceStatements : public ::testing::Test {
 protected:
  void SetUp() override {
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attach(handle);
    ASSERT_EQ(run(handle, "BEGIN"), "");
  }
  void TearDown() override {
    run(handle, "ROLLBACK");
    database.detach();
  }

  std::unique_ptr<db::Query> open(const QStringList& sql, const std::map<QString, double>& binds = {}) {
    auto query = std::make_unique<db::Query>();
    query->setSql(sql);
    for (const auto& [name, value] : binds) query->paramByName(name).setAsFloat(value);
    query->open();
    return query;
  }
  // The invoice statement as the print run completes it, over every invoice.
  std::unique_ptr<db::Query> openInvoices() {
    run(handle, "DELETE FROM CLAUSULA_IN WHERE CHAVE = 1");
    run(handle, "INSERT INTO CLAUSULA_IN (CHAVE, NUMERO) SELECT 1, SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA");
    QStringList sql = sqlImprimeNota();
    sql << QStringLiteral(
               " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORDA.CLAUSULA_IN WHERE CHAVE = 1)")
        << QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    return open(sql);
  }
  std::vector<double> invoicesOfOrigin(const char* origin) {
    return numbers(handle, QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE ORIGEM = '%1'"
                                          " ORDER BY 1")
                               .arg(QLatin1String(origin)));
  }

  HostConnection connection{test::demoDirectory(), test::testSettings()};
  sqlite3* handle = connection.handle();
  db::Database database;
};

QStringList fields(db::Query& query, const QStringList& names) {
  QStringList values;
  for (const QString& name : names) values << query.fieldByName(name).asString();
  return values;
}

// ---- The invoice statement ------------------------------------------------------------

TEST_F(InvoiceStatements, InvoicesOfVisibleCompaniesInNumberOrder) {
  const std::vector<double> expected =
      numbers(handle,
              "SELECT N.SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA N"
              "  LEFT JOIN NORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
              " WHERE COALESCE(R.CODIGO_EMPRESA, N.CODIGO_EMPRESA) IN"
              "       (SELECT CODIGO_EMPRESA FROM NORDA.USUARIO_EMPRESA WHERE USERNAME = 'NORDA')"
              " ORDER BY N.NOTA_SAIDA");
  ASSERT_GT(expected.size(), 40u);
  auto invoices = openInvoices();
  std::vector<double> got;
  for (invoices->first(); !invoices->eof(); invoices->next())
    got.push_back(invoices->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
  EXPECT_EQ(got, expected);

  // Only the selected invoices: key 1 with two of them.
  run(handle, "DELETE FROM CLAUSULA_IN WHERE CHAVE = 1");
  run(handle, QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1), (1, %2)")
                  .arg(expected[5])
                  .arg(expected[2]));
  QStringList sql = sqlImprimeNota();
  sql << QStringLiteral(
             " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORDA.CLAUSULA_IN WHERE CHAVE = 1)")
      << QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  auto two = open(sql);
  ASSERT_EQ(two->recordCount(), 2);
  EXPECT_EQ(two->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat(), expected[2]);
}

// The customer columns of every invoice under each billing method, against the same
// rules written in plain SQL.
TEST_F(InvoiceStatements, CustomerDataFollowBillingMethodRuralPropertyAndAbroad) {
  const QStringList columns{"CGC_CLIENTE",      "INSCRICAO_ESTADUAL_CLIENTE",
                            "ENDERECO_CLIENTE", "BAIRRO_CLIENTE",
                            "CEP_CLIENTE",      "CIDADE_CLIENTE",
                            "UF_CLIENTE",       "FONE_CLIENTE",
                            "NOME_CLIENTE",     "TIPO_PESSOA"};
  for (const char* method : {"METODO_C", "METODO_F", "METODO_A"}) {
    SCOPED_TRACE(method);
    run(handle, QStringLiteral("UPDATE NORDA.CONFIG_NORDA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(method)));
    const bool entity = QLatin1String(method) != QLatin1String("METODO_A");
    const auto from = [&](const char* entityColumn, const char* customerColumn) {
      return entity ? QStringLiteral("E.%1").arg(QLatin1String(entityColumn))
                    : QStringLiteral("C.%1").arg(QLatin1String(customerColumn));
    };
    const QString sql =
        QStringLiteral(
            "SELECT N.SEQUENCIAL_NOTA_SAIDA,"
            "  CASE WHEN C.UF = 'EX' THEN NULL ELSE %1 END,"
            "  CASE WHEN C.UF = 'EX' THEN NULL ELSE %2 END,"
            "  CASE WHEN N.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.DESCRICAO ELSE %3 END,"
            "  CASE WHEN N.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NULL ELSE %4 END,"
            "  CASE WHEN C.UF = 'EX' THEN NULL WHEN N.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PCEP.CEP ELSE %5 END,"
            "  CASE WHEN N.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PCID.NOME ELSE %6 END,"
            "  CASE WHEN C.UF = 'EX' THEN NULL WHEN N.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.UF ELSE %7 END,"
            "  CASE WHEN C.UF = 'EX' THEN NULL ELSE %8 END,"
            "  E.CODIGO_ENTIDADE || ' - ' || E.NOME, C.TIPO_PESSOA"
            " FROM NORDA_MAT.NOTA_SAIDA N"
            " LEFT JOIN NORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
            " LEFT JOIN NORDA_VEN.ENTIDADE E ON E.CODIGO_ENTIDADE = C.CODIGO_ENTIDADE"
            " LEFT JOIN NORDA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL"
            " LEFT JOIN NORDA_FIN.CEP PCEP ON PCEP.CEP = PR.CEP"
            " LEFT JOIN NORDA_FIN.CIDADE PCID ON PCID.CODIGO_CIDADE = PCEP.CODIGO_CIDADE"
            " ORDER BY N.SEQUENCIAL_NOTA_SAIDA")
            .arg(entity ? QStringLiteral("replace(replace(replace(E.CPF_CNPJ, '.', ''), '-', ''), '/', '')")
                        : QStringLiteral("C.CGC"),
                 from("RG_INSCRICAO", "INSCRICAO_ESTADUAL"),
                 entity ? QStringLiteral("E.ENDERECO || ', ' || E.NUMERO") : QStringLiteral("C.ENDERECO"),
                 from("BAIRRO", "BAIRRO"), from("CEP", "CEP"), from("CIDADE", "CIDADE"), from("UF", "UF"),
                 from("FONE", "FONE"));
    std::map<double, QStringList> expected;
    for (const QStringList& row : rows(handle, sql)) expected[row.first().toDouble()] = row.mid(1);
    auto invoices = openInvoices();
    for (invoices->first(); !invoices->eof(); invoices->next()) {
      const double invoice = invoices->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
      EXPECT_EQ(fields(*invoices, columns), expected[invoice]) << "invoice " << invoice;
    }
  }
}

TEST_F(InvoiceStatements, InvoiceBranchesOfTheDemoData) {
  auto invoices = openInvoices();
  std::map<QString, int> seen;
  for (invoices->first(); !invoices->eof(); invoices->next()) {
    const double invoice = invoices->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    const QString customer = QString::number(number(
        handle, QStringLiteral("SELECT CODIGO_CLIENTE FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                    .arg(invoice)));
    const QString f = QStringLiteral("SEQUENCIAL_NOTA_SAIDA = %1").arg(invoice);
    if (customer == QLatin1String("1")) {  // abroad
      ++seen["abroad"];
      EXPECT_EQ(
          fields(*invoices, {"CGC_CLIENTE", "INSCRICAO_ESTADUAL_CLIENTE", "FONE_CLIENTE", "CEP_CLIENTE", "UF_CLIENTE"}),
          QStringList({"", "", "", "", ""}));
      EXPECT_EQ(invoices->fieldByName(QStringLiteral("CIDADE_CLIENTE")).asString(), QStringLiteral("Asunción"));
    }
    if (customer == QLatin1String("4")) {  // the farmer's rural property
      ++seen["rural"];
      EXPECT_EQ(fields(*invoices, {"ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CEP_CLIENTE", "UF_CLIENTE"}),
                QStringList({"Granja Santa Clara - Linha Alegre, km 12", "", "95880137", "RS"}));
    }
    const bool carrier =
        number(handle, QStringLiteral("SELECT ID_TRANSPORTADORA IS NOT NULL FROM NORDA_MAT.NOTA_SAIDA WHERE ") + f) !=
        0;
    if (!carrier) {
      ++seen["own carrier"];
      EXPECT_EQ(invoices->fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).asString(),
                QStringLiteral("O PROPRIO"));
    }
    EXPECT_EQ(invoices->fieldByName(QStringLiteral("TIPO_FRETE")).asString(),
              number(handle, QStringLiteral("SELECT TIPO_FRETE = 'C' FROM NORDA_MAT.NOTA_SAIDA WHERE ") + f) != 0
                  ? QStringLiteral("1")
                  : QStringLiteral("2"));
    // The host's tax functions sum the taxed rows of each tax.
    const struct {
      const char* column;
      const char* sum;
      int tax;
    } totals[] = {{"BASE_ICMS", "BASE_CALCULO", 1},
                  {"IMPOSTO_ICMS", "IMPOSTO_DEBITADO", 1},
                  {"VALOR_TOTAL_IPI", "IMPOSTO_DEBITADO", 2},
                  {"BASE_ICMS_SUBSTITUICAO", "BASE_CALCULO", 3},
                  {"IMPOSTO_ICMS_SUBSTITUICAO", "IMPOSTO_DEBITADO", 3}};
    for (const auto& t : totals) {
      const double raw = number(handle, QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM NORDA_FIS.TRIBUTACAO_SAIDA"
                                                       " WHERE %2 AND TIPO_IMPOSTO = %3 AND TIPO_TRIBUTACAO = 1")
                                            .arg(QLatin1String(t.sum), f)
                                            .arg(t.tax));
      EXPECT_NEAR(invoices->fieldByName(QString::fromLatin1(t.column)).asFloat(), raw, 0.005) << t.column;
      if (t.tax == 3 && raw > 0) ++seen["substitution"];
    }
    EXPECT_LE(invoices->fieldByName(QStringLiteral("DATAS_VENCIMENTO")).asString().size(), 33);
    EXPECT_FALSE(invoices->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).isNull());
  }
  for (const char* branch : {"abroad", "rural", "own carrier", "substitution"}) EXPECT_GT(seen[branch], 0) << branch;
}

// ---- Items ------------------------------------------------------------------------------

TEST_F(InvoiceStatements, ItemsOfInvoicesFromOrdersWithTheSuframaRow) {
  int suframaRows = 0;
  for (double invoice : invoicesOfOrigin("A")) {
    SCOPED_TRACE(invoice);
    const QString f = QStringLiteral("I.SEQUENCIAL_NOTA_SAIDA = %1").arg(invoice);
    const std::vector<QStringList> expected = rows(
        handle,
        QStringLiteral("SELECT I.SEQUENCIAL_ITEM_SAIDA,"
                       "  round((CASE WHEN COALESCE(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_PESO,"
                       "                            P.CODIGO_UNIDADE_MEDIDA) = 'KG'"
                       "              AND I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO_LIQUIDO ELSE I.QUANTIDADE END)"
                       "        * I.VALOR_UNITARIO * (1 - COALESCE(I.PERCENTUAL_DESCONTO, 0) / 100.0), 2)"
                       "  FROM NORDA_VEN.ITEM_SAIDA_PRODUTO I JOIN NORDA_VEN.PRODUTO P USING (SEQUENCIAL_PRODUTO)"
                       " WHERE %1 ORDER BY 1")
            .arg(f));
    const double suframa =
        number(handle, QStringLiteral("SELECT COALESCE(SUM(D.VALOR), 0) FROM NORDA_MAT.NOTA_SAIDA I"
                                      " JOIN NORDA_FIN.CLIENTE C USING (CODIGO_CLIENTE)"
                                      " JOIN NORDA_VEN.CATEGORIA_PEDIDO K USING (ID_CATEGORIA_PEDIDO)"
                                      " JOIN NORDA_MAT.NOTA_SAIDA_DESCONTO D USING (SEQUENCIAL_NOTA_SAIDA)"
                                      " WHERE %1 AND K.VALIDA_SUFRAMA = 1 AND C.SUFRAMA IS NOT NULL"
                                      "   AND C.DATA_VALIDADE_SUFRAMA >= I.DATA_EMISSAO AND D.TIPO_DESCONTO = 'SF'")
                           .arg(f));
    auto items = open(sqlItemNotaMetodoC(), {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
    ASSERT_EQ(items->recordCount(), static_cast<int>(expected.size()) + (suframa > 0 ? 1 : 0));
    double total = 0;
    for (const QStringList& row : expected) {
      EXPECT_EQ(items->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_SAIDA")).asFloat(), row[0].toDouble());
      EXPECT_NEAR(items->fieldByName(QStringLiteral("TOTAL_ITEM")).asFloat(), row[1].toDouble(), 0.005);
      EXPECT_FALSE(items->fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull());
      total += row[1].toDouble();
      items->next();
    }
    if (suframa > 0) {
      ++suframaRows;
      EXPECT_TRUE(items->fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull());
      EXPECT_EQ(items->fieldByName(QStringLiteral("OBSERVACOES_CORPO")).asString(),
                QStringLiteral("Desconto Referente ICMS Suframa"));
      EXPECT_NEAR(items->fieldByName(QStringLiteral("DESCONTO_SUFRAMA")).asFloat(), suframa, 0.005);
    }
    items->first();
    EXPECT_NEAR(items->fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat(), total, 0.01);
    EXPECT_EQ(items->fieldByName(QStringLiteral("QUANTIDADE_REGISTROS")).asInteger(), items->recordCount());
  }
  EXPECT_GT(suframaRows, 0);  // the valid registration; the expired one gives none
}

// ---- The bruncato installation's statements ------------------------------------------

// The same invoices as the base statement, with the customer's Suframa registration
// and the loading order of the invoice and the lowest one among its load's invoices.
TEST_F(InvoiceStatements, BruncatoInvoicesCarrySuframaAndLoadingOrders) {
  std::map<double, QStringList> expected;
  for (const QStringList& row :
       rows(handle,
            "SELECT N.SEQUENCIAL_NOTA_SAIDA, C.SUFRAMA, P.ORDEM_CARREGAMENTO,"
            "  (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM NORDA_MAT.NOTA_SAIDA N2"
            "    JOIN NORDA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = N2.SEQUENCIAL_PEDIDO"
            "   WHERE N2.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO)"
            "  FROM NORDA_MAT.NOTA_SAIDA N LEFT JOIN NORDA_FIN.CLIENTE C USING (CODIGO_CLIENTE)"
            "  LEFT JOIN NORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"))
    expected[row.first().toDouble()] = row.mid(1);
  auto base = openInvoices();
  QStringList sql = sqlImprimeNotaBruncato();
  sql << QStringLiteral(
             " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORDA.CLAUSULA_IN WHERE CHAVE = 1)")
      << QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  auto invoices = open(sql);
  ASSERT_EQ(invoices->recordCount(), base->recordCount());
  int firstOfLoad = 0;
  int laterOnLoad = 0;
  for (invoices->first(), base->first(); !invoices->eof(); invoices->next(), base->next()) {
    const double invoice = invoices->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    SCOPED_TRACE(invoice);
    EXPECT_EQ(base->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat(), invoice);
    const QStringList orders = fields(*invoices, {"ORDEM_CARREGAMENTO", "MENOR_ORDEM_CARREGAMENTO"});
    EXPECT_EQ(QStringList({invoices->fieldByName(QStringLiteral("SUFRAMA")).asString()}) + orders, expected[invoice]);
    EXPECT_EQ(fields(*invoices, {"NOME_CLIENTE", "VALOR_TOTAL", "PLACA_VEICULO"}),
              fields(*base, {"NOME_CLIENTE", "VALOR_TOTAL", "PLACA_VEICULO"}));
    if (!orders[1].isEmpty()) ++(orders[0] == orders[1] ? firstOfLoad : laterOnLoad);
  }
  EXPECT_GT(firstOfLoad, 0);
  EXPECT_GT(laterOnLoad, 0);
}

// The items of the base statements, each with its kind and body note, and the
// invoice's charges after the rows without a product.
TEST_F(InvoiceStatements, BruncatoItemsAddTheChargesAsTextRows) {
  int charged = 0;
  for (const char* origin : {"A", "M"}) {
    for (double invoice : invoicesOfOrigin(origin)) {
      SCOPED_TRACE(invoice);
      const bool fromOrder = QLatin1String(origin) == QLatin1String("A");
      auto base = open(fromOrder ? sqlItemNotaMetodoC() : sqlItemNotaServico(), {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
      auto items = open(fromOrder ? sqlItemNotaMetodoCBruncato() : sqlItemNotaServicoBruncato(),
                        {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
      const std::vector<QStringList> charges =
          fromOrder ? rows(handle, QStringLiteral("SELECT TIPO, DESCRICAO, VALOR FROM NORDA_MAT.NOTA_SAIDA_ENCARGO"
                                                  " WHERE SEQUENCIAL_NOTA_SAIDA = %1 ORDER BY TIPO")
                                       .arg(invoice))
                    : std::vector<QStringList>{};
      ASSERT_EQ(items->recordCount(), base->recordCount() + static_cast<int>(charges.size()));
      for (; !base->eof(); base->next(), items->next()) {
        EXPECT_EQ(fields(*items, {"CODIGO_PRODUTO", "DESCRICAO", "TOTAL_ITEM", "TIPO"}),
                  fields(*base, {"CODIGO_PRODUTO", "DESCRICAO", "TOTAL_ITEM"}) << QString());
        EXPECT_EQ(items->fieldByName(QStringLiteral("DESCONTO_SUFRAMA")).asFloat(),
                  fromOrder ? base->fieldByName(QStringLiteral("DESCONTO_SUFRAMA")).asFloat() : 0.0);
        const bool product = !base->fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull();
        EXPECT_EQ(items->fieldByName(QStringLiteral("OBSERVACAO_CORPO")).asString(),
                  product ? QString() : base->fieldByName(QStringLiteral("OBSERVACOES_CORPO")).asString());
      }
      for (const QStringList& charge : charges) {
        ++charged;
        EXPECT_TRUE(items->fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull());
        EXPECT_TRUE(items->fieldByName(QStringLiteral("OBSERVACAO_CORPO")).isNull());
        EXPECT_EQ(items->fieldByName(QStringLiteral("TIPO")).asFloat(), charge[0].toDouble());
        EXPECT_EQ(items->fieldByName(QStringLiteral("DESCRICAO")).asString(), charge[1]);
        EXPECT_EQ(items->fieldByName(QStringLiteral("TOTAL_ITEM")).asFloat(), charge[2].toDouble());
        items->next();
      }
    }
  }
  EXPECT_GT(charged, 0);
}

TEST_F(InvoiceStatements, ItemsAbroadTakeTheExportDescription) {
  const double invoice = invoicesOfOrigin("A").front();
  run(handle, QStringLiteral("UPDATE NORDA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE ="
                             " (SELECT CODIGO_CLIENTE FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1)")
                  .arg(invoice));
  run(handle, "UPDATE NORDA_VEN.PRODUTO SET DESCRICAO_EXPORTACAO = 'EXPORT ' || SEQUENCIAL_PRODUTO");
  auto items = open(sqlItemNotaMetodoC(), {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
  ASSERT_FALSE(items->isEmpty());  // the ICMS rules of the region abroad apply
  EXPECT_EQ(items->fieldByName(QStringLiteral("DESCRICAO")).asString(),
            QStringLiteral("EXPORT %1").arg(items->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asInteger()));
}

TEST_F(InvoiceStatements, LinesOfInvoicesByHandInDescriptionOrder) {
  const std::vector<double> invoices = invoicesOfOrigin("M");
  ASSERT_GE(invoices.size(), 4u);
  for (double invoice : invoices) {
    SCOPED_TRACE(invoice);
    const std::vector<QStringList> expected =
        rows(handle, QStringLiteral("SELECT DESCRICAO, TOTAL_ITEM FROM NORDA_MAT.ITEM_NOTA_SERVICO"
                                    " WHERE SEQUENCIAL_NOTA_SAIDA = %1 ORDER BY DESCRICAO")
                         .arg(invoice));
    auto items = open(sqlItemNotaServico(), {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
    ASSERT_EQ(items->recordCount(), static_cast<int>(expected.size()));
    double total = 0;
    for (const QStringList& row : expected) total += row[1].toDouble();
    for (const QStringList& row : expected) {
      EXPECT_EQ(items->fieldByName(QStringLiteral("DESCRICAO")).asString(), row[0]);
      EXPECT_EQ(items->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asInteger(), 0);
      EXPECT_EQ(items->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).asString(), QStringLiteral("NULL"));
      EXPECT_NEAR(items->fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat(), total, 0.01);
      items->next();
    }
  }
}

// ---- Remarks, counts, summary ---------------------------------------------------------------

TEST_F(InvoiceStatements, RemarksOfTheIcmsRulesWithoutCarriageReturns) {
  int multiLine = 0;
  for (double invoice : invoicesOfOrigin("A")) {
    SCOPED_TRACE(invoice);
    for (const auto& [statement, length, customer] : {std::tuple{sqlObservacaoMetodoC(), 450, "N.CODIGO_CLIENTE"},
                                                      std::tuple{sqlObservacaoMarchant(), 145,
                                                                 "(SELECT CODIGO_CLIENTE FROM NORDA_VEN.PEDIDO"
                                                                 "  WHERE SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)"}}) {
      std::vector<QStringList> expected =
          rows(handle,
               QStringLiteral("SELECT DISTINCT substr(replace(G.OBSERVACAO, char(13), ''), 1, %1)"
                              "  FROM NORDA_MAT.NOTA_SAIDA N"
                              "  JOIN NORDA_VEN.ITEM_SAIDA_PRODUTO I USING (SEQUENCIAL_NOTA_SAIDA)"
                              "  JOIN NORDA_VEN.PRODUTO P USING (SEQUENCIAL_PRODUTO)"
                              "  JOIN NORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = %2"
                              "  JOIN NORDA_MAT.ESTADO E ON E.UF = C.UF"
                              "  JOIN NORDA_VEN.ITEM_GRUPO_ICMS G ON G.ID_CATEGORIA_PEDIDO = N.ID_CATEGORIA_PEDIDO"
                              "   AND G.ID_GRUPO_PRODUTO = P.ID_GRUPO_PRODUTO AND G.ID_REGIAO_ICMS = E.ID_REGIAO_ICMS"
                              " WHERE N.SEQUENCIAL_NOTA_SAIDA = %3 AND trim(G.OBSERVACAO) <> '' ORDER BY 1")
                   .arg(length)
                   .arg(QLatin1String(customer))
                   .arg(invoice));
      auto remarks = open(statement, {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
      std::vector<QStringList> got;
      for (remarks->first(); !remarks->eof(); remarks->next()) {
        const QString remark = remarks->fieldByName(QStringLiteral("OBSERVACAO")).asString();
        EXPECT_FALSE(remark.contains(QChar(13)));
        if (remark.contains(QChar(10))) ++multiLine;
        got.push_back({remark});
      }
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, expected);
    }
  }
  EXPECT_GT(multiLine, 0);
}

TEST_F(InvoiceStatements, CountsOfMarchantOrdersAndDistributionLoads) {
  int marchant = 0;
  int distribution = 0;
  for (double load : numbers(handle, "SELECT SEQUENCIAL_ROMANEIO FROM NORDA_VEN.ROMANEIO")) {
    const double orders = number(handle, QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.PEDIDO P"
                                                        " JOIN NORDA_FIN.REPRESENTANTE R USING (CODIGO_REPRESENTANTE)"
                                                        " WHERE R.ID_TIPO_COMISSAO = 3 AND P.SEQUENCIAL_ROMANEIO = %1")
                                             .arg(load));
    const double distributes = number(
        handle,
        QStringLiteral("SELECT DISTRIBUIR = 'C' FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(load));
    EXPECT_EQ(open(sqlVerificaMarchant(), {{"SEQUENCIAL_ROMANEIO", load}})
                  ->fieldByName(QStringLiteral("QUANTIDADE"))
                  .asFloat(),
              orders);
    EXPECT_EQ(open(sqlVerificaDistribuicao(), {{"SEQUENCIAL_ROMANEIO", load}})
                  ->fieldByName(QStringLiteral("QUANTIDADE"))
                  .asFloat(),
              distributes);
    marchant += orders > 0;
    distribution += distributes > 0;
  }
  EXPECT_GT(marchant, 0);
  EXPECT_GT(distribution, 0);
}

TEST_F(InvoiceStatements, IcmsSummaryParametersAndFreightRow) {
  for (double invoice : numbers(handle, "SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA")) {
    SCOPED_TRACE(invoice);
    const std::vector<QStringList> expected =
        rows(handle, QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA"
                                    "  FROM NORDA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1"
                                    "   AND TIPO_IMPOSTO = 1 AND TIPO_TRIBUTACAO = 1 ORDER BY 1, 3")
                         .arg(invoice));
    auto summary = open(sqlResumo(), {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
    ASSERT_EQ(summary->recordCount(), static_cast<int>(expected.size()));
    for (const QStringList& row : expected) {
      EXPECT_EQ(summary->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), row[0]);
      EXPECT_NEAR(summary->fieldByName(QStringLiteral("BASE_CALCULO")).asFloat(), row[1].toDouble(), 0.005);
      EXPECT_EQ(summary->fieldByName(QStringLiteral("CONTADOR")).asInteger(), static_cast<int>(expected.size()));
      summary->next();
    }
  }
  EXPECT_EQ(open(sqlParametros(), {{"codigo_empresa", 2}})->fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat(),
            20);
  // The freight price of the customer's city for the company and freight type.
  const QStringList priced = rows(handle,
                                  "SELECT N.SEQUENCIAL_NOTA_SAIDA, P.PRECO FROM NORDA_MAT.NOTA_SAIDA N"
                                  " JOIN NORDA_FIN.CLIENTE C USING (CODIGO_CLIENTE) JOIN NORDA_FIN.CEP USING (CEP)"
                                  " JOIN NORDA_PEC.PRECO_FRETE P ON P.ID_CIDADE_DESTINO = CEP.CODIGO_CIDADE"
                                  "  AND P.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND P.TIPO_FRETE = 2 ORDER BY 1")
                                 .front();
  auto freight = open(sqlFrete(), {{"SEQUENCIAL_NOTA_SAIDA", priced[0].toDouble()}, {"tipo_frete", 2}});
  ASSERT_EQ(freight->recordCount(), 1);
  EXPECT_EQ(freight->fieldByName(QStringLiteral("tipo_frete")).asInteger(), 2);
}

TEST_F(InvoiceStatements, ColmedaWeightsStatesAndFlourTotals) {
  for (double invoice : invoicesOfOrigin("A")) {
    SCOPED_TRACE(invoice);
    const QStringList expected =
        rows(handle,
             QStringLiteral("SELECT SUM(I.PESO_LIQUIDO), SUM(I.PESO_LIQUIDO + P.PESO_EMBALAGEM * I.QUANTIDADE),"
                            "       COUNT(DISTINCT COALESCE(P.TIPO_FRETE, 'C'))"
                            "  FROM NORDA_VEN.ITEM_SAIDA_PRODUTO I JOIN NORDA_VEN.PRODUTO P USING (SEQUENCIAL_PRODUTO)"
                            " WHERE I.SEQUENCIAL_NOTA_SAIDA = %1")
                 .arg(invoice))
            .front();
    auto weights = open(sqlPesoNota(), {{"SEQUENCIAL_NOTA_SAIDA", invoice}});
    EXPECT_NEAR(weights->fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat(), expected[0].toDouble(), 0.001);
    EXPECT_NEAR(weights->fieldByName(QStringLiteral("PESO_BRUTO")).asFloat(), expected[1].toDouble(), 0.001);
    EXPECT_EQ(open(sqlNotaFarinha(), {{"SEQUENCIAL_NOTA_SAIDA", invoice}})->recordCount(), expected[2].toInt());
    const QStringList states =
        rows(handle,
             QStringLiteral("SELECT N.CODIGO_EMPRESA, E.UF, C.UF FROM NORDA_MAT.NOTA_SAIDA N"
                            " JOIN NORDA_FIS.EMPRESA E USING (CODIGO_EMPRESA)"
                            " JOIN NORDA_FIN.CLIENTE C USING (CODIGO_CLIENTE) WHERE N.SEQUENCIAL_NOTA_SAIDA = %1")
                 .arg(invoice))
            .front();
    auto company =
        open(sqlPesquisaEmpresa(), {{"CODIGO_EMPRESA", states[0].toDouble()}, {"SEQUENCIAL_NOTA_SAIDA", invoice}});
    EXPECT_EQ(fields(*company, {"UF_EMPRESA", "UF_NOTA"}), states.mid(1));
  }
}

}  // namespace
}  // namespace norda::host
