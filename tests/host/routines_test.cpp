// The host's routines give the results the module relies on: the company of each
// connection, company rights, error messages, refused plants, the shipping-stock
// allocation, the boxes of a load, the invoice tax functions and due dates, the
// accounting check, the role password, SYSDATE and USER.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/routines/errormessage.h"
#include "hostfixture.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

namespace norda::host {
namespace {

using test::number;
using test::run;
using test::text;
namespace demoload = test::demoload;

// Fixture giving each test a fresh connection to the demo data with the default test settings;
// tests that change rows undo them or work on a copy, so later tests see the demo as shipped.
class HostRoutines : public ::testing::Test {
 protected:
  HostConnection connection{test::demoDirectory(), test::testSettings()};
  // Raw handle of the fixture's connection; it must stay declared after connection, because
  // members are initialised in declaration order and handle() needs a constructed connection.
  sqlite3* db = connection.handle();
};

// The session company lives in each connection, not in the shared data: changing it on db leaves a
// second connection on the same directory at the default.
TEST_F(HostRoutines, CompanyIsKeptPerConnection) {
  HostConnection other(test::demoDirectory(), test::testSettings());
  EXPECT_EQ(number(db, "SELECT norda__pkg_norda__set_empresa(2)"), 0);  // a procedure: NULL
  EXPECT_EQ(number(db, "SELECT norda__pkg_norda__get_empresa()"), 2);
  // A fresh connection with the test settings starts at company 1.
  EXPECT_EQ(number(other.handle(), "SELECT norda__pkg_norda__get_empresa()"), 1);
  // run returns the error text of a failed statement and an empty string on success, so a
  // non-empty result means that setting a NULL company is refused.
  EXPECT_NE(run(db, "SELECT norda__pkg_norda__set_empresa(NULL)"), "");
}

TEST_F(HostRoutines, APlannedFailureIsRaisedOnceByItsRoutine) {
  // The planned failure names one routine and the error text it should raise.
  connection.session().plannedFailure = {"norda__pkg_norda__get_empresa", "ORA-20100: CTB_ONLINE falhou"};
  EXPECT_EQ(number(db, "SELECT norda__permissao_empresa(1)"), 1);  // another routine is unaffected
  // The first call to the named routine raises the planned text instead of returning.
  EXPECT_TRUE(run(db, "SELECT norda__pkg_norda__get_empresa()").contains(QStringLiteral("CTB_ONLINE")));
  // The second call returns the normal company 1 again, showing the failure is used up after one
  // raise.
  EXPECT_EQ(number(db, "SELECT norda__pkg_norda__get_empresa()"), 1);
}

TEST_F(HostRoutines, CompanyRightsFollowTheLogin) {
  // Same demo data, but logged in as VENDEDOR, whose rights differ from the default login.
  HostConnection seller(test::demoDirectory(), test::testSettings("VENDEDOR"));
  const struct {
    sqlite3* handle;
    int company;
    int allowed;
  } cases[] = {{db, 1, 1}, {db, 3, 1}, {db, 4, 0}, {seller.handle(), 2, 1}, {seller.handle(), 3, 0}};
  // Each case pairs a connection with a company and the expected flag: 1 if the login may use that
  // company, 0 if not; the company number is streamed into any failure message.
  for (const auto& c : cases)
    EXPECT_EQ(number(c.handle, QStringLiteral("SELECT norda__permissao_empresa(%1)").arg(c.company)), c.allowed)
        << c.company;
  // Applied as a filter over every company, the default login passes exactly three rows.
  EXPECT_EQ(number(db, "SELECT COUNT(*) FROM NORDA_FIS.EMPRESA WHERE norda__permissao_empresa(CODIGO_EMPRESA) = 1"), 3);
}

TEST_F(HostRoutines, ErrorMessagesReadAsShortPortugueseTexts) {
  const struct {
    const char* raw;
    const char* message;
  } cases[] = {
      {"ORA-20015: Pedido bloqueado por limite de crédito.\nORA-06512: at line 3",
       "Pedido bloqueado por limite de crédito."},
      {"ORA-01476: divisor is equal to zero",
       "Divisão por zero no cálculo. Verifique os pesos e quantidades dos produtos."},
      {"UNIQUE constraint failed: CLAUSULA_IN.CHAVE",
       "Registro já cadastrado: a chave CLAUSULA_IN.CHAVE está duplicada."},
      {"NOT NULL constraint failed: ROMANEIO.DATA", "Campo obrigatório não informado: ROMANEIO.DATA."},
      {"no such table: NORDA_VEN.ROMANEIOS", "Tabela ou visão inexistente: NORDA_VEN.ROMANEIOS."},
      {"ORA-00942: table or view does not exist", "Tabela ou visão inexistente."},  // no English tail
      {"disk I/O error\nmore", "Erro no banco de dados: disk I/O error"},
      {"", ""},
  };
  // Application errors keep only their own first line, known codes become fixed Portuguese texts,
  // constraint and missing-table messages get a Portuguese prefix, unknown ones keep their first
  // line behind a generic prefix, and an empty text stays empty.
  for (const auto& c : cases)
    EXPECT_EQ(userMessageForError(QString::fromUtf8(c.raw)), QString::fromUtf8(c.message)) << c.raw;
  // The same translation is reachable from SQL through the error package's routine.
  EXPECT_EQ(text(db, "SELECT norda__pkg_erro__mensagem_erro('ORA-00054: resource busy')"),
            "Registro em uso por outro usuário. Tente novamente em instantes.");
}

TEST_F(HostRoutines, RefusedPlantsOfACustomerLine) {
  EXPECT_EQ(text(db,
                 "SELECT norda_fin__pkg_cliente__sif_bloqueado(ID_LINHA_CLIENTE) FROM NORDA_VEN.LINHA_CLIENTE"
                 " WHERE CODIGO_CLIENTE = 5 AND SEQUENCIAL_LINHA = 2"),
            "2880");
  EXPECT_EQ(text(db,
                 "SELECT COALESCE(norda_fin__pkg_cliente__sif_bloqueado(ID_LINHA_CLIENTE), 'none')"
                 "  FROM NORDA_VEN.LINHA_CLIENTE WHERE CODIGO_CLIENTE = 5 AND SEQUENCIAL_LINHA = 4"),
            "none");
}

// Customer 5 refuses plant 2880 and goods older than 30 days on frozen beef; his
// orders on today's loads of company 1 get stock that meets both, within what he asked,
// oldest first.
TEST_F(HostRoutines, ShippingStockAllocatesTheOldestAcceptedStock) {
  // The demo's today fills both the second and third arguments; company 1 is the first.
  const QString call =
      QStringLiteral("SELECT norda_ven__calcula_estoque_embarque(1, %1, %1, 0, 0)").arg(test::kDemoToday);
  // Success fills the temporary tables: stock candidates and order restrictions, with orders of
  // customer 5 among them.
  EXPECT_EQ(run(db, call), "");
  EXPECT_GT(number(db, "SELECT COUNT(*) FROM ESTOQUE_PRODUTO_PEDIDO_TMP"), 0);
  EXPECT_GT(number(db,
                   "SELECT COUNT(*) FROM EMBARQUE_PEDIDOS_RESTRICAO_TMP E"
                   "  JOIN NORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = E.SEQUENCIAL_PEDIDO"
                   " WHERE P.CODIGO_CLIENTE = 5"),
            0);
  const QString allocationsOfFrozenBeef = QStringLiteral(
      "  FROM ESTOQUE_ALOCADO_EMBARQUE_TMP A"
      "  JOIN EMBARQUE_PEDIDOS_RESTRICAO_TMP E ON E.ID_EMBARQUE_PEDIDOS_REST = A.ID_EMBARQUE_PEDIDOS_REST"
      "  JOIN ESTOQUE_PRODUTO_PEDIDO_TMP S ON S.ID_ESTOQUE_PRODUTO_PEDIDO = A.ID_ESTOQUE_PRODUTO_PEDIDO"
      "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO"
      " WHERE E.CODIGO_CLIENTE = 5 AND PR.SEQUENCIAL_LINHA = 2");
  EXPECT_GT(number(db, "SELECT COUNT(*)" + allocationsOfFrozenBeef), 0);
  // Any allocated stock from plant 2880 or produced more than 30 days before today counts as a
  // failure; dates compare as day numbers, so today minus 30 is a date.
  EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(*)%1 AND (S.CODIGO_SIF = 2880 OR S.DATA_PRODUCAO < %2 - 30)")
                           .arg(allocationsOfFrozenBeef)
                           .arg(test::kDemoToday)),
            0);
  // Per order and product, the allocated total may not exceed the quantity ordered in units ('U');
  // a group with no unit items gets a NULL sum, the comparison is NULL and the group is not
  // counted.
  EXPECT_EQ(number(db,
                   "SELECT COUNT(*) FROM (SELECT E.SEQUENCIAL_PEDIDO, S.SEQUENCIAL_PRODUTO, SUM(A.QUANTIDADE_ALOCADA) Q"
                   "  FROM ESTOQUE_ALOCADO_EMBARQUE_TMP A"
                   "  JOIN EMBARQUE_PEDIDOS_RESTRICAO_TMP E USING (ID_EMBARQUE_PEDIDOS_REST)"
                   "  JOIN ESTOQUE_PRODUTO_PEDIDO_TMP S USING (ID_ESTOQUE_PRODUTO_PEDIDO)"
                   " GROUP BY 1, 2) X"
                   " WHERE X.Q > (SELECT SUM(I.QUANTIDADE) FROM NORDA_VEN.ITEM_PEDIDO I"
                   "               WHERE I.SEQUENCIAL_PEDIDO = X.SEQUENCIAL_PEDIDO AND I.TIPO_UNIDADE_MEDIDA = 'U'"
                   "                 AND I.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO)"),
            0);

  // Asking for fewer boxes than he accepts leaves a choice: the oldest are taken, and
  // no older box he accepts is left over.
  run(db, "SAVEPOINT fewer");
  // Inside the savepoint, every unshipped item of customer 5 asks for only 2, so accepted stock
  // exceeds demand and the order of choice matters.
  EXPECT_EQ(run(db,
                "UPDATE NORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 2 WHERE EXPEDIDO = 0 AND SEQUENCIAL_PEDIDO IN"
                " (SELECT SEQUENCIAL_PEDIDO FROM NORDA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 5)"),
            "");
  // The allocation runs again on the reduced quantities.
  EXPECT_EQ(run(db, call), "");
  EXPECT_GT(number(db, "SELECT COUNT(*)" + allocationsOfFrozenBeef), 0);
  // An allocated stock row fails if the same product has an older stock row that he would accept
  // (within 30 days, not plant 2880) whose quantity is more than everything allocated from it.
  EXPECT_EQ(
      number(db, QStringLiteral("SELECT COUNT(*)%1 AND EXISTS (SELECT 1 FROM NORDA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP O"
                                " WHERE O.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO"
                                "   AND O.DATA_PRODUCAO < S.DATA_PRODUCAO AND O.DATA_PRODUCAO >= %2 - 30"
                                "   AND O.CODIGO_SIF <> 2880 AND O.QUANTIDADE > (SELECT COALESCE("
                                "       SUM(T.QUANTIDADE_ALOCADA), 0) FROM NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP T"
                                "        WHERE T.ID_ESTOQUE_PRODUTO_PEDIDO = O.ID_ESTOQUE_PRODUTO_PEDIDO))")
                     .arg(allocationsOfFrozenBeef)
                     .arg(test::kDemoToday)),
      0)
      << "a newer box taken while an older accepted one was left";
  // ROLLBACK TO undoes the quantity change but keeps the savepoint open, so RELEASE is still
  // needed to end it.
  run(db, "ROLLBACK TO fewer");
  run(db, "RELEASE fewer");
}

// Boxes of a load: those read into its lots, or those its waiting items will take.
TEST_F(HostRoutines, BoxesOfALoadCountLotsOrWaitingItems) {
  // For a load whose items were read into lots, each lot row of an item not yet labelled, on an
  // order not in situation E or C, is one box.
  const int withLots = demoload::kWithLots;
  EXPECT_EQ(
      number(db, QStringLiteral("SELECT SUM(TOTAL_CAIXAS) FROM norda_pcp__pkg_lote_entrada__ppl_caixa_expedida(%1)")
                     .arg(withLots)),
      number(db,
             QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.PEDIDO P"
                            "  JOIN NORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                            "  JOIN NORDA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
                            " WHERE P.SEQUENCIAL_ROMANEIO = %1 AND P.SITUACAO NOT IN ('E', 'C') AND I.ROTULO IS NULL")
                 .arg(withLots)));
  // For a waiting load, unit items count their quantity, while weighed items are divided by the
  // net weight per box and rounded up: 25 kg at 10 kg a box gives CAST 2, and 2.5 > 2 adds 1, so 3
  // boxes.
  const int waiting = demoload::kWaiting;
  EXPECT_EQ(
      number(db, QStringLiteral("SELECT SUM(TOTAL_CAIXAS) FROM norda_pcp__pkg_lote_entrada__ppl_caixa_expedida(%1)")
                     .arg(waiting)),
      number(db,
             QStringLiteral(
                 "SELECT SUM(CASE I.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN I.QUANTIDADE"
                 "   ELSE CAST(I.QUANTIDADE / PR.PESO_LIQUIDO AS INTEGER)"
                 "        + (I.QUANTIDADE / PR.PESO_LIQUIDO > CAST(I.QUANTIDADE / PR.PESO_LIQUIDO AS INTEGER)) END)"
                 "  FROM NORDA_VEN.PEDIDO P JOIN NORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                 "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                 " WHERE P.SEQUENCIAL_ROMANEIO = %1 AND P.SITUACAO NOT IN ('E', 'C') AND I.ROTULO IS NULL")
                 .arg(waiting)));
  // The waiting load's rows carry planned dates, with validity after production.
  EXPECT_GT(number(db, QStringLiteral("SELECT COUNT(*) FROM norda_pcp__pkg_lote_entrada__ppl_caixa_expedida(%1)"
                                      " WHERE DATA_PRODUCAO IS NOT NULL AND DATA_VALIDADE > DATA_PRODUCAO")
                           .arg(waiting)),
            0);
  // Calling the table-valued routine without its load argument must fail.
  EXPECT_NE(run(db, "SELECT * FROM norda_pcp__pkg_lote_entrada__ppl_caixa_expedida"), "");
}

// Waiting items of every load take their boxes from one stock: summed over all the
// company's loads, no product, production date and validity has more boxes than the
// entry lots hold (a box planned for two loads would show as a surplus).
TEST_F(HostRoutines, NoBoxIsPlannedForTwoLoads) {
  // Planned boxes of all company-1 loads, grouped by product, production date and validity; the
  // routine is called once for each load row.
  const char* perGroup =
      "SELECT C.CODIGO_PRODUTO, C.DATA_PRODUCAO, C.DATA_VALIDADE, SUM(C.TOTAL_CAIXAS) PLANNED"
      "  FROM NORDA_VEN.ROMANEIO R, norda_pcp__pkg_lote_entrada__ppl_caixa_expedida(R.SEQUENCIAL_ROMANEIO) C"
      " WHERE R.CODIGO_EMPRESA = 1 AND C.DATA_PRODUCAO IS NOT NULL GROUP BY 1, 2, 3";
  // More than 10 groups are required so that the surplus check below is not passed by empty data.
  ASSERT_GT(number(db, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(QLatin1String(perGroup))), 10);
  // A group fails when its planned boxes exceed the entry lots of the same product and dates; each
  // lot row is one box.
  EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(*) FROM (%1) P WHERE P.PLANNED > ("
                                      "SELECT COUNT(*) FROM NORDA_PCP.LOTE_ENTRADA L"
                                      "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
                                      " WHERE L.CODIGO_EMPRESA = 1 AND PR.CODIGO_PRODUTO = P.CODIGO_PRODUTO"
                                      "   AND L.DATA_PRODUCAO = P.DATA_PRODUCAO AND L.DATA_VALIDADE = P.DATA_VALIDADE)")
                           .arg(QLatin1String(perGroup))),
            0);
  // The plan follows the stock: without free boxes, the waiting load's boxes have no dates.
  const QString datedOfWaiting = QStringLiteral(
                                     "SELECT COUNT(*) FROM norda_pcp__pkg_lote_entrada__ppl_caixa_expedida(%1)"
                                     " WHERE DATA_PRODUCAO IS NOT NULL")
                                     .arg(demoload::kWaiting);
  // The waiting load starts with dated boxes, so the check at 210 is meaningful.
  ASSERT_GT(number(db, datedOfWaiting), 0);
  ASSERT_EQ(run(db, "BEGIN"), "");
  // Entry lots with no order lot are the free boxes; deleting them inside the transaction leaves
  // nothing to plan from.
  ASSERT_EQ(run(db, "DELETE FROM NORDA_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NULL"), "");
  EXPECT_EQ(number(db, datedOfWaiting), 0);
  ASSERT_EQ(run(db, "ROLLBACK"), "");
  // After the rollback the dates return, so the plan is not fixed by an earlier computation.
  EXPECT_GT(number(db, datedOfWaiting), 0);
}

// Another workstation's commit reaches the plan of a connection that planned before it.
TEST_F(HostRoutines, APlanFollowsAnotherConnectionsCommit) {
  // The demo files are copied so that deleting lots does not change the directory other tests
  // open.
  QTemporaryDir copy;
  for (const QFileInfo& file : QDir(test::demoDirectory()).entryInfoList(QDir::Files))
    ASSERT_TRUE(QFile::copy(file.filePath(), copy.filePath(file.fileName())));
  HostConnection planner(copy.path(), test::testSettings());
  HostConnection other(copy.path(), test::testSettings());
  const QString dated = QStringLiteral(
                            "SELECT COUNT(*) FROM norda_pcp__pkg_lote_entrada__ppl_caixa_expedida(%1)"
                            " WHERE DATA_PRODUCAO IS NOT NULL")
                            .arg(demoload::kWaiting);
  // The planner computes its plan before the other connection changes anything.
  ASSERT_GT(number(planner.handle(), dated), 0);
  // Outside a transaction the delete commits at once.
  ASSERT_EQ(run(other.handle(), "DELETE FROM NORDA_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NULL"), "");
  // The planner's next call sees the committed delete instead of reusing its earlier plan.
  EXPECT_EQ(number(planner.handle(), dated), 0);
}

// The tax functions agree with the invoice's items, summed independently.
TEST_F(HostRoutines, InvoiceTaxFunctionsAgreeWithTheItems) {
  // Per invoice, IPI is summed as stored, and ICMS is rebuilt from each item: weight for KG
  // products, otherwise quantity, times price, less discount, times rate, rounded to cents; 10 kg
  // at 20.00 with 5% discount and 12% gives 200 × 0.95 × 0.12 = 22.80.
  const QString itemSums = QStringLiteral(
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA, SUM(I.VALOR_IPI) IPI,"
      "       SUM(ROUND((CASE WHEN PR.CODIGO_UNIDADE_PESO = 'KG' THEN I.PESO_LIQUIDO ELSE I.QUANTIDADE END)"
      "                 * I.VALOR_UNITARIO * (1 - I.PERCENTUAL_DESCONTO / 100.0) * I.ALIQUOTA_ICMS / 100.0, 2)) ICMS"
      "  FROM NORDA_MAT.NOTA_SAIDA NS JOIN NORDA_VEN.ITEM_SAIDA_PRODUTO I USING (SEQUENCIAL_NOTA_SAIDA)"
      "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " GROUP BY 1");
  // Differences up to 0.05 for IPI and 0.15 for ICMS are tolerated, for the rounding of item-wise
  // sums.
  EXPECT_EQ(number(db, "SELECT COUNT(*) FROM (" + itemSums +
                           ") X WHERE ABS(norda_fis__valor_ipi(X.SEQUENCIAL_NOTA_SAIDA) - X.IPI) > 0.05"
                           "    OR ABS(norda_fis__valor_icms(X.SEQUENCIAL_NOTA_SAIDA) - X.ICMS) > 0.15"),
            0);
  // At least one invoice has IPI, so the comparison above did not pass on zeros alone.
  EXPECT_GT(
      number(db, "SELECT COUNT(*) FROM NORDA_MAT.NOTA_SAIDA WHERE norda_fis__valor_ipi(SEQUENCIAL_NOTA_SAIDA) > 0"), 0);
  // Some invoice has tax substitution, with a base larger than its tax.
  EXPECT_GT(number(db,
                   "SELECT COUNT(*) FROM NORDA_MAT.NOTA_SAIDA"
                   " WHERE norda_fis__valor_icms_substituicao(SEQUENCIAL_NOTA_SAIDA) > 0"
                   "   AND norda_fis__base_icms_substituicao(SEQUENCIAL_NOTA_SAIDA) >"
                   "       norda_fis__valor_icms_substituicao(SEQUENCIAL_NOTA_SAIDA)"),
            0);
  // An invoice that does not exist gives a base of 0, not an error.
  EXPECT_EQ(number(db, "SELECT norda_fis__base_icms(-1)"), 0);
}

TEST_F(HostRoutines, InvoiceNatureAndDueDates) {
  EXPECT_EQ(text(db,
                 "SELECT norda_ven__codigo_natureza(MIN(SEQUENCIAL_NOTA_SAIDA)) FROM NORDA_MAT.NOTA_SAIDA"
                 " WHERE CODIGO_CLIENTE = 2"),
            "6109");
  EXPECT_EQ(text(db,
                 "SELECT norda_ven__descricao_natureza(MIN(SEQUENCIAL_NOTA_SAIDA)) FROM NORDA_MAT.NOTA_SAIDA"
                 " WHERE CODIGO_CLIENTE = 2"),
            "Venda de produção destinada à Zona Franca de Manaus");
  // Parenthesised subquery reused as an argument: the first invoice whose order uses payment
  // condition 3.
  const QString firstOnTerms = QStringLiteral(
      "(SELECT MIN(NS.SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA NS JOIN NORDA_VEN.PEDIDO P"
      "   USING (SEQUENCIAL_PEDIDO) WHERE P.ID_CONDICAO_PAGAMENTO = 3)");
  // The issue date is read as a day number, so adding integers below moves it by whole days.
  const db::DateTime issued =
      number(db, "SELECT DATA_EMISSAO FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + firstOnTerms);
  // The test expects three due dates at 28, 35 and 42 days after issue, formatted dd/mm/yyyy and
  // separated by single spaces.
  const QString expected =
      QStringList{db::formatDateTime("dd/mm/yyyy", issued + 28), db::formatDateTime("dd/mm/yyyy", issued + 35),
                  db::formatDateTime("dd/mm/yyyy", issued + 42)}
          .join(' ');
  EXPECT_EQ(text(db, "SELECT norda_ven__f_datas_vencimento_nota_saida(" + firstOnTerms + ")"), expected);
}

TEST_F(HostRoutines, AccountingInconsistenciesOfTheSessionCompany) {
  // The table is emptied first so the counts below reflect only this call.
  run(db, "DELETE FROM INCONSISTENCIA_CONTABILIZACAO");
  // With session company 1, the check records inconsistencies only for company 1, each with a
  // description.
  EXPECT_EQ(run(db, "SELECT norda_fis__pkg_inconsistencia_contabil__grava_inconsistencia()"), "");
  EXPECT_GT(number(db, "SELECT COUNT(*) FROM INCONSISTENCIA_CONTABILIZACAO WHERE CODIGO_EMPRESA = 1"), 0);
  EXPECT_EQ(number(db,
                   "SELECT COUNT(*) FROM INCONSISTENCIA_CONTABILIZACAO"
                   " WHERE CODIGO_EMPRESA <> 1 OR DESCRICAO_ERRO IS NULL"),
            0);
  // The reset routine empties the table.
  EXPECT_EQ(run(db, "SELECT norda_fis__pkg_inconsistencia_contabil__zera_inconsistencia()"), "");
  EXPECT_EQ(number(db, "SELECT COUNT(*) FROM INCONSISTENCIA_CONTABILIZACAO"), 0);

  // After the session moves to company 3 the check records nothing, so what it records follows the
  // session company.
  run(db, "SELECT norda__pkg_norda__set_empresa(3)");
  run(db, "SELECT norda_fis__pkg_inconsistencia_contabil__grava_inconsistencia()");
  EXPECT_EQ(number(db, "SELECT COUNT(*) FROM INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST_F(HostRoutines, RoleNeedsTheConfiguredPassword) {
  // Role commands with the expected error text, empty meaning accepted.
  const struct {
    const char* command;
    const char* error;
  } cases[] = {
      {"NORDA_USER IDENTIFIED BY \"s3nha-de-teste\"", ""},
      {"  norda_user identified by s3nha-de-teste ", ""},
      {"NORDA_USER IDENTIFIED BY \"s3nha-de-test\"", "ORA-01979: missing or invalid password for role 'NORDA_USER'"},
      {"NORDA_USER", "ORA-01979: missing or invalid password for role 'NORDA_USER'"},
      {"DBA IDENTIFIED BY \"s3nha-de-teste\"", "ORA-01924: role 'DBA' not granted or does not exist"},
      {"NORDA_USER IDENTIFIED BY \"s3nha-de-teste\", DBA", "ORA-00922: missing or invalid option"},
  };
  // Quotes in each command are doubled so it fits inside the SQL string literal.
  for (const auto& c : cases)
    EXPECT_EQ(run(db, QStringLiteral("SELECT dbms_session__set_role('%1')").arg(QString(c.command).replace("'", "''"))),
              c.error)
        << c.command;

  // The module's statement, with the password as a bind: one that would add a role
  // to the command ends in an error, not in the role.
  db::Database database;
  database.setDatabaseName(QStringLiteral("RoleHost"));
  // The database is registered by name over the fixture's handle so a Query can find it by that
  // name.
  database.attach(db);
  db::Query role(QStringLiteral("RoleHost"));
  // The module builds the role command by concatenating the bound password inside double quotes.
  role.sql() << QStringLiteral("BEGIN DBMS_SESSION.SET_ROLE('NORDA_USER IDENTIFIED BY \"' || :senha || '\"'); END;");
  role.paramByName(QStringLiteral("senha")).setAsString(QStringLiteral("s3nha-de-teste"));
  EXPECT_NO_THROW(role.execSql());
  // A value that closes the quote and adds a second role yields an invalid command, so execSql
  // throws instead of granting it.
  role.paramByName(QStringLiteral("senha")).setAsString(QStringLiteral("x\", DBA, \"y"));
  EXPECT_THROW(role.execSql(), db::DatabaseError);

  HostSettings unset = test::testSettings();
  // With no password configured, even an empty quoted password is refused.
  unset.rolePassword.clear();
  HostConnection withoutPassword(test::demoDirectory(), unset);
  EXPECT_EQ(run(withoutPassword.handle(), "SELECT dbms_session__set_role('NORDA_USER IDENTIFIED BY \"\"')"),
            "ORA-01979: missing or invalid password for role 'NORDA_USER'");
}

// A routine the module's query calls for every row prepares its statement once, on
// the module's component, and nothing of it is left once that component lets the
// connection go.
TEST_F(HostRoutines, ARoutineCalledForEveryRowPreparesOnceAndLeavesNothingBehind) {
  // Counts prepared statements on db whose SQL reads agent names; sqlite3_next_stmt walks every
  // statement of the connection, and each match adds 1.
  const auto preparedAgentReads = [this] {
    int count = 0;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt; stmt = sqlite3_next_stmt(db, stmt))
      count += QString::fromUtf8(sqlite3_sql(stmt)).contains(QStringLiteral("COALESCE(R.NOME_FANTASIA, R.NOME)"));
    return count;
  };
  {
    // Scope so that database and query are destroyed before the final check.
    db::Database database;
    database.setDatabaseName(QStringLiteral("CachingHost"));
    database.attach(db);
    db::Query loads(QStringLiteral("CachingHost"));
    loads.sql() << QStringLiteral("SELECT NORDA_VEN.PKG_ROMANEIO.CONCATENA_AGENTE(SEQUENCIAL_ROMANEIO) AGENTES")
                << QStringLiteral("  FROM NORDA_VEN.ROMANEIO");
    loads.open();
    // More than 10 load rows call the routine, yet only one statement of it is prepared.
    EXPECT_GT(loads.recordCount(), 10);
    EXPECT_EQ(preparedAgentReads(), 1);
  }
  // Once the component is gone, no prepared statement at all remains on the connection.
  EXPECT_EQ(sqlite3_next_stmt(db, nullptr), nullptr);
}

TEST_F(HostRoutines, SysdateFollowsTheServerOffsetAndUserTheLogin) {
  HostSettings ahead = test::testSettings("VENDEDOR");
  // The second connection logs in as VENDEDOR with a clock half a day ahead.
  ahead.clockOffsetDays = 0.5;
  HostConnection server(test::demoDirectory(), ahead);
  const double local = number(db, "SELECT ora_sysdate()");
  const double remote = number(server.handle(), "SELECT ora_sysdate()");
  // The tolerance is two seconds expressed in days.
  EXPECT_NEAR(remote - local, 0.5, 2.0 / 86400);
  EXPECT_NEAR(local, db::now(), 2.0 / 86400);
  // Seconds since the epoch of the day count lie within 1e-3 of an integer.
  EXPECT_NEAR(local * 86400, std::round(local * 86400), 1e-3);  // whole seconds
  // The default login reads as NORDA.
  EXPECT_EQ(text(db, "SELECT ora_user()"), "NORDA");
  EXPECT_EQ(text(server.handle(), "SELECT ora_user()"), "VENDEDOR");
}

TEST_F(HostRoutines, LoadTexts) {
  // Substitutes the load number for %1 in a query.
  const auto ofLoad = [](const char* sql, int load) { return QString::fromUtf8(sql).arg(load); };
  EXPECT_EQ(text(db, ofLoad("SELECT norda_ven__pkg_romaneio__concatena_agente(%1)", demoload::kWithoutAgents)), "");
  const int load = demoload::kWaiting;
  // Agent names are joined by " / ", so separators plus one equals the distinct representatives of
  // the load's orders: three agents give two separators.
  EXPECT_EQ(text(db, ofLoad("SELECT norda_ven__pkg_romaneio__concatena_agente(%1)", load)).count(" / ") + 1,
            number(db, ofLoad("SELECT COUNT(DISTINCT CODIGO_REPRESENTANTE) FROM NORDA_VEN.PEDIDO"
                              " WHERE SEQUENCIAL_ROMANEIO = %1",
                              load)));
  // COALESCE turns a NULL into an empty text, so a load without remarks counts zero.
  const QString remarks =
      text(db, ofLoad("SELECT COALESCE(norda_ven__pkg_romaneio__concatena_observacao_todas(%1), '')", load));
  // Each order not in situation E or C with a non-blank remark contributes one "Pedido " entry.
  EXPECT_EQ(remarks.count("Pedido "), number(db, ofLoad("SELECT COUNT(*) FROM NORDA_VEN.PEDIDO WHERE"
                                                        " SEQUENCIAL_ROMANEIO = %1 AND SITUACAO NOT IN ('E', 'C')"
                                                        " AND TRIM(OBSERVACAO) <> ''",
                                                        load)));
}

}  // namespace
}  // namespace norda::host
