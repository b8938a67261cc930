#include "host/demo/tablewriter.h"

#include <sqlite3.h>

#include <QStringList>

#include "host/routines/sqlstatement.h"
#include "platform/db/dberror.h"

namespace norda::host {

namespace {

void bindCell(sqlite3_stmt* stmt, int index, const Cell& cell) {
  if (const auto* number = std::get_if<std::int64_t>(&cell.value)) {
    sqlite3_bind_int64(stmt, index, *number);
  } else if (const auto* real = std::get_if<double>(&cell.value)) {
    sqlite3_bind_double(stmt, index, *real);
  } else if (const auto* text = std::get_if<QString>(&cell.value); text && !text->isEmpty()) {
    const QByteArray utf8 = text->toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
  } else if (const auto* bytes = std::get_if<QByteArray>(&cell.value)) {
    sqlite3_bind_blob(stmt, index, bytes->constData(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_null(stmt, index);
  }
}

}  // namespace

TableWriter::TableWriter(sqlite3* handle, const char* table, std::initializer_list<const char*> columns)
    : handle_(handle), table_(QString::fromUtf8(table)) {
  QStringList names;
  QStringList marks;
  for (const char* column : columns) {
    names << QString::fromUtf8(column);
    marks << QStringLiteral("?");
  }
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table_, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
  if (sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &stmt_, nullptr) != SQLITE_OK)
    throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle_)), sql);
}

TableWriter::~TableWriter() { sqlite3_finalize(stmt_); }

void TableWriter::insert(std::initializer_list<Cell> row) {
  sqlite3_reset(stmt_);
  int index = 1;
  for (const Cell& cell : row) bindCell(stmt_, index++, cell);
  if (sqlite3_step(stmt_) != SQLITE_DONE)
    throw db::DatabaseError(QStringLiteral("%1: %2").arg(table_, QString::fromUtf8(sqlite3_errmsg(handle_))));
}

std::int64_t maxOf(sqlite3* handle, const char* sql) {
  SqlStatement statement(handle, sql);
  statement.next();
  return statement.asInteger(0);
}

}  // namespace norda::host
