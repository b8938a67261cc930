// Walks every statement of the module (one Oracle text per file, see
// statementfiles.h) and checks that it translates into SQLite text that SQLite's parser
// accepts. Without the host schema, preparing stops at the first missing table,
// column or function; those are listed, every other prepare error fails.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "platform/db/dberror.h"
#include "platform/db/oracle/translation.h"
#include "platform/db/schemas.h"
#include "support/statementfiles.h"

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
      const std::string sql = translate(oracle)->sqlite;
      EXPECT_TRUE(sqlite3_complete((sql + ";").c_str())) << sql;
      std::cout << "  " << QFileInfo(file).fileName().toStdString() << ": " << prepareAll(db, sql) << "\n";
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  sqlite3_close(db);
}
