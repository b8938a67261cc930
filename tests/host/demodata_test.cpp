// The demo data reaches the branches the module's statements and windows tell apart:
// each case counts, in plain SQL, the rows of one kind that must exist.
#include <gtest/gtest.h>

#include "hostfixture.h"

namespace norda::host {
namespace {

// Today's loads of company 1, by the load list's computed columns.
const char* const kTodayLoads =
    "(SELECT R.*, (SELECT COUNT(1) FROM NORDA_VEN.PEDIDO P2 WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) "
    "PEDIDOS,"
    " (SELECT COUNT(1) FROM NORDA_VEN.PEDIDO P2 WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "    AND NOT EXISTS (SELECT 1 FROM NORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO"
    "                     AND I.EXPEDIDO = 0)) EXPEDIDOS,"
    " (SELECT COUNT(1) FROM NORDA_VEN.PEDIDO P, NORDA_VEN.ITEM_PEDIDO I, NORDA_VEN.ITEM_PEDIDO_LOTE IL"
    "   WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
    "     AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) TEM_ITEM_LOTE"
    " FROM NORDA_VEN.V_ROMANEIO R WHERE R.CODIGO_EMPRESA = 1 AND CAST(R.DATA AS INTEGER) = 45366) V";

// A case passes when its count is above zero, so the queries are built to give 0 when a branch is
// missing: COUNT(DISTINCT x) - 1 needs at least two values, as unit and weighed items give 2 - 1 =
// 1 while a single kind gives 0; TIPO_PESSOA's - 2 needs three kinds; MIN over two counts needs
// both, as counts of 4 and 0 give 0. COUNT(DISTINCT) skips NULLs, so a NULL is not counted as a
// value.
TEST(DemoData, ReachesEveryBranch) {
  // In the derived table each load carries PEDIDOS, its orders; EXPEDIDOS, its orders with no item
  // whose EXPEDIDO is 0, which counts an order without items as expedited; and TEM_ITEM_LOTE, the
  // number of lot rows of its items. The first cases split today's unsealed loads by these three
  // counts.
  const struct {
    // Printed after a failed expectation, naming the branch whose rows are missing.
    const char* what;
    // A QString because the first entries put kTodayLoads in place of %1 with arg; the plain
    // literals of the other entries convert to it implicitly.
    QString countSql;
  } cases[] = {
      {"today's unsealed loads passing 'Não Expedidos', none expedited",
       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUMERO_LACRE IS NULL AND EXPEDIDOS = 0 AND TEM_ITEM_LOTE = 0")
           .arg(kTodayLoads)},
      {"today's unsealed loads passing 'Não Expedidos', all expedited",
       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUMERO_LACRE IS NULL AND PEDIDOS = EXPEDIDOS AND EXPEDIDOS > 0"
                      " AND TEM_ITEM_LOTE = 0")
           .arg(kTodayLoads)},
      {"today's unsealed loads filtered out: partly expedited",
       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUMERO_LACRE IS NULL AND EXPEDIDOS > 0 AND EXPEDIDOS < PEDIDOS"
                      " AND TEM_ITEM_LOTE = 0")
           .arg(kTodayLoads)},
      {"today's unsealed loads filtered out: with lots",
       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUMERO_LACRE IS NULL AND TEM_ITEM_LOTE > 0").arg(kTodayLoads)},
      {"today's unsealed loads filtered out: with lots, no order shipped",
       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUMERO_LACRE IS NULL AND TEM_ITEM_LOTE > 0 AND EXPEDIDOS = 0")
           .arg(kTodayLoads)},
      {"today's sealed loads",
       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUMERO_LACRE IS NOT NULL").arg(kTodayLoads)},
      {"sealed loads of earlier days",
       "SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO WHERE DATA < 45366 AND NUMERO_LACRE IS NOT NULL"},
      {"open loads of earlier days",
       "SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO WHERE DATA < 45366 AND NUMERO_LACRE IS NULL"},
      {"loads of other companies today",
       "SELECT COUNT(DISTINCT CODIGO_EMPRESA) - 1 FROM NORDA_VEN.ROMANEIO WHERE CAST(DATA AS INTEGER) = 45366"},
      {"a company the user may not see",
       "SELECT COUNT(*) FROM NORDA_FIS.EMPRESA E WHERE NOT EXISTS"
       " (SELECT 1 FROM NORDA.USUARIO_EMPRESA U WHERE U.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND U.USERNAME = 'NORDA')"},
      {"a user limited to his regions",
       "SELECT COUNT(*) FROM NORDA_RH.FUNCIONARIO F JOIN NORDA_FIN.REGIAO_USUARIO U"
       " ON U.USUARIO = F.USERNAME WHERE F.VISUALIZAR_REGIOES = 0"},
      {"orders deleted or cancelled on loads", "SELECT COUNT(*) FROM NORDA_VEN.PEDIDO WHERE SITUACAO IN ('E', 'C')"},
      {"cancelled items", "SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO WHERE ROTULO IS NOT NULL"},
      {"unit and weighed items", "SELECT COUNT(DISTINCT TIPO_UNIDADE_MEDIDA) - 1 FROM NORDA_VEN.ITEM_PEDIDO"},
      {"items shipped without reader", "SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO WHERE MODO_EMBARQUE = 'B'"},
      {"items read with lots",
       "SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO I WHERE MODO_EMBARQUE = 'L' AND EXPEDIDO = 1"
       " AND EXISTS (SELECT 1 FROM NORDA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = "
       "I.SEQUENCIAL_ITEM_PEDIDO)"},
      {"items of a FIFO campaign",
       "SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.CAMPANHA_FIFO_ITEM C"
       " ON C.ID_CAMPANHA_FIFO = I.ID_CAMPANHA_FIFO AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"},
      {"a load with several shipping places",
       "SELECT COUNT(*) FROM (SELECT P.SEQUENCIAL_ROMANEIO FROM NORDA_VEN.PEDIDO P"
       " JOIN NORDA_VEN.ITEM_PEDIDO I USING (SEQUENCIAL_PEDIDO) JOIN NORDA_VEN.PRODUTO PR USING (SEQUENCIAL_PRODUTO)"
       " JOIN NORDA_VEN.LINHA L USING (SEQUENCIAL_LINHA) GROUP BY 1"
       " HAVING COUNT(DISTINCT COALESCE(L.LOCAL_EMBARQUE, 0)) >= 3"
       "    AND COUNT(DISTINCT COALESCE(PR.ID_EMBALAGEM, 0)) >= 3)"},
      {"product lines with FIFO by production and by validity",
       "SELECT COUNT(DISTINCT HABILITA_PEPS) - 1 FROM NORDA_VEN.LINHA WHERE HABILITA_PEPS IN (1, 2)"},
      {"piece and box products", "SELECT COUNT(DISTINCT ESPECIE_VOLUME) - 1 FROM NORDA_VEN.PRODUTO"},
      {"a weighed item of a product without net weight",
       "SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PRODUTO PR"
       " USING (SEQUENCIAL_PRODUTO) WHERE I.TIPO_UNIDADE_MEDIDA = 'P' AND PR.PESO_LIQUIDO = 0"},
      {"a load whose orders have no agent",
       "SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO R WHERE NOT EXISTS (SELECT 1 FROM"
       " NORDA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.CODIGO_REPRESENTANTE IS NOT "
       "NULL)"},
      {"a load with an export invoice and container",
       "SELECT COUNT(*) FROM NORDA_VEN.CONTAINER C JOIN NORDA_VEN.INVOICE I"
       " USING (ID_INVOICE) JOIN NORDA_VEN.ORDEM_VENDA USING (ID_ORDEM_VENDA)"},
      {"a distribution load and a marchant agent",
       "SELECT MIN((SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO WHERE DISTRIBUIR = 'C'),"
       " (SELECT COUNT(*) FROM NORDA_FIN.REPRESENTANTE WHERE ID_TIPO_COMISSAO = 3))"},
      {"orders of a sales team the user is not in",
       "SELECT COUNT(*) FROM NORDA_VEN.PEDIDO P WHERE P.ID_EQUIPE_VENDA IS NOT NULL"
       " AND NOT EXISTS (SELECT 1 FROM NORDA_VEN.EQUIPE_VENDA_USUARIO E"
       " WHERE E.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA AND E.USERNAME = 'NORDA')"},
      {"customer line restrictions: age limit and refused plant",
       "SELECT MIN((SELECT COUNT(*) FROM NORDA_VEN.LINHA_CLIENTE WHERE LIMITE_DATA_PRODUCAO > 0),"
       " (SELECT COUNT(*) FROM NORDA_FIN.CLIENTE_SIF_BLOQUEADO))"},
      {"companies, persons and a foreign customer", "SELECT COUNT(DISTINCT TIPO_PESSOA) - 2 FROM NORDA_FIN.CLIENTE"},
      {"Suframa valid and expired",
       "SELECT MIN((SELECT COUNT(*) FROM NORDA_FIN.CLIENTE WHERE DATA_VALIDADE_SUFRAMA >= 45366),"
       " (SELECT COUNT(*) FROM NORDA_FIN.CLIENTE WHERE DATA_VALIDADE_SUFRAMA < 45366))"},
      {"Suframa discounts on invoices",
       "SELECT COUNT(*) FROM NORDA_MAT.NOTA_SAIDA_DESCONTO WHERE TIPO_DESCONTO = 'SF'"},
      {"invoices from orders and by hand",
       "SELECT MIN((SELECT COUNT(*) FROM NORDA_MAT.NOTA_SAIDA WHERE ORIGEM = 'A'),"
       " (SELECT COUNT(*) FROM NORDA_MAT.ITEM_NOTA_SERVICO))"},
      {"invoices with freight, expenses and remarks",
       "SELECT MIN(SUM(FRETE > 0), SUM(DESPESAS_ACESSORIAS > 0),"
       " SUM(OBSERVACOES_CORPO LIKE '%' || char(13) || char(10) || '%')) FROM NORDA_MAT.NOTA_SAIDA"},
      {"orders with promotional and granted discounts",
       "SELECT MIN(SUM(DESCONTO_PROMOCIONAL > 0), SUM(DESCONTO_CONCEDIDO > 0)) FROM NORDA_VEN.PEDIDO"},
      {"an invoice of 25 products",
       "SELECT COUNT(*) FROM (SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_VEN.ITEM_SAIDA_PRODUTO"
       " GROUP BY 1 HAVING COUNT(*) >= 25)"},
      {"invoices with a rural property and with a fiscal seal",
       "SELECT MIN(SUM(ID_PROPRIEDADE_RURAL IS NOT NULL), SUM(SELO_FISCAL IS NOT NULL)) FROM NORDA_MAT.NOTA_SAIDA"},
      {"guideline prices above the invoiced price",
       "SELECT COUNT(*) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO I JOIN NORDA_VEN.ITEM_PRECO P"
       " ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_TABELA_PRECO = 2 WHERE P.PRECO > "
       "I.VALOR_UNITARIO"},
      {"ICMS rules with remarks", "SELECT COUNT(*) FROM NORDA_VEN.ITEM_GRUPO_ICMS WHERE OBSERVACAO IS NOT NULL"},
      {"load charges of kind 3", "SELECT COUNT(*) FROM NORDA_MAT.NOTA_SAIDA_ENCARGO WHERE TIPO = 3"},
      {"slaughter lots shipped on loads", "SELECT COUNT(*) FROM NORDA_VEN.V_LOTE_ABATE_ROMANEIO"},
      {"stock in the cold store", "SELECT COUNT(*) FROM NORDA_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NULL"},
      {"accounting postings that cannot be accounted",
       "SELECT COUNT(*) FROM NORDA_FIS.LANCAMENTO_CONTABIL"
       " WHERE CONTA_DEBITO IS NULL OR CONTA_DEBITO = CONTA_CREDITO OR VALOR <= 0"},
      {"a company with and without logo",
       "SELECT MIN(SUM(LOGOTIPO IS NULL), SUM(LOGOTIPO IS NOT NULL)) FROM NORDA_FIS.EMPRESA"},
  };
  // The queries name each table by its schema, NORDA_VEN, NORDA_FIN and the rest, so they rely on
  // this one connection reaching every schema of the demo database the fixture provides.
  HostConnection connection(test::demoDirectory(), test::testSettings());
  // The SQL text writes 45366 itself rather than reading kDemoToday, so this assertion stops the
  // test before any count if the two differ, instead of letting every case about today look at
  // another day.
  ASSERT_EQ(test::kDemoToday, 45366);
  // EXPECT_GT does not stop the loop, so one run reports every missing branch, each labelled by
  // its what text.
  for (const auto& c : cases) EXPECT_GT(test::number(connection.handle(), c.countSql), 0) << c.what;
}

// Loads, orders and invoices are numbered as they were made, 1 to N without gaps, and
// the rows that refer to them follow their new numbers.
TEST(DemoData, NumbersRiseWithTime) {
  // Each query counts faults and must give 0. The LAG cases order rows by their number and compare
  // each date with the previous row's: loads numbered 1, 2, 3 dated 10, 12, 11 give PREVIOUS 12
  // for the third row, and 11 < 12 makes one fault; the first row's PREVIOUS is NULL, so its
  // comparison is never true and it is never counted. Invoices are checked twice, by their overall
  // sequence and by NOTA_SAIDA within each company.
  const struct {
    // Printed when a count is not 0, naming the kind of fault found.
    const char* what;
    // The gap case sums MAX - COUNT per table: numbers 1, 2, 4 give 4 - 3 = 1, and 2, 3, 4 also
    // give 1, so a start above 1 is counted like a gap. Invoice numbers per company need not start
    // at 1: a company with numbers 5 to 9 and five invoices gives 9 - 5 + 1 - 5 = 0. IS NOT, in
    // the invoice case, treats NULL against a value as a mismatch and NULL against NULL as equal.
    const char* faultsSql;
  } cases[] = {
      {"a load dated before the load numbered before it",
       "SELECT COUNT(*) FROM (SELECT DATA, LAG(DATA) OVER (ORDER BY SEQUENCIAL_ROMANEIO) PREVIOUS"
       " FROM NORDA_VEN.ROMANEIO) WHERE DATA < PREVIOUS"},
      {"an order issued before the order numbered before it",
       "SELECT COUNT(*) FROM (SELECT DATA_EMISSAO, LAG(DATA_EMISSAO) OVER (ORDER BY SEQUENCIAL_PEDIDO) PREVIOUS"
       " FROM NORDA_VEN.PEDIDO) WHERE DATA_EMISSAO < PREVIOUS"},
      {"an invoice issued before the invoice numbered before it",
       "SELECT COUNT(*) FROM (SELECT DATA_EMISSAO, NOTA_SAIDA,"
       " LAG(DATA_EMISSAO) OVER (ORDER BY SEQUENCIAL_NOTA_SAIDA) PREVIOUS,"
       " LAG(DATA_EMISSAO) OVER (PARTITION BY CODIGO_EMPRESA ORDER BY NOTA_SAIDA) PREVIOUS_OF_COMPANY"
       " FROM NORDA_MAT.NOTA_SAIDA) WHERE DATA_EMISSAO < PREVIOUS OR DATA_EMISSAO < PREVIOUS_OF_COMPANY"},
      {"a gap in the numbers",
       "SELECT (SELECT MAX(SEQUENCIAL_ROMANEIO) - COUNT(*) FROM NORDA_VEN.ROMANEIO)"
       " + (SELECT MAX(SEQUENCIAL_PEDIDO) - COUNT(*) FROM NORDA_VEN.PEDIDO)"
       " + (SELECT MAX(SEQUENCIAL_NOTA_SAIDA) - COUNT(*) FROM NORDA_MAT.NOTA_SAIDA)"
       " + (SELECT SUM(LAST - FIRST + 1 - INVOICES) FROM (SELECT MIN(NOTA_SAIDA) FIRST, MAX(NOTA_SAIDA) LAST,"
       "    COUNT(*) INVOICES FROM NORDA_MAT.NOTA_SAIDA GROUP BY CODIGO_EMPRESA))"},
      {"an order on no load",
       "SELECT COUNT(*) FROM NORDA_VEN.PEDIDO P LEFT JOIN NORDA_VEN.ROMANEIO R"
       " USING (SEQUENCIAL_ROMANEIO) WHERE R.DATA IS NULL"},
      {"an order item of no order",
       "SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO I LEFT JOIN NORDA_VEN.PEDIDO P"
       " USING (SEQUENCIAL_PEDIDO) WHERE P.SITUACAO IS NULL"},
      {"an invoice of an order on another load",
       "SELECT COUNT(*) FROM NORDA_MAT.NOTA_SAIDA N JOIN NORDA_VEN.PEDIDO P USING (SEQUENCIAL_PEDIDO)"
       " WHERE P.SEQUENCIAL_ROMANEIO IS NOT N.SEQUENCIAL_ROMANEIO OR P.CODIGO_CLIENTE IS NOT N.CODIGO_CLIENTE"},
      {"an invoice line or tax of no invoice",
       "SELECT (SELECT COUNT(*) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO I LEFT JOIN NORDA_MAT.NOTA_SAIDA N"
       "        USING (SEQUENCIAL_NOTA_SAIDA) WHERE N.NOTA_SAIDA IS NULL)"
       " + (SELECT COUNT(*) FROM NORDA_MAT.ITEM_NOTA_SERVICO I LEFT JOIN NORDA_MAT.NOTA_SAIDA N"
       "        USING (SEQUENCIAL_NOTA_SAIDA) WHERE N.NOTA_SAIDA IS NULL)"
       " + (SELECT COUNT(*) FROM NORDA_FIS.TRIBUTACAO_SAIDA T LEFT JOIN NORDA_MAT.NOTA_SAIDA N"
       "        USING (SEQUENCIAL_NOTA_SAIDA) WHERE N.NOTA_SAIDA IS NULL)"},
      {"an invoice item of another order's item",
       "SELECT COUNT(*) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO S JOIN NORDA_MAT.NOTA_SAIDA N USING (SEQUENCIAL_NOTA_SAIDA)"
       " JOIN NORDA_VEN.ITEM_PEDIDO I USING (SEQUENCIAL_ITEM_PEDIDO) WHERE I.SEQUENCIAL_PEDIDO <> N.SEQUENCIAL_PEDIDO"},
  };
  // The orphan cases LEFT JOIN each row to the row it refers to and count those where a column of
  // that row comes back NULL, which is how an order on no load or an invoice line of no invoice is
  // found.
  HostConnection connection(test::demoDirectory(), test::testSettings());
  // faultsSql is a plain char pointer here, so it is converted with fromUtf8 before it is handed
  // to test::number, whose result must equal 0 for each case.
  for (const auto& c : cases) EXPECT_EQ(test::number(connection.handle(), QString::fromUtf8(c.faultsSql)), 0) << c.what;
}

}  // namespace
}  // namespace norda::host
