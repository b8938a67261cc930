// The database component: aliases, parameter lists, and attaching to a connection
// that someone else owns.
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

#include "platform/db/schemas.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace norda::db;

namespace {

struct ExternalConnection {
  sqlite3* handle = nullptr;
  ExternalConnection() {
    sqlite3_open(":memory:", &handle);
    sqlite3_exec(handle, "CREATE TABLE t(a INTEGER, b TEXT); INSERT INTO t VALUES (1,'x'),(2,'y'),(3,NULL);",
                 nullptr, nullptr, nullptr);
  }
  ~ExternalConnection() { sqlite3_close(handle); }
  int count() const {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT COUNT(*) FROM t", -1, &stmt, nullptr);
    const int rc = sqlite3_step(stmt);
    const int n = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return n;
  }
};

}  // namespace

TEST(Database, AliasIsFoundWithoutRegardToCase) {
  Database db;
  db.setDatabaseName(QStringLiteral("Data_Base"));
  EXPECT_EQ(Database::findByAlias(QStringLiteral("data_base")), &db);
  EXPECT_EQ(Database::findByAlias(QStringLiteral("DATA_BASE")), &db);
  try {
    Database::byAlias(QStringLiteral("Outro"));
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("Outro")));
  }
}

TEST(Database, AliasIsReleasedWithTheComponent) {
  {
    Database db;
    db.setDatabaseName(QStringLiteral("Temporario"));
  }
  EXPECT_EQ(Database::findByAlias(QStringLiteral("temporario")), nullptr);
}

TEST(Database, ParametersChangeOnlyWhileDisconnected) {
  ExternalConnection conn;
  Database db;
  db.setParams({QStringLiteral("USER NAME=ana"), QStringLiteral("LANGUAGE=1")});
  EXPECT_EQ(db.paramValue(QStringLiteral("user name")), QStringLiteral("ana"));
  EXPECT_EQ(db.paramValue(QStringLiteral("absent")), QString());
  db.attach(conn.handle);
  EXPECT_THROW(db.setParams({}), DatabaseError);
  db.detach();
  db.setParams({QStringLiteral("LANGUAGE=2")});
  EXPECT_EQ(db.paramValue(QStringLiteral("LANGUAGE")), QStringLiteral("2"));
}

TEST(Database, AttachDetachAndDestructionLeaveTheExternalHandleOpen) {
  ExternalConnection conn;
  int afterConnectRuns = 0;
  {
    Database db;
    db.setDatabaseName(QStringLiteral("Externo"));
    db.afterConnect = [&](Database&) { ++afterConnectRuns; };
    db.attach(conn.handle);
    EXPECT_TRUE(db.connected());
    EXPECT_FALSE(db.ownsConnection());
    Query q(QStringLiteral("externo"));
    q.sql() << QStringLiteral("SELECT COUNT(*) N FROM t");
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("n")).asInteger(), 3);
    db.detach();
    EXPECT_FALSE(db.connected());
    EXPECT_THROW(q.open(), DatabaseError);
    db.attach(conn.handle);  // attached again, then destroyed while attached
  }
  EXPECT_EQ(afterConnectRuns, 0);
  EXPECT_EQ(conn.count(), 3);
}

TEST(Database, OwnConnectionNeedsServerName) {
  Database db;
  db.setDatabaseName(QStringLiteral("Proprio"));
  EXPECT_THROW(db.open(), DatabaseError);
  db.setParams({QStringLiteral("SERVER NAME=/nonexistent/dir")});
  EXPECT_THROW(db.open(), DatabaseError);
  EXPECT_FALSE(db.connected());
}

TEST(HostDatabase, OpensEverySchemaAndRejectsUnknownQuotedNames) {
  QTemporaryDir dir;
  EXPECT_THROW(openHostDatabase(dir.path()), DatabaseError);  // not a host database
  sqlite3* handle = openHostDatabase(dir.path(), true);
  EXPECT_EQ(sqlite3_exec(handle, "CREATE TABLE NORDA_VEN.T(A NUMERIC)", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(handle, "SELECT \"NAO_EXISTE\" FROM NORDA_VEN.T", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(handle);
}
