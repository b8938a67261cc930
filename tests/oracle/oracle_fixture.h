// A small database for the dialect tests, on either engine: it runs an Oracle
// statement through translate() for its engine and returns the rows as text, one
// string per row with the columns joined by '|', NULL written as "NULL" and numbers
// in their shortest form ("7", "1.5"), so that both engines give the same strings.
// Fixture tables are made with exec() in SQL that both engines accept (typed
// columns: NUMERIC, VARCHAR(n), TIMESTAMP(0) for dates).
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/oracle/target.h"

namespace norda::db::oracle::test {

class OracleFixture {
 public:
  virtual ~OracleFixture() = default;
  // An empty database of the engine with Oracle's runtime in place.
  static std::unique_ptr<OracleFixture> open(Target target);

  virtual void exec(const std::string& engineText) = 0;                // the engine's own SQL, for fixtures
  virtual std::vector<std::string> rows(const std::string& oracleText) = 0;  // every statement run, rows of the last
};

// The embedded engine: an in-memory SQLite database with the platform's runtime.
class SqliteOracleFixture : public OracleFixture {
 public:
  SqliteOracleFixture();
  ~SqliteOracleFixture() override;
  SqliteOracleFixture(const SqliteOracleFixture&) = delete;
  SqliteOracleFixture& operator=(const SqliteOracleFixture&) = delete;

  void exec(const std::string& engineText) override;
  std::vector<std::string> rows(const std::string& oracleText) override;
  sqlite3* handle() const { return handle_; }

 private:
  sqlite3* handle_ = nullptr;
};

// A cell's text with a number in its shortest form: "7.0" and "7.000" are "7".
std::string shortestNumber(std::string text);

}  // namespace norda::db::oracle::test
