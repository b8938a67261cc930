// Query runs module code written in Oracle: its text is translated on open and
// execute, bind names come from the translation, a text bound where a number is
// compared converts as in Oracle, and a construct the translator does not know
// reaches the caller as a DatabaseError naming its place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

using namespace norda::db;

TEST(QueryDialect, RunsOracleTextThroughTheTranslator) {
  sqlite3* handle = nullptr;
  sqlite3_open(":memory:", &handle);
  sqlite3_exec(handle, "CREATE TABLE item(id, nome); INSERT INTO item VALUES (1, 'a'), (2, NULL), (3, 'c');", nullptr,
               nullptr, nullptr);
  Database db;
  db.setDatabaseName(QStringLiteral("Data_Base"));
  db.attach(handle);

  Query del;
  del.sql() << QStringLiteral("DELETE item") << QStringLiteral(" WHERE id = :Id");
  del.paramByName(QStringLiteral("ID")).setAsInteger(1);
  del.execSql();

  Query q;
  q.sql() << QStringLiteral("SELECT id, DECODE(nome, NULL, 'none', nome) n FROM item")
          << QStringLiteral("ORDER BY nome");
  q.open();
  EXPECT_EQ(q.recordCount(), 2);
  EXPECT_EQ(q.fieldByName(QStringLiteral("N")).asString(), QStringLiteral("c"));  // NULL sorts last, as in Oracle

  Query bad;
  bad.sql() << QStringLiteral("SELECT id FROM item") << QStringLiteral("CONNECT BY id = 1");
  try {
    bad.open();
    ADD_FAILURE() << "opened";
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("\"CONNECT\" at line 2, column 1"))) << e.message().toStdString();
  }
  db.detach();
  sqlite3_close(handle);
}

// The dot-matrix run binds numbers as texts; Oracle converts them where a number is
// compared, also against an expression that has no column affinity in SQLite.
TEST(QueryDialect, TextBindComparedWithANumberConvertsAsInOracle) {
  sqlite3* handle = nullptr;
  sqlite3_open(":memory:", &handle);
  sqlite3_exec(handle, "CREATE TABLE linha(id, local NUMERIC); INSERT INTO linha VALUES (1, NULL), (2, 1), (3, 2);",
               nullptr, nullptr, nullptr);
  Database db;
  db.setDatabaseName(QStringLiteral("Data_Base"));
  db.attach(handle);
  Query q;
  q.sql() << QStringLiteral("SELECT id FROM linha WHERE NVL(local, 0) = :local_embarque");
  const struct {
    const char* text;
    int id;
  } cases[] = {{"0", 1}, {"1", 2}, {" 2 ", 3}};
  for (const auto& c : cases) {
    q.paramByName(QStringLiteral("LOCAL_EMBARQUE")).setAsString(QString::fromUtf8(c.text));
    q.open();
    ASSERT_EQ(q.recordCount(), 1) << c.text;
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), c.id);
  }
  q.paramByName(QStringLiteral("LOCAL_EMBARQUE")).setAsString(QStringLiteral("um"));
  try {
    q.open();
    ADD_FAILURE() << "opened";
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-01722"))) << e.message().toStdString();
  }
  db.detach();
  sqlite3_close(handle);
}
