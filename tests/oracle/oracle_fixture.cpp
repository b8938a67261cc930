#include "oracle/oracle_fixture.h"

#include <cmath>
#include <stdexcept>

#include "platform/db/oracle/translation.h"

namespace norda::db::oracle::test {

namespace {

// ---- test doubles of runtime functions: just enough Oracle for the cases ----------

// Test double of ora_concat: NULL counts as '', an empty result is NULL.
void concatDouble(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  std::string text;
  for (int i = 0; i < argc; ++i)
    if (const unsigned char* part = sqlite3_value_text(argv[i])) text += reinterpret_cast<const char*>(part);
  if (text.empty()) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Test double of ora_div: real division, NULL in NULL out, a zero divisor is an error.
void divDouble(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const double divisor = sqlite3_value_double(argv[1]);
  if (divisor == 0) {
    sqlite3_result_error(ctx, "ORA-01476: divisor is equal to zero", -1);
    return;
  }
  sqlite3_result_double(ctx, sqlite3_value_double(argv[0]) / divisor);
}

// Test double of the one-argument ora_trunc: the day of a day count.
void truncDouble(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_double(ctx, std::floor(sqlite3_value_double(argv[0])));
}

std::string cellText(sqlite3_stmt* stmt, int column) {
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return "NULL";
  return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
}

}  // namespace

OracleFixture::OracleFixture() {
  sqlite3_open(":memory:", &handle_);
  sqlite3_create_function(handle_, "ora_concat", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, concatDouble, nullptr,
                          nullptr);
  sqlite3_create_function(handle_, "ora_div", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, divDouble, nullptr,
                          nullptr);
  sqlite3_create_function(handle_, "ora_trunc", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, truncDouble, nullptr,
                          nullptr);
}

OracleFixture::~OracleFixture() { sqlite3_close(handle_); }

void OracleFixture::exec(const std::string& sqliteText) {
  char* error = nullptr;
  if (sqlite3_exec(handle_, sqliteText.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
  const std::string message = error ? error : "unknown error";
  sqlite3_free(error);
  throw std::runtime_error(message);
}

std::vector<std::string> OracleFixture::rows(const std::string& oracleText) {
  const std::string sql = translate(oracleText)->sqlite;
  std::vector<std::string> result;
  const char* cursor = sql.c_str();
  while (*cursor) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle_, cursor, -1, &stmt, &cursor) != SQLITE_OK)
      throw std::runtime_error(std::string(sqlite3_errmsg(handle_)) + " in: " + sql);
    if (!stmt) continue;
    result.clear();
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) row += (c ? "|" : "") + cellText(stmt, c);
      result.push_back(row);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_));
  }
  return result;
}

}  // namespace norda::db::oracle::test
