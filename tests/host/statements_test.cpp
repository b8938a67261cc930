// Runs the module's statements (one Oracle text per file, see statementfiles.h)
// through the query component against the demo database, with values bound from the
// demo data: every statement executes, and the key ones return the rows that plain
// SQL over the raw tables gives. Each test runs in a transaction that is rolled back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <algorithm>
#include <map>
#include <set>

#include "hostfixture.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "statementcases.h"
#include "support/statementfiles.h"

namespace norda::host {
namespace {

using db::Variant;
using test::Bind;
using test::number;
using test::run;
namespace demoload = test::demoload;

// Local twins of the helpers in statementcases.cpp; this txt takes a UTF-8 C string.
Variant num(double value) { return Variant::fromDouble(value); }
Variant txt(const char* value) { return Variant::fromString(QString::fromUtf8(value)); }
// Built once at namespace scope and bound as both ends of the date range in the load list tests.
const Variant kToday = Variant::fromDateTime(test::kDemoToday);

// Each test gets a fresh HostConnection over the demo directory and a Database attached to its
// handle, under the name prepareStatement uses as its default alias.
class ModuleStatements : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name has to match that default alias before any query is prepared.
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attach(handle);
    // Every test works inside one transaction; run returns an empty string on success, and an
    // ASSERT failing in SetUp skips the test body.
    ASSERT_EQ(run(handle, "BEGIN"), "");
  }
  void TearDown() override {
    // Rolling back undoes every insert, update and temporary table the test made, so each test
    // starts from the same demo data; the database is detached afterwards while the connection is
    // still alive.
    run(handle, "ROLLBACK");
    database.detach();
  }

  // The statement with its binds; `loads` goes in place of the load filter marker.
  std::unique_ptr<db::Query> prepare(const QString& name, const std::vector<Bind>& binds, const QString& loads = {}) {
    // Binds to the fixture's database through the default alias.
    return test::prepareStatement(name, binds, loads);
  }
  // open suits statements that give rows; exec below is for statements that only write.
  std::unique_ptr<db::Query> open(const QString& name, const std::vector<Bind>& binds, const QString& loads = {}) {
    auto query = prepare(name, binds, loads);
    query->open();
    return query;
  }
  // The query is a temporary, destroyed as soon as execSql returns.
  void exec(const QString& name, const std::vector<Bind>& binds) { prepare(name, binds)->execSql(); }

  // Members are initialized in declaration order, so connection must stay declared before handle,
  // which reads its handle.
  HostConnection connection{test::demoDirectory(), test::testSettings()};
  sqlite3* handle = connection.handle();
  db::Database database;
};

// One column of every row.
std::vector<Variant> column(db::Query& query, const char* name) {
  std::vector<Variant> values;
  // Every call starts with first() and leaves the cursor at eof, so calling it twice on one query
  // gives the same list.
  for (query.first(); !query.eof(); query.next()) values.push_back(query.fieldByName(QString::fromUtf8(name)).value());
  return values;
}

// Runs plain SQL on the raw handle and collects column 0 of each row as a 64-bit integer; if
// prepare fails the failure carries sqlite's message, stmt stays null, the loop never runs and an
// empty vector comes back.
std::vector<std::int64_t> integers(sqlite3* handle, const QString& sql) {
  std::vector<std::int64_t> values;
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK)
      << sqlite3_errmsg(handle);
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) values.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  return values;
}

// ---- Every statement -----------------------------------------------------------------

TEST_F(ModuleStatements, EveryStatementRunsOnTheDemoData) {
  // The session row the header asks for; session_parameters_read then expects its value 2 in
  // C_VALUE.
  run(handle, "INSERT INTO NORDA_SESSION VALUES ('*BDE*LANGUAGE', 1, '2')");
  // Collects each case name so that, after the loop, every statement file can be checked to have
  // run at least once.
  std::set<QString> covered;
  for (const test::StatementCase& c : test::moduleStatementCases(handle)) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromStdString(c.name);
    covered.insert(name);
    // An exception from prepare or open becomes a failure of this case, and the loop goes on with
    // the next.
    try {
      auto query = prepare(name, c.binds, QString::fromStdString(c.loads));
      query->open();
      // For cases with rows false, including the writing statements, opening without an exception
      // is the whole check.
      if (!c.rows) continue;
      // ASSERT returns from the test body, so an empty result ends the test at this case and the
      // later cases do not run.
      ASSERT_FALSE(query->isEmpty());
      if (!c.column.empty()) {
        // Compares the first row only, as text, because the query sits on its first row after
        // open.
        EXPECT_EQ(query->fieldByName(QString::fromStdString(c.column)).value().toText(),
                  QString::fromStdString(c.value));
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // A file's name without its last suffix must equal some case name, so a new statement file fails
  // here until it gets a case.
  for (const QString& file : norda::test::statementFiles())
    EXPECT_TRUE(covered.count(QFileInfo(file).completeBaseName())) << "not run: " << file.toStdString();
}

// ---- The load list -------------------------------------------------------------------

struct LoadState {
  // The values of one of today's loads as the raw tables count them, filled by todaysLoads in
  // column order.
  std::int64_t load;
  bool sealed;
  // Zero for a load without orders, since the join to ORDERS is a LEFT JOIN.
  std::int64_t orders;
  std::int64_t expeditedOrders;  // none of their items waits
  // Lot rows over all the items of the load's orders.
  std::int64_t lots;
  // The sales region the region filter of the user test compares with.
  std::int64_t region;
};

// Today's loads of company 1, highest number first, counted with joins.
std::vector<LoadState> todaysLoads(sqlite3* handle) {
  // ORDERS counts, per order, the items still waiting (EXPEDIDO = 0 counts 1 in SQLite) and its
  // lot rows; the outer query then counts per load the orders with no waiting item, so an order of
  // three items with one waiting adds nothing to expeditedOrders, while an order without items has
  // WAITING null, made 0 by COALESCE, and counts as expedited. CAST(R.DATA AS INTEGER) drops the
  // time fraction of the stored day so any hour of today matches, and ORDER BY 1 DESC gives the
  // highest load first, the order the list statements are compared in.
  const QString sql =
      QStringLiteral(
          "WITH ORDERS AS ("
          "  SELECT P.SEQUENCIAL_ROMANEIO LOAD_ID, P.SEQUENCIAL_PEDIDO,"
          "         SUM(I.EXPEDIDO = 0) WAITING, COUNT(L.ID_ITEM_PEDIDO_LOTE) LOTS"
          "    FROM NORDA_VEN.PEDIDO P"
          "    LEFT JOIN NORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
          "    LEFT JOIN NORDA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
          "   GROUP BY P.SEQUENCIAL_PEDIDO)"
          " SELECT R.SEQUENCIAL_ROMANEIO, R.NUMERO_LACRE IS NOT NULL, COUNT(O.SEQUENCIAL_PEDIDO),"
          "        COALESCE(SUM(COALESCE(O.WAITING, 0) = 0), 0), COALESCE(SUM(O.LOTS), 0),"
          "        R.SEQUENCIAL_REGIAO_VENDA"
          "   FROM NORDA_VEN.ROMANEIO R LEFT JOIN ORDERS O ON O.LOAD_ID = R.SEQUENCIAL_ROMANEIO"
          "  WHERE R.CODIGO_EMPRESA = 1 AND CAST(R.DATA AS INTEGER) = %1"
          "  GROUP BY R.SEQUENCIAL_ROMANEIO ORDER BY 1 DESC")
          .arg(test::kDemoToday);
  std::vector<LoadState> loads;
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK);
  // Column 1 is the result of IS NOT NULL, 1 or 0, read as the sealed flag.
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
    loads.push_back({sqlite3_column_int64(stmt, 0), sqlite3_column_int(stmt, 1) != 0, sqlite3_column_int64(stmt, 2),
                     sqlite3_column_int64(stmt, 3), sqlite3_column_int64(stmt, 4), sqlite3_column_int64(stmt, 5)});
  sqlite3_finalize(stmt);
  return loads;
}

// Keeps the query's row order, so comparing with expected also checks the order.
std::vector<std::int64_t> loadNumbers(db::Query& query) {
  std::vector<std::int64_t> numbers;
  for (const Variant& v : column(query, "SEQUENCIAL_ROMANEIO")) numbers.push_back(v.toInt());
  return numbers;
}

TEST_F(ModuleStatements, LoadListOfTodayUnderEachStateFilter) {
  const std::vector<LoadState> loads = todaysLoads(handle);
  ASSERT_EQ(loads.size(), 8u);  // seven, and the load being read
  // Each filter pairs a list statement with the rule over LoadState that says which loads it must
  // show.
  const struct {
    const char* statement;
    bool (*shows)(const LoadState&);
  } filters[] = {
      {"load_list", [](const LoadState& l) { return !l.sealed; }},
      {"load_list_not_expedited",
       [](const LoadState& l) {
         // Not sealed, no lots, and all orders expedited or none: with 3 orders of which 1 is
         // expedited the load is hidden, with 0 or 3 it shows.
         return !l.sealed && l.lots == 0 && (l.expeditedOrders == l.orders || l.expeditedOrders == 0);
       }},
      {"load_list_expedited", [](const LoadState& l) { return l.sealed; }},
      {"load_list_all_states", [](const LoadState&) { return true; }},
  };
  for (const auto& filter : filters) {
    SCOPED_TRACE(filter.statement);
    // expected keeps todaysLoads' descending order; orders maps each shown load to its order count
    // for the PEDIDOS check.
    std::vector<std::int64_t> expected;
    std::map<std::int64_t, std::int64_t> orders;
    for (const LoadState& l : loads)
      if (filter.shows(l)) {
        expected.push_back(l.load);
        orders[l.load] = l.orders;
      }
    auto query = open(QString::fromUtf8(filter.statement),
                      {{"CODIGO_EMPRESA", num(1)}, {"DATA_INICIAL", kToday}, {"DATA_FINAL", kToday}});
    EXPECT_EQ(loadNumbers(*query), expected);
    // A row of a load the rule did not pick reads 0 from the map's default entry, so PEDIDOS can
    // match only by chance and the order list above catches the extra row.
    for (query->first(); !query->eof(); query->next())
      EXPECT_EQ(query->fieldByName(QStringLiteral("PEDIDOS")).asInteger(),
                orders[query->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger()]);
  }
  // What the generator planned: one load waits whole, the others have lots, are partly expedited or sealed.
  auto waiting = open(QStringLiteral("load_list_not_expedited"),
                      {{"CODIGO_EMPRESA", num(1)}, {"DATA_INICIAL", kToday}, {"DATA_FINAL", kToday}});
  // Besides matching the counted rule, the loads the demo data was built for must land on the
  // right side: kWaiting shown, the other three hidden.
  const std::vector<std::int64_t> shown = loadNumbers(*waiting);
  EXPECT_NE(std::find(shown.begin(), shown.end(), demoload::kWaiting), shown.end());
  for (const std::int64_t hidden : {demoload::kPartlyExpedited, demoload::kWithLots, demoload::kSealed})
    EXPECT_EQ(std::find(shown.begin(), shown.end(), hidden), shown.end());
}

// Opens a second connection as user VENDEDOR and expects load_list_all_states to show only today's
// loads whose region is listed for that user in REGIAO_USUARIO.
TEST_F(ModuleStatements, LoadListShowsOnlyTheRegionsOfTheUser) {
  std::vector<std::int64_t> expected;
  const std::vector<std::int64_t> regions =
      integers(handle, "SELECT SEQUENCIAL_REGIAO_VENDA FROM NORDA_FIN.REGIAO_USUARIO WHERE USUARIO = 'VENDEDOR'");
  // Both guards keep the final comparison from passing on two empty lists.
  ASSERT_FALSE(regions.empty());
  for (const LoadState& l : todaysLoads(handle))
    if (std::find(regions.begin(), regions.end(), l.region) != regions.end()) expected.push_back(l.load);
  ASSERT_FALSE(expected.empty());

  // Reads the same demo directory through its own connection with settings for user VENDEDOR.
  HostConnection seller(test::demoDirectory(), test::testSettings(QStringLiteral("VENDEDOR")));
  // Detach comes before attach, so the database holds one handle at a time.
  database.detach();
  database.attach(seller.handle());
  auto query = open(QStringLiteral("load_list_all_states"),
                    {{"CODIGO_EMPRESA", num(1)}, {"DATA_INICIAL", kToday}, {"DATA_FINAL", kToday}});
  EXPECT_EQ(loadNumbers(*query), expected);
  // Reattaches the fixture's handle so TearDown rolls back and detaches the connection SetUp began
  // the transaction on.
  database.detach();
  database.attach(handle);
}

// ---- Summaries by packaging kind -----------------------------------------------------

struct KindTotals {
  // Both sums start at zero, so sums[kind] += works on a kind seen for the first time.
  double quantity = 0;
  double weight = 0;
};
using TotalsByKind = std::map<QString, KindTotals>;

// The items of a load that the user NORDA may see, summed per kind ("Peças": products
// of volume kind PC, "Caixas": the rest). Holds for loads whose items either all wait
// (ordered quantity; weight from the net weight, or the ordered weight of weighed
// items) or were all shipped with lots (shipped quantity and the lots' weight).
TotalsByKind expectedTotals(sqlite3* handle, const QString& loads, const QString& placeCondition) {
  // Per item the quantity is the shipped quantity once expedited; for a weighed item ('P') the
  // ordered kilograms over the net weight rounded to 2 places, so 30 kg of a 5 kg product gives 6;
  // otherwise the ordered quantity. The weight is the item's lot weights if it has lots, else its
  // ordered kilograms when weighed, else quantity times net weight. Labelled items, orders in
  // situation E or C and orders of a sales team NORDA is not in are left out, and placeCondition
  // is spliced in as raw SQL.
  const QString sql =
      QStringLiteral(
          "SELECT CASE WHEN PR.ESPECIE_VOLUME = 'PC' THEN 'Peças' ELSE 'Caixas' END,"
          "  SUM(CASE WHEN I.EXPEDIDO = 1 THEN I.QUANTIDADE_EXPEDIDO"
          "           WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN ROUND(I.QUANTIDADE / PR.PESO_LIQUIDO, 2)"
          "           ELSE I.QUANTIDADE END),"
          "  SUM(COALESCE((SELECT SUM(L.PESO) FROM NORDA_VEN.ITEM_PEDIDO_LOTE L"
          "                 WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),"
          "               CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE"
          "                    ELSE I.QUANTIDADE * PR.PESO_LIQUIDO END))"
          " FROM NORDA_VEN.ITEM_PEDIDO I"
          " JOIN NORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
          " JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
          " JOIN NORDA_VEN.LINHA LI ON LI.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA"
          " WHERE P.SEQUENCIAL_ROMANEIO IN (%1) AND I.ROTULO IS NULL AND P.SITUACAO NOT IN ('E', 'C')"
          "   AND (P.ID_EQUIPE_VENDA IS NULL OR P.ID_EQUIPE_VENDA IN"
          "        (SELECT ID_EQUIPE_VENDA FROM NORDA_VEN.EQUIPE_VENDA_USUARIO WHERE USERNAME = 'NORDA')) %2"
          " GROUP BY 1")
          .arg(loads, placeCondition);
  TotalsByKind totals;
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK)
      << sqlite3_errmsg(handle);
  // Column 0 names the kind and keys the map, so a kind without items has no entry at all.
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
    totals[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))] = {
        sqlite3_column_double(stmt, 1), sqlite3_column_double(stmt, 2)};
  sqlite3_finalize(stmt);
  return totals;
}

void expectTotals(const TotalsByKind& actual, const TotalsByKind& expected) {
  // Comparing sizes makes a kind present only in actual fail too; each kind's quantity and weight
  // must agree within 1e-6.
  EXPECT_EQ(actual.size(), expected.size());
  for (const auto& [kind, totals] : expected) {
    SCOPED_TRACE(kind.toStdString());
    const auto found = actual.find(kind);
    // ASSERT here returns only from this helper, so the remaining kinds are skipped but the test
    // goes on.
    ASSERT_NE(found, actual.end());
    EXPECT_NEAR(found->second.quantity, totals.quantity, 1e-6);
    EXPECT_NEAR(found->second.weight, totals.weight, 1e-6);
  }
}

// The running totals of each kind: the same on every row, and the sum of the rows.
TotalsByKind placeSummaryTotals(db::Query& query) {
  // totals keeps the latest running value of each kind and sums adds up each row's own quantity
  // and weight.
  TotalsByKind totals, sums;
  for (query.first(); !query.eof(); query.next()) {
    const QString kind = query.fieldByName(QStringLiteral("TIPO_RESUMO")).asString();
    const KindTotals running{query.fieldByName(QStringLiteral("QUANTIDADE_ACUMULADA")).asFloat(),
                             query.fieldByName(QStringLiteral("PESO_ACUMULADO")).asFloat()};
    // From a kind's second row on, its running quantity must not change.
    if (totals.count(kind)) {
      EXPECT_EQ(totals[kind].quantity, running.quantity);
    }
    totals[kind] = running;
    sums[kind].quantity += query.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    sums[kind].weight += query.fieldByName(QStringLiteral("PESO")).asFloat();
  }
  // The row values must add up to the running totals, which the caller then compares with the
  // plain SQL totals.
  expectTotals(sums, totals);
  return totals;
}

// Each item counts as the sheet's item rows count it: its expedited quantity once it
// is expedited, its ordered one before, also in a load of which only some orders are
// expedited.
TEST_F(ModuleStatements, PlaceSummarySumsEachPackagingKind) {
  // Three loads in different states over shipping places 0, 1 and 2; COALESCE puts a line without
  // a shipping place at place 0.
  for (const int load : {demoload::kWaiting, demoload::kPartlyExpedited, demoload::kWithLots})
    for (const int place : {0, 1, 2}) {
      SCOPED_TRACE(QStringLiteral("load %1, place %2").arg(load).arg(place).toStdString());
      const TotalsByKind expected = expectedTotals(
          handle, QString::number(load), QStringLiteral("AND COALESCE(LI.LOCAL_EMBARQUE, 0) = %1").arg(place));
      auto query = open(QStringLiteral("place_summary"), {{"SEQUENCIAL_ROMANEIO", num(load)},
                                                          {"LOCAL_EMBARQUE", num(place)},
                                                          {"TIPO_EMBALAGEM", txt("")},
                                                          {"ORDENAR_CODIGO", num(0)}});
      expectTotals(placeSummaryTotals(*query), expected);
    }
  // Keeps the loop from passing on empty maps: at place 0 the raw tables give load kWaiting items
  // of both kinds.
  EXPECT_EQ(
      expectedTotals(handle, QString::number(demoload::kWaiting), "AND COALESCE(LI.LOCAL_EMBARQUE, 0) = 0").size(),
      2u);  // both kinds shown
}

// The dot-matrix run binds the load and the shipping place as texts.
TEST_F(ModuleStatements, PlaceSummaryTakesTextBinds) {
  // The two runs differ only in the types of the load and place binds, and must list the same
  // products and remarks in the same order.
  const std::vector<Bind> common{{"TIPO_EMBALAGEM", txt("")}, {"ORDENAR_CODIGO", num(1)}};
  auto byNumber =
      open(QStringLiteral("place_summary"),
           {{"SEQUENCIAL_ROMANEIO", num(demoload::kWaiting)}, {"LOCAL_EMBARQUE", num(0)}, common[0], common[1]});
  auto byText = open(QStringLiteral("place_summary"),
                     {{"SEQUENCIAL_ROMANEIO", Variant::fromString(QString::number(demoload::kWaiting))},
                      {"LOCAL_EMBARQUE", txt("0")},
                      common[0],
                      common[1]});
  // Without rows the equal comparisons would pass on two empty lists.
  ASSERT_FALSE(byNumber->isEmpty());
  EXPECT_EQ(column(*byText, "CODIGO_PRODUTO"), column(*byNumber, "CODIGO_PRODUTO"));
  EXPECT_EQ(column(*byText, "OBSERVACAO"), column(*byNumber, "OBSERVACAO"));
}

// Runs the four summaries over kWaiting and kWithLots joined into the load filter; the empty place
// condition lets every shipping place count.
TEST_F(ModuleStatements, ExpeditionSummarySumsBoxesAndPiecesOfTheLoads) {
  const QString loads = QStringLiteral("%1,%2").arg(demoload::kWaiting).arg(demoload::kWithLots);
  const TotalsByKind expected = expectedTotals(handle, loads, QString());
  const struct {
    const char* statement;
    const char* kind;
  } cases[] = {{"summary_products_boxes", "Caixas"},
               {"summary_products_pieces", "Peças"},
               {"summary_lines_boxes", "Caixas"},
               {"summary_lines_pieces", "Peças"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    auto query = open(QString::fromUtf8(c.statement), {}, loads);
    // ASSERT ends the whole test when one summary is empty.
    ASSERT_FALSE(query->isEmpty());
    double quantity = 0, weight = 0;
    for (query->first(); !query->eof(); query->next()) {
      // Each statement gives one kind only, and every row's running totals must already equal that
      // kind's totals over both loads, while the row values add up to them.
      EXPECT_NEAR(query->fieldByName(QStringLiteral("QUANTIDADE_ACUMULADA")).asFloat(), expected.at(c.kind).quantity,
                  1e-6);
      EXPECT_NEAR(query->fieldByName(QStringLiteral("PESO_ACUMULADO")).asFloat(), expected.at(c.kind).weight, 1e-6);
      quantity += query->fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
      weight += query->fieldByName(QStringLiteral("PESO")).asFloat();
    }
    EXPECT_NEAR(quantity, expected.at(c.kind).quantity, 1e-6);
    EXPECT_NEAR(weight, expected.at(c.kind).weight, 1e-6);
  }
}

// The first waiting item of a unit kind ('U' units, 'P' weighed) in an order without a
// sales team, with its order, product and load.
struct WaitingItem {
  // Doubles, since number gives its results as double.
  double item;
  double order;
  double product;
  double load;
};
// Takes the lowest-numbered item of that unit kind that waits, has no label and sits in an order
// without a sales team and not in situation E or C, then reads its order, product and load with
// three more lookups.
WaitingItem firstWaitingItem(sqlite3* handle, const char* unitKind) {
  WaitingItem w{};
  w.item = number(handle, QStringLiteral("SELECT MIN(I.SEQUENCIAL_ITEM_PEDIDO) FROM NORDA_VEN.ITEM_PEDIDO I"
                                         "  JOIN NORDA_VEN.PEDIDO P USING (SEQUENCIAL_PEDIDO)"
                                         " WHERE I.TIPO_UNIDADE_MEDIDA = '%1' AND I.EXPEDIDO = 0 AND I.ROTULO IS NULL"
                                         "   AND P.ID_EQUIPE_VENDA IS NULL AND P.SITUACAO NOT IN ('E', 'C')")
                              .arg(QLatin1String(unitKind)));
  // Captures w by reference, so it must run after w.item is set.
  const auto ofItem = [&](const char* column) {
    return number(handle, QStringLiteral("SELECT %1 FROM NORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = %2")
                              .arg(QLatin1String(column))
                              .arg(w.item));
  };
  w.order = ofItem("SEQUENCIAL_PEDIDO");
  w.product = ofItem("SEQUENCIAL_PRODUTO");
  w.load = number(
      handle,
      QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(w.order));
  return w;
}

// The stock calculation's rows for one order under a customer restriction, and only
// those: 2 units of the product allocated to it.
QString allocateTwoRestrictedUnits(sqlite3* handle, double order, double load, double product) {
  // Empties the three temporary tables first so no earlier rows add to the restriction, then marks
  // the order as restricted in its load, gives the product a stock row and allocates 2 units.
  // Returns the first failing statement's error, or an empty string when all ran.
  for (const QString& sql :
       {QStringLiteral("DELETE FROM ESTOQUE_ALOCADO_EMBARQUE_TMP"),
        QStringLiteral("DELETE FROM EMBARQUE_PEDIDOS_RESTRICAO_TMP"),
        QStringLiteral("DELETE FROM ESTOQUE_PRODUTO_PEDIDO_TMP"),
        QStringLiteral("INSERT INTO EMBARQUE_PEDIDOS_RESTRICAO_TMP VALUES (1, %1, %2, NULL)").arg(order).arg(load),
        QStringLiteral("INSERT INTO ESTOQUE_PRODUTO_PEDIDO_TMP VALUES (1, %1, NULL, NULL, 10, 50)").arg(product),
        QStringLiteral("INSERT INTO ESTOQUE_ALOCADO_EMBARQUE_TMP VALUES (1, 1, 2)")})
    if (QString error = run(handle, sql); !error.isEmpty()) return error;
  return {};
}

// A weighed item waiting for expedition, of 30 kg of a product of 5 kg a unit: 6 units,
// 2 of them allocated under a customer restriction, so 10 kg are restricted (not the
// 2 units times the item's 30 kg). Alone in its load, as a box and as a piece product.
TEST_F(ModuleStatements, ExpeditionSummaryRestrictedWeightOfAWeighedItemIsItsRestrictedUnits) {
  // The structured binding takes the fields in declaration order: item, order, product, load.
  const auto [item, order, product, load] = firstWaitingItem(handle, "P");
  // Labelling every other item makes the summaries skip them, leaving this item alone; it is set
  // to 30 kg and its lots are removed so it counts as waiting with its ordered weight.
  for (const QString& sql :
       {QStringLiteral("UPDATE NORDA_VEN.ITEM_PEDIDO SET ROTULO = 'X' WHERE SEQUENCIAL_ITEM_PEDIDO <> %1"),
        QStringLiteral("UPDATE NORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 30 WHERE SEQUENCIAL_ITEM_PEDIDO = %1"),
        QStringLiteral("DELETE FROM NORDA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = %1")})
    ASSERT_EQ(run(handle, sql.arg(item)), "");
  ASSERT_EQ(allocateTwoRestrictedUnits(handle, order, load, product), "");

  const struct {
    const char* statement;
    const char* especie;
  } cases[] = {{"summary_products_boxes", "CX"}, {"summary_products_pieces", "PC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    // Net weight 5 turns 30 kg into 6 units, and ESPECIE_VOLUME CX or PC puts the product into the
    // boxes or the pieces statement.
    ASSERT_EQ(run(handle, QStringLiteral("UPDATE NORDA_VEN.PRODUTO SET PESO_LIQUIDO = 5, ESPECIE_VOLUME = '%1'"
                                         " WHERE SEQUENCIAL_PRODUTO = %2")
                              .arg(QLatin1String(c.especie))
                              .arg(product)),
              "");
    auto query = open(QString::fromUtf8(c.statement), {}, QString::number(load));
    ASSERT_FALSE(query->isEmpty());
    EXPECT_EQ(query->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 6);
    EXPECT_EQ(query->fieldByName(QStringLiteral("PESO")).asFloat(), 30);
    EXPECT_EQ(query->fieldByName(QStringLiteral("QTDE_UNIDADE_RESTRICAO")).asFloat(), 2);
    // 2 restricted units at 5 kg each give 10 restricted kilograms.
    EXPECT_EQ(query->fieldByName(QStringLiteral("QTDE_QUILOS_RESTRICAO")).asFloat(), 10);
    // With one item left in the load there must be exactly one row.
    query->next();
    EXPECT_TRUE(query->eof());
  }
}

// An order with two waiting items of one product, 2 units of which are allocated under
// a customer restriction: the product shows 2 restricted units (and their weight) once,
// not once per item. As a box and as a piece product.
TEST_F(ModuleStatements, ExpeditionSummaryCountsAnOrdersAllocationOncePerProduct) {
  // Takes a waiting unit item ('U') and sets it to 5, then copies it through a temporary table
  // into a second item of the same order and product, numbered one past the highest item, with
  // quantity 3.
  const auto [item, order, product, load] = firstWaitingItem(handle, "U");
  for (const QString& sql :
       {QStringLiteral("UPDATE NORDA_VEN.ITEM_PEDIDO SET ROTULO = 'X' WHERE SEQUENCIAL_ITEM_PEDIDO <> %1"),
        QStringLiteral("UPDATE NORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 5 WHERE SEQUENCIAL_ITEM_PEDIDO = %1"),
        QStringLiteral(
            "CREATE TEMP TABLE SEGUNDO AS SELECT * FROM NORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = %1"),
        QStringLiteral("UPDATE SEGUNDO SET SEQUENCIAL_ITEM_PEDIDO = (SELECT MAX(SEQUENCIAL_ITEM_PEDIDO) + 1"
                       " FROM NORDA_VEN.ITEM_PEDIDO), QUANTIDADE = 3"),
        QStringLiteral("INSERT INTO NORDA_VEN.ITEM_PEDIDO SELECT * FROM SEGUNDO")})
    ASSERT_EQ(run(handle, sql.arg(item)), "") << sql.toStdString();
  ASSERT_EQ(allocateTwoRestrictedUnits(handle, order, load, product), "");

  const struct {
    const char* statement;
    const char* especie;
  } cases[] = {{"summary_products_boxes", "CX"}, {"summary_products_pieces", "PC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    // Net weight 4: quantities add to 5 + 3 = 8 on one product row, and 2 restricted units weigh 8
    // kg; the restriction counted once per item would double both.
    ASSERT_EQ(run(handle, QStringLiteral("UPDATE NORDA_VEN.PRODUTO SET PESO_LIQUIDO = 4, ESPECIE_VOLUME = '%1'"
                                         " WHERE SEQUENCIAL_PRODUTO = %2")
                              .arg(QLatin1String(c.especie))
                              .arg(product)),
              "");
    auto query = open(QString::fromUtf8(c.statement), {}, QString::number(load));
    ASSERT_FALSE(query->isEmpty());
    EXPECT_EQ(query->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 8);
    EXPECT_EQ(query->fieldByName(QStringLiteral("QTDE_UNIDADE_RESTRICAO")).asFloat(), 2);
    EXPECT_EQ(query->fieldByName(QStringLiteral("QTDE_QUILOS_RESTRICAO")).asFloat(), 8);
    EXPECT_EQ(query->fieldByName(QStringLiteral("QTDE_UNIDADE_RESTRICAO_ACUMUL")).asFloat(), 2);
    query->next();
    EXPECT_TRUE(query->eof());
  }
}

// ---- Key lists -------------------------------------------------------------------------

// The module binds every value as text in its own form; the table stores the column's type.
TEST_F(ModuleStatements, KeyListConvertsTextValuesToTheColumnType) {
  // stored is the value plain SQL reads back, with its SQLite type: "120,5" becomes 120.5 as a
  // number and stays text as text, and a date is a whole day number to which 18:00 adds 0.75 of a
  // day.
  const struct {
    const char* statement;
    QString value;
    const char* stored;  // plain SQL reading of the stored value
  } cases[] = {
      {"key_list_insert_number", QStringLiteral("120"), "120 integer"},
      {"key_list_insert_number", QStringLiteral("120,5"), "120.5 real"},
      {"key_list_insert_number", QStringLiteral("-0.25"), "-0.25 real"},
      {"key_list_insert_date", QStringLiteral("15/03/2024"), "45366 integer"},
      {"key_list_insert_date", QStringLiteral("15/03/2024 18:00:00"), "45366.75 real"},
      {"key_list_insert_text", QStringLiteral("120,5"), "120,5 text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    // Clearing key 9 before each insert leaves only this case's row for the read below.
    exec(QStringLiteral("key_list_clear"), {{"Chave", Variant::fromInt(9)}});
    exec(QString::fromUtf8(c.statement), {{"CHAVE", Variant::fromInt(9)}, {"DADOS", Variant::fromString(c.value)}});
    // COALESCE picks whichever of NUMERO, DATA or CARACTER the insert filled.
    EXPECT_EQ(test::text(handle,
                         "SELECT COALESCE(NUMERO, DATA, CARACTER) || ' ' || typeof(COALESCE(NUMERO, DATA, CARACTER))"
                         "  FROM CLAUSULA_IN WHERE CHAVE = 9"),
              QString::fromUtf8(c.stored));
  }
  // Each refused text must make exec throw with its listed error code in the message; an insert
  // that goes through counts as a failure.
  for (const test::KeyListRefusal& r : test::keyListRefusals()) {
    SCOPED_TRACE(r.value);
    try {
      exec(QString::fromUtf8(r.statement), {{"CHAVE", Variant::fromInt(9)}, {"DADOS", txt(r.value)}});
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(r.error), std::string::npos) << e.what();
    }
  }
}

// ---- The loading sheet and the accounting flow ---------------------------------------

TEST_F(ModuleStatements, LoadingSheetReadsTheLoadsOfKeyZero) {
  // Key 0 is the key manifest_report reads; the two loads go in as texts, as the module binds
  // them.
  exec(QStringLiteral("key_list_clear"), {{"Chave", Variant::fromInt(0)}});
  for (const int load : {demoload::kWaiting, demoload::kWithoutAgents})  // the module binds the values as texts
    exec(QStringLiteral("key_list_insert_number"),
         {{"CHAVE", Variant::fromInt(0)}, {"DADOS", Variant::fromString(QString::number(load))}});
  auto query = open(QStringLiteral("manifest_report"), {});
  // The second load's orders have no agent, so it gives no rows.
  const double items =
      number(handle, QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P"
                                    " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                                    " WHERE P.SEQUENCIAL_ROMANEIO IN (%1, %2) AND I.ROTULO IS NULL"
                                    "   AND P.SITUACAO NOT IN ('E', 'C')"
                                    "   AND EXISTS (SELECT 1 FROM NORDA_VEN.PEDIDO A WHERE A.SEQUENCIAL_ROMANEIO ="
                                    "               P.SEQUENCIAL_ROMANEIO AND A.CODIGO_REPRESENTANTE IS NOT NULL)")
                         .arg(demoload::kWaiting)
                         .arg(demoload::kWithoutAgents));
  // The count mirrors the report's rules: live orders, unlabelled items, and only loads with at
  // least one order that has an agent.
  EXPECT_EQ(query->recordCount(), items);
  // Confirms the premise that kWithoutAgents has no order with an agent, so every row below must
  // belong to kWaiting.
  EXPECT_EQ(number(handle, QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1"
                                          " AND CODIGO_REPRESENTANTE IS NOT NULL")
                               .arg(demoload::kWithoutAgents)),
            0);
  for (const Variant& load : column(*query, "SEQUENCIAL_ROMANEIO")) EXPECT_EQ(load.toInt(), demoload::kWaiting);
}

TEST_F(ModuleStatements, AccountingInconsistenciesAreRecordedListedAndCleared) {
  // Sets company 1 before recording; each listed row must then belong to company 1.
  exec(QStringLiteral("company_set"), {{"empresa", num(1)}});
  exec(QStringLiteral("inconsistencies_record"), {});
  // Every fourth posting of company 1 is faulty, starting with the first.
  const auto invoices =
      static_cast<int>(number(handle, "SELECT COUNT(*) FROM NORDA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1"));
  auto list = open(QStringLiteral("inconsistencies_list"), {});
  // Every fourth posting from the first: 9 invoices give (9 + 3) / 4 = 3, the 1st, 5th and 9th.
  EXPECT_EQ(list->recordCount(), (invoices + 3) / 4);
  double lastDate = 0;
  for (list->first(); !list->eof(); list->next()) {
    EXPECT_EQ(list->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 1);
    // Rows must come in non-decreasing DATA order.
    EXPECT_GE(list->fieldByName(QStringLiteral("DATA")).asFloat(), lastDate);
    lastDate = list->fieldByName(QStringLiteral("DATA")).asFloat();
    // DESCRICAO must be DESCRICAO_ERRO cut to its first 250 characters.
    EXPECT_EQ(list->fieldByName(QStringLiteral("DESCRICAO")).asString(),
              list->fieldByName(QStringLiteral("DESCRICAO_ERRO")).asString().left(250));
  }
  exec(QStringLiteral("inconsistencies_clear"), {});
  // Clearing must leave the list empty within the same transaction.
  EXPECT_TRUE(open(QStringLiteral("inconsistencies_list"), {})->isEmpty());
}

}  // namespace
}  // namespace norda::host
