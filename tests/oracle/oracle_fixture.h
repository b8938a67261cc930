// A small in-memory SQLite database for the dialect tests: it runs an Oracle
// statement through translate() and returns the rows as text, one string per row
// with the columns joined by '|' and NULL written as "NULL". The few Oracle runtime
// functions the cases cannot avoid are registered as test doubles (see the .cpp).
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace norda::db::oracle::test {

class OracleFixture {
 public:
  OracleFixture();
  ~OracleFixture();
  OracleFixture(const OracleFixture&) = delete;
  OracleFixture& operator=(const OracleFixture&) = delete;

  void exec(const std::string& sqliteText);                      // plain SQLite, for fixtures
  std::vector<std::string> rows(const std::string& oracleText);  // every statement run, rows of the last
  sqlite3* handle() const { return handle_; }

 private:
  sqlite3* handle_ = nullptr;
};

}  // namespace norda::db::oracle::test
