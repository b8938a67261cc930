// The module's statements, from the table the host tests run them by, give on a server
// host database made by norda-host init --server the rows they give on the embedded
// demo database of the same size and day: every row, every column, in the same order.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDateTime>
#include <QProcess>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "host/hostconnection.h"
#include "host/hostfixture.h"
#include "host/statementcases.h"
#include "platform/db/database.h"
#include "platform/db/datetime.h"
#include "platform/db/query.h"
#include "support/pgtestserver.h"

namespace norda::host {
namespace {

using db::Variant;
using db::VariantKind;

// A cell as both engines can show it: numbers by value, dates to the second, NULL
// marked (an empty text is NULL, as Oracle has it).
QString cellText(const db::Field& field) {
  const Variant& value = field.value();
  if (value.isEmptyOrNull() || (value.isText() && value.toText().isEmpty())) return QStringLiteral("<null>");
  if (value.kind() == VariantKind::DateTime || field.isDate())
    return db::formatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"),
                              std::round(value.toDateTime() * 86400.0) / 86400.0);
  if (value.kind() == VariantKind::Bytes) return QString::fromLatin1(value.toBytes().toHex());
  if (value.isNumber()) return QString::number(value.toDouble(), 'g', 15);
  return value.toText();
}

// What a statement gave: its column names and one line per row, or its error.
struct Outcome {
  QStringList names;
  std::vector<std::string> rows;
  QString error;
};

Outcome run(const test::StatementCase& c, const QString& alias) {
  Outcome outcome;
  try {
    auto query = test::prepareStatement(QString::fromStdString(c.name), c.binds, QString::fromStdString(c.loads), alias);
    query->open();
    for (int column = 0; column < query->fieldCount(); ++column) outcome.names << query->field(column).name().toUpper();
    for (query->first(); !query->eof(); query->next()) {
      QStringList cells;
      for (int column = 0; column < query->fieldCount(); ++column) cells << cellText(query->field(column));
      outcome.rows.push_back(cells.join(QLatin1Char('|')).toStdString());
    }
  } catch (const std::exception& error) {
    outcome.error = QString::fromUtf8(error.what());
  }
  return outcome;
}

// The names the statement gives its columns. A call without an alias is named by its
// text on the embedded engine and by the function on the server; the module reads no
// such name.
bool sameNames(const QStringList& embedded, const QStringList& server) {
  if (embedded.size() != server.size()) return false;
  for (qsizetype column = 0; column < embedded.size(); ++column)
    if (!embedded[column].contains(QLatin1Char('(')) && embedded[column] != server[column]) return false;
  return true;
}

// Statements that read the clock: the two engines run them a moment apart, so their
// one row is compared as times at most a few seconds apart.
const std::map<std::string, int> kReadTheClock = {{"server_date", 5}};

bool withinSeconds(const std::vector<std::string>& a, const std::vector<std::string>& b, int seconds) {
  if (a.size() != 1 || b.size() != 1) return false;
  const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
  const QDateTime first = QDateTime::fromString(QString::fromStdString(a[0]), format);
  const QDateTime second = QDateTime::fromString(QString::fromStdString(b[0]), format);
  return first.isValid() && second.isValid() && std::abs(first.secsTo(second)) <= seconds;
}

class ModuleStatementsOnServer : public ::testing::Test {
 protected:
  void SetUp() override {
    NORDA_REQUIRE_PGSERVER();
    conninfo = norda::test::freshPgDatabase(QStringLiteral("norda_statements"));
    QProcess init;
    init.start(QStringLiteral(NORDA_HOST_PROGRAM),
               {QStringLiteral("init"), QStringLiteral("--server"), conninfo, QStringLiteral("--size"),
                QStringLiteral("3"), QStringLiteral("--today"),
                db::formatDateTime(QStringLiteral("dd/mm/yyyy"), test::kDemoToday)});
    ASSERT_TRUE(init.waitForFinished(300000));
    ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();

    embedded.setDatabaseName(QStringLiteral("Data_Base"));
    embedded.attach(connection.handle());
    ASSERT_EQ(test::run(connection.handle(), "BEGIN"), "");
    server.setDatabaseName(QStringLiteral("Server_Base"));
    server.setParams(serverParams());
    server.open();
  }
  void TearDown() override {
    if (embedded.connected()) {
      test::run(connection.handle(), "ROLLBACK");
      embedded.detach();
    }
  }

  // USER as the embedded connection of the tests answers it.
  QStringList serverParams() const {
    return {QStringLiteral("SERVER NAME=") + conninfo + QStringLiteral(" options='-cnorda.login=NORDA'")};
  }

  QString conninfo;
  HostConnection connection{test::demoDirectory(), test::testSettings()};
  db::Database embedded;
  db::Database server;
};

TEST_F(ModuleStatementsOnServer, EveryStatementGivesTheEmbeddedRows) {
  for (db::Database* database : {&embedded, &server}) {
    db::Query language(database->databaseName());
    language.setSql({QStringLiteral("INSERT INTO NORDA.NORDA_SESSION VALUES ('*BDE*LANGUAGE', 1, '2')")});
    language.execSql();
  }
  int compared = 0;
  for (const test::StatementCase& c : test::moduleStatementCases(connection.handle())) {
    SCOPED_TRACE(c.name);
    const Outcome expected = run(c, embedded.databaseName());
    ASSERT_EQ(expected.error.toStdString(), "");
    const Outcome got = run(c, server.databaseName());
    const auto clock = kReadTheClock.find(c.name);
    EXPECT_EQ(got.error.toStdString(), "");
    EXPECT_TRUE(sameNames(expected.names, got.names))
        << expected.names.join(QLatin1Char('|')).toStdString() << "\n" << got.names.join(QLatin1Char('|')).toStdString();
    if (clock == kReadTheClock.end())
      EXPECT_EQ(got.rows, expected.rows);
    else
      EXPECT_TRUE(withinSeconds(got.rows, expected.rows, clock->second))
          << expected.rows.front() << " / " << (got.rows.empty() ? "" : got.rows.front());
    if (c.rows) {
      EXPECT_FALSE(expected.rows.empty());
    }
    ++compared;
  }
  EXPECT_GT(compared, 40);
}

// The module binds every key-list value as text in its own form; both engines store it
// in the column's type and refuse the same texts.
TEST_F(ModuleStatementsOnServer, KeyListReadsTextValuesAsTheEmbeddedOne) {
  const auto store = [](db::Database& database, const char* statement, const char* value) {
    test::prepareStatement(QStringLiteral("key_list_clear"), {{"Chave", Variant::fromInt(9)}}, {},
                           database.databaseName())
        ->execSql();
    test::prepareStatement(QString::fromUtf8(statement),
                           {{"CHAVE", Variant::fromInt(9)}, {"DADOS", Variant::fromString(QString::fromUtf8(value))}},
                           {}, database.databaseName())
        ->execSql();
    db::Query query(database.databaseName());
    query.setSql({QStringLiteral("SELECT NUMERO, DATA, CARACTER FROM NORDA.CLAUSULA_IN WHERE CHAVE = 9")});
    query.open();
    QStringList cells;
    for (int column = 0; column < query.fieldCount(); ++column) cells << cellText(query.field(column));
    return cells.join(QLatin1Char('|')).toStdString();
  };
  const struct {
    const char* statement;
    const char* value;
    const char* stored;  // NUMERO|DATA|CARACTER
  } cases[] = {
      {"key_list_insert_number", "120", "120|<null>|<null>"},
      {"key_list_insert_number", "120,5", "120.5|<null>|<null>"},
      {"key_list_insert_number", "-0.25", "-0.25|<null>|<null>"},
      {"key_list_insert_date", "15/03/2024", "<null>|2024-03-15 00:00:00|<null>"},
      {"key_list_insert_date", "15/03/2024 18:00:00", "<null>|2024-03-15 18:00:00|<null>"},
      {"key_list_insert_text", "120,5", "<null>|<null>|120,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(store(embedded, c.statement, c.value), c.stored);
    EXPECT_EQ(store(server, c.statement, c.value), c.stored);
  }
  for (const test::KeyListRefusal& r : test::keyListRefusals()) {
    SCOPED_TRACE(r.value);
    for (db::Database* database : {&embedded, &server}) {
      try {
        store(*database, r.statement, r.value);
        ADD_FAILURE() << database->databaseName().toStdString() << " accepted it";
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(r.error), std::string::npos) << e.what();
      }
    }
  }
}

// Each server connection has the session's tables to itself, reached by the names the
// statements give them: what one writes the other neither sees nor collides with, and
// the shared table stays empty.
TEST_F(ModuleStatementsOnServer, EachConnectionHasTheSessionTablesToItself) {
  db::Database other;
  other.setDatabaseName(QStringLiteral("Other_Base"));
  other.setParams(serverParams());
  other.open();
  const auto exec = [](db::Database& database, const QString& sql) {
    db::Query query(database.databaseName());
    query.setSql({sql});
    query.execSql();
  };
  const auto count = [](db::Database& database, const QString& table) {
    db::Query query(database.databaseName());
    query.setSql({QStringLiteral("SELECT COUNT(*) N FROM %1").arg(table)});
    query.open();
    return query.fieldByName(QStringLiteral("N")).asFloat();
  };
  PGconn* shared = PQconnectdb(conninfo.toUtf8().constData());
  ASSERT_EQ(PQstatus(shared), CONNECTION_OK) << PQerrorMessage(shared);
  const struct {
    const char* table;
    const char* columns;
    const char* values;  // %1: the row's key
  } tables[] = {
      {"NORDA.NORDA_SESSION", "NAME, N_VALUE", "'K', %1"},
      {"NORDA.CLAUSULA_IN", "CHAVE, NUMERO", "3, %1"},
      {"NORDA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP", "ID_EMBARQUE_PEDIDOS_REST, SEQUENCIAL_PEDIDO", "%1, 7"},
      {"NORDA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP", "ID_ESTOQUE_PRODUTO_PEDIDO, SEQUENCIAL_PRODUTO", "%1, 7"},
      {"NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP",
       "ID_EMBARQUE_PEDIDOS_REST, ID_ESTOQUE_PRODUTO_PEDIDO, QUANTIDADE_ALOCADA", "%1, 1, 1"},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.table);
    const QString table = QString::fromLatin1(t.table);
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, QLatin1String(t.columns), QLatin1String(t.values));
    exec(server, insert.arg(1));
    exec(server, insert.arg(2));
    exec(other, insert.arg(1));
    EXPECT_EQ(count(server, table), 2);
    EXPECT_EQ(count(other, table), 1);
    PGresult* rows = PQexec(shared, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table).toUtf8().constData());
    ASSERT_EQ(PQresultStatus(rows), PGRES_TUPLES_OK) << PQerrorMessage(shared);
    EXPECT_STREQ(PQgetvalue(rows, 0, 0), "0");
    PQclear(rows);
  }
  PQfinish(shared);
}

}  // namespace
}  // namespace norda::host
