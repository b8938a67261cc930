#include "platform/db/declaredtype.h"

#include <sqlite3.h>

#include <QByteArray>
#include <string>

#include "platform/db/oracle/datetype.h"

namespace norda::db {

namespace {

std::string quoted(const std::string& name) {
  std::string text = "\"";
  for (const char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + '"';
}

}  // namespace

bool isDateType(const char* declared) {
  if (!declared) return false;
  const QByteArray type = QByteArray(declared).toUpper();
  return type.contains("DATE") || type.contains("TIME");
}

// The column read alone from its table: SQLite gives its declared type, through views
// too. A name it does not know as a column would read as a text, which has no table.
std::optional<bool> declaredDate(sqlite3* db, const oracle::TableColumn& column) {
  const std::string sql = "SELECT " + quoted(column.column) + " FROM " +
                          (column.schema.empty() ? std::string() : quoted(column.schema) + ".") + quoted(column.table);
  sqlite3_stmt* stmt = nullptr;
  std::optional<bool> date;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_column_table_name(stmt, 0))
    date = isDateType(sqlite3_column_decltype(stmt, 0));
  sqlite3_finalize(stmt);
  return date;
}

}  // namespace norda::db
