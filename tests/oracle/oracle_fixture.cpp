/*
 * Runs Oracle-dialect statements against a test database and returns their rows as text. open
 * picks the PostgreSQL fixture or the SQLite one. The SQLite fixture opens an in-memory database
 * with the runtime registered; exec runs engine text as it is, while rows translates Oracle text
 * first. Each row is its columns joined by "|", with NULL written as "NULL" and trailing decimal
 * zeros trimmed.
 */
#include "oracle/oracle_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include "oracle/postgres_fixture.h"
#include "platform/db/oracle/runtime.h"
#include "platform/db/oracle/translation.h"

namespace norda::db::oracle::test {

namespace {

std::string cellText(sqlite3_stmt* stmt, int column) {
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return "NULL";
  return shortestNumber(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
}

}  // namespace

std::unique_ptr<OracleFixture> OracleFixture::open(Target target) {
  if (target == Target::PostgreSQL) return std::make_unique<PostgresOracleFixture>();
  return std::make_unique<SqliteOracleFixture>();
}

// Only plain decimals with a point are trimmed: "1.500" becomes "1.5" and "2.000" becomes "2".
// Integers, non-numbers and exponent forms are left unchanged.
std::string shortestNumber(std::string text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  // strtod must consume the whole text. Exponents are excluded because trimming "1.0e10" would
  // give "1.0e1", a different value.
  const bool number = !text.empty() && end == text.c_str() + text.size() && text.find_first_of("eE") == std::string::npos;
  if (!number || text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

SqliteOracleFixture::SqliteOracleFixture() {
  sqlite3_open(":memory:", &handle_);
  registerRuntime(handle_);
}

SqliteOracleFixture::~SqliteOracleFixture() { sqlite3_close(handle_); }

void SqliteOracleFixture::exec(const std::string& engineText) {
  char* error = nullptr;
  if (sqlite3_exec(handle_, engineText.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
  const std::string message = error ? error : "unknown error";
  sqlite3_free(error);
  throw std::runtime_error(message);
}

// The translated text may hold several statements, and prepare_v2 moves the cursor past each one.
// The result is cleared for each statement, so only the last statement's rows are returned.
std::vector<std::string> SqliteOracleFixture::rows(const std::string& oracleText) {
  const std::string sql = translate(oracleText)->sql;
  std::vector<std::string> result;
  const char* cursor = sql.c_str();
  while (*cursor) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle_, cursor, -1, &stmt, &cursor) != SQLITE_OK)
      throw std::runtime_error(std::string(sqlite3_errmsg(handle_)) + " in: " + sql);
    // A piece holding only blanks or comments gives no statement and is skipped.
    if (!stmt) continue;
    result.clear();
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) row += (c ? "|" : "") + cellText(stmt, c);
      result.push_back(row);
    }
    sqlite3_finalize(stmt);
    // An error while stepping throws after the statement has been finalized.
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_));
  }
  return result;
}

}  // namespace norda::db::oracle::test
