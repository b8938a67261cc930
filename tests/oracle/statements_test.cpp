// Walks every statement of the module (one Oracle text per file, see
// statementfiles.h) and checks that it translates into SQLite text that SQLite's parser
// accepts, and into PostgreSQL text that the server's parser accepts. Without the host
// schema, preparing stops at the first missing table, column or function; those are
// listed, every other prepare error fails.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "platform/db/dberror.h"
#include "platform/db/oracle/postgresql/runtimescript.h"
#include "platform/db/oracle/translation.h"
#include "platform/db/schemas.h"
#include "support/pgtestserver.h"
#include "support/statementfiles.h"

using norda::db::oracle::Target;
using norda::db::oracle::translate;

namespace {

bool isMissingObject(const std::string& message) {
  for (const char* prefix : {"no such table", "no such column", "no such function"})
    if (message.rfind(prefix, 0) == 0) return true;
  return false;
}

// Prepares each statement of the text; returns the first missing-object message.
std::string prepareAll(sqlite3* db, const std::string& sql) {
  const char* cursor = sql.c_str();
  while (*cursor) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, cursor, -1, &stmt, &cursor);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_OK) continue;
    const std::string message = sqlite3_errmsg(db);
    if (!isMissingObject(message)) throw std::runtime_error(message);
    return message;
  }
  return "prepared";
}

// The server's codes for a missing schema, table, column or function.
bool isMissingObjectCode(const std::string& code) {
  for (const char* missing : {"3F000", "42P01", "42703", "42883"})
    if (code == missing) return true;
  return false;
}

// Prepares each statement on the server; returns the first missing-object message.
std::string preparePostgres(PGconn* connection, const norda::db::oracle::Translation& translation) {
  for (const norda::db::oracle::StatementText& statement : translation.statements) {
    PGresult* result = PQprepare(connection, "", statement.sql.c_str(), 0, nullptr);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const char* field = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const std::string code = field ? field : "";  // the field lives in the result
    const std::string message = PQresultErrorMessage(result);
    PQclear(result);
    if (ok) continue;
    if (!isMissingObjectCode(code)) throw std::runtime_error(message + " in: " + statement.sql);
    return message.substr(0, message.find('\n'));
  }
  return "prepared";
}

}  // namespace

TEST(OracleStatements, EveryStatementTranslatesAndParses) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  for (const QString& schema : norda::db::schemaNames())
    sqlite3_exec(db, ("ATTACH ':memory:' AS " + schema.toStdString()).c_str(), nullptr, nullptr, nullptr);
  const QStringList files = norda::test::statementFiles();
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string oracle = f.readAll().toStdString();
    try {
      const std::string sql = translate(oracle)->sql;
      EXPECT_TRUE(sqlite3_complete((sql + ";").c_str())) << sql;
      std::cout << "  " << QFileInfo(file).fileName().toStdString() << ": " << prepareAll(db, sql) << "\n";
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  sqlite3_close(db);
}

TEST(OracleStatements, EveryStatementTranslatesAndParsesOnPostgres) {
  NORDA_REQUIRE_PGSERVER();
  PGconn* connection =
      PQconnectdb(norda::test::freshPgDatabase(QStringLiteral("oracle_statements")).toUtf8().constData());
  ASSERT_EQ(PQstatus(connection), CONNECTION_OK) << PQerrorMessage(connection);
  PQclear(PQexec(connection, norda::db::oracle::postgresRuntimeScript().constData()));
  for (const QString& schema : norda::db::schemaNames())
    PQclear(PQexec(connection, ("CREATE SCHEMA " + schema.toStdString()).c_str()));
  for (const QString& file : norda::test::statementFiles()) {
    SCOPED_TRACE(file.toStdString());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    try {
      const auto translation = translate(f.readAll().toStdString(), Target::PostgreSQL);
      std::cout << "  " << QFileInfo(file).fileName().toStdString() << ": " << preparePostgres(connection, *translation)
                << "\n";
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  PQfinish(connection);
}
