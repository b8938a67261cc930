#include "host/routines/sqlstatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace norda::host {

namespace {

void check(sqlite3* handle, int rc) {
  if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(handle));
}

}  // namespace

SqlStatement::SqlStatement(sqlite3* handle, const char* sql)
    : handle_(handle), lease_(db::StatementCache::prepare(handle, sql)) {}

SqlStatement& SqlStatement::bind(int index, double value) {
  check(handle_, sqlite3_bind_double(statement(), index, value));
  return *this;
}

SqlStatement& SqlStatement::bind(int index, std::int64_t value) {
  check(handle_, sqlite3_bind_int64(statement(), index, value));
  return *this;
}

SqlStatement& SqlStatement::bind(int index, const QString& value) {
  if (value.isEmpty()) return bindNull(index);
  const QByteArray utf8 = value.toUtf8();
  check(handle_,
        sqlite3_bind_text(statement(), index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
  return *this;
}

SqlStatement& SqlStatement::bindNull(int index) {
  check(handle_, sqlite3_bind_null(statement(), index));
  return *this;
}

bool SqlStatement::next() {
  const int rc = sqlite3_step(statement());
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_));
  return false;
}

void SqlStatement::run() {
  while (next()) {
  }
}

void SqlStatement::reset() {
  sqlite3_reset(statement());
  sqlite3_clear_bindings(statement());
}

bool SqlStatement::isNull(int column) const { return sqlite3_column_type(statement(), column) == SQLITE_NULL; }

double SqlStatement::asDouble(int column) const { return sqlite3_column_double(statement(), column); }

std::int64_t SqlStatement::asInteger(int column) const { return sqlite3_column_int64(statement(), column); }

QString SqlStatement::asText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement(), column));
  return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement(), column)) : QString();
}

}  // namespace norda::host
