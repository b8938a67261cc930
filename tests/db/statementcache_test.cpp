// The prepared-statement cache: one statement per text lent at a time, taken back
// reset and unbound, and gone with the database component's hold on the connection,
// so that the connection's owner can close it.
#include "platform/db/statementcache.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

using namespace norda::db;

namespace {

class StatementCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlite3_open(":memory:", &handle);
    sqlite3_exec(handle, "CREATE TABLE t(a INTEGER); INSERT INTO t VALUES (1),(2),(3);", nullptr, nullptr, nullptr);
    db.setDatabaseName(QStringLiteral("Cache_Base"));
    db.attach(handle);
  }
  void TearDown() override {
    db.detach();
    EXPECT_EQ(sqlite3_close(handle), SQLITE_OK);
  }
  int statementsOnConnection() const {
    int count = 0;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(handle, nullptr); stmt; stmt = sqlite3_next_stmt(handle, stmt)) ++count;
    return count;
  }
  static int firstValue(sqlite3_stmt* stmt) {
    return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  }

  sqlite3* handle = nullptr;
  Database db;
};

const std::string_view kSql = "SELECT a FROM t WHERE a >= coalesce(?1, 0) ORDER BY a";

}  // namespace

TEST_F(StatementCacheTest, ALentStatementIsNeverLentTwiceAndComesBackResetAndUnbound) {
  sqlite3_stmt* kept = nullptr;
  {
    const StatementCache::Lease running = StatementCache::prepare(handle, kSql);
    sqlite3_bind_int(running.statement(), 1, 2);
    EXPECT_EQ(firstValue(running.statement()), 2);
    {
      const StatementCache::Lease second = StatementCache::prepare(handle, kSql);
      EXPECT_NE(second.statement(), running.statement());
      EXPECT_EQ(firstValue(second.statement()), 1);
      kept = second.statement();
    }
    EXPECT_EQ(firstValue(running.statement()), 3);  // the other loan left it where it was
  }
  EXPECT_EQ(statementsOnConnection(), 1);  // one of a text is enough

  const StatementCache::Lease again = StatementCache::prepare(handle, kSql);
  EXPECT_EQ(again.statement(), kept);
  EXPECT_EQ(firstValue(again.statement()), 1);  // from the start, with ?1 unbound
  EXPECT_EQ(again.length(), static_cast<int>(kSql.size()));
}

TEST_F(StatementCacheTest, PastItsCapacityTheLongestUnusedStatementGoes) {
  const auto held = [this](const char* sql) {
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(handle, nullptr); stmt; stmt = sqlite3_next_stmt(handle, stmt))
      if (std::string_view(sqlite3_sql(stmt)) == sql) return true;
    return false;
  };
  for (int i = 0; i <= 64; ++i) StatementCache::prepare(handle, "SELECT " + std::to_string(i));
  EXPECT_EQ(statementsOnConnection(), 64);
  EXPECT_FALSE(held("SELECT 0"));
  EXPECT_TRUE(held("SELECT 1"));
  EXPECT_TRUE(held("SELECT 64"));
}

TEST_F(StatementCacheTest, LettingTheConnectionGoFinalizesEveryStatement) {
  Query query(QStringLiteral("Cache_Base"));
  query.sql() << QStringLiteral("SELECT COUNT(*) N FROM t");
  query.open();
  query.open();
  EXPECT_EQ(query.fieldByName(QStringLiteral("N")).asInteger(), 3);
  EXPECT_EQ(statementsOnConnection(), 1);  // prepared once for both opens

  std::optional<StatementCache::Lease> outliving = StatementCache::prepare(handle, kSql);
  db.detach();
  EXPECT_EQ(statementsOnConnection(), 1);  // only the one still lent
  EXPECT_EQ(firstValue(outliving->statement()), 1);
  outliving.reset();
  EXPECT_EQ(statementsOnConnection(), 0);  // finalized at the end of its loan; TearDown closes
}

TEST_F(StatementCacheTest, WithoutADatabaseComponentAStatementIsPreparedForItsLoanOnly) {
  db.detach();
  {
    const StatementCache::Lease lease = StatementCache::prepare(handle, kSql);
    EXPECT_EQ(firstValue(lease.statement()), 1);
  }
  EXPECT_EQ(statementsOnConnection(), 0);
  EXPECT_THROW(StatementCache::prepare(handle, "SELECT a FROM"), DatabaseError);
}
