/*
 * Copies every table of each schema from db::schemaNames out of an SQLite database into a
 * PostgreSQL server. tablesOf lists tables by name, along with their columns and which ones are
 * declared DATE. copyTable selects every row and writes each cell in COPY's text form: NULL as \N,
 * blobs as hex bytea, DATE numbers as timestamps, and all else as escaped text. It streams the
 * rows in batches of about 64 KiB. Failures on either side are thrown as database errors that
 * carry the statement.
 */
#include "host/demo/servercopy.h"

#include <sqlite3.h>

#include <QStringList>
#include <vector>

#include "platform/db/datetime.h"
#include "platform/db/dberror.h"
#include "platform/db/pgerror.h"
#include "platform/db/pgsession.h"
#include "platform/db/schemas.h"

namespace norda::host {

namespace {

// Owns one prepared SQLite statement. Failing to prepare or step throws with SQLite's message and
// the SQL.
class Statement {
 public:
  Statement(sqlite3* handle, const QString& sql) : handle_(handle), sql_(sql) {
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement_, nullptr) != SQLITE_OK) fail();
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Returns true for a row and false when done. Any other result code throws.
  bool next() {
    const int rc = sqlite3_step(statement_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail();
    return rc == SQLITE_ROW;
  }
  sqlite3_stmt* get() const { return statement_; }
  QString text(int column) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)));
  }

 private:
  [[noreturn]] void fail() const { throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle_)), sql_); }

  sqlite3* handle_;
  QString sql_;
  sqlite3_stmt* statement_ = nullptr;
};

struct Table {
  QString name;  // SCHEMA.TABLE
  QStringList columns;
  // Parallel to columns. A column counts as a date only when its declared type is exactly DATE,
  // ignoring case, so DATETIME does not count.
  std::vector<bool> isDate;
};

std::vector<Table> tablesOf(sqlite3* handle, const QString& schema) {
  std::vector<Table> tables;
  Statement names(handle,
                  QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name").arg(schema));
  while (names.next()) {
    Table table{schema + QLatin1Char('.') + names.text(0), {}, {}};
    // In table_info, column 1 holds the column's name and column 2 its declared type.
    Statement columns(handle, QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, names.text(0)));
    while (columns.next()) {
      table.columns << columns.text(1);
      table.isDate.push_back(columns.text(2).compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0);
    }
    tables.push_back(table);
  }
  return tables;
}

// COPY's text form: a backslash, tab, newline or carriage return is escaped.
void appendEscaped(QByteArray& line, const char* text, int size) {
  for (int i = 0; i < size; ++i) {
    switch (text[i]) {
      case '\\': line += "\\\\"; break;
      case '\t': line += "\\t"; break;
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      default: line += text[i];
    }
  }
}

// Formats a stored date number as "YYYY-MM-DD hh:mm:ss.mmm".
QByteArray dateTimeText(db::DateTime value) {
  const db::CalendarDate date = db::decodeDate(value);
  const db::TimeOfDay time = db::decodeTime(value);
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", date.year, date.month, date.day, time.hour,
                           time.minute, time.second, time.millisecond)
      .toLatin1();
}

void appendCell(QByteArray& line, sqlite3_stmt* row, int column, bool isDate) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
      line += "\\N";
      return;
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
      // COPY text turns "\\x" into "\x", the bytea hex prefix, so bytes 0x89 0x50 are sent as
      // \\x8950.
      line += "\\\\x" + QByteArray(bytes, sqlite3_column_bytes(row, column)).toHex();
      return;
    }
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      // Only numbers in DATE columns are converted. Text in a DATE column, and numbers elsewhere,
      // fall through as text.
      if (isDate) {
        line += dateTimeText(sqlite3_column_double(row, column));
        return;
      }
      [[fallthrough]];
    default:
      appendEscaped(line, reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                    sqlite3_column_bytes(row, column));
  }
}

// Result takes ownership of the raw result. A null result or an unexpected status throws.
void check(db::pg::Session& server, PGresult* raw, ExecStatusType expected, const QString& statement) {
  const db::pg::Result result(raw);
  if (!result || PQresultStatus(result.get()) != expected)
    throw db::pg::serverError(server.handle(), result.get(), server.address(), statement);
}

void sendCopyData(db::pg::Session& server, const QByteArray& data, const QString& statement) {
  if (PQputCopyData(server.handle(), data.constData(), static_cast<int>(data.size())) != 1)
    throw db::pg::serverError(server.handle(), nullptr, server.address(), statement);
}

void copyTable(sqlite3* source, db::pg::Session& server, const Table& table) {
  const QString columns = table.columns.join(QStringLiteral(", "));
  // The explicit column list keeps COPY's column order the same as the SELECT's.
  const QString copy = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table.name, columns);
  Statement rows(source, QStringLiteral("SELECT %1 FROM %2").arg(columns, table.name));
  check(server, PQexec(server.handle(), copy.toUtf8().constData()), PGRES_COPY_IN, copy);
  QByteArray batch;
  while (rows.next()) {
    for (int column = 0; column < table.columns.size(); ++column) {
      if (column > 0) batch += '\t';
      appendCell(batch, rows.get(), column, table.isDate[static_cast<std::size_t>(column)]);
    }
    batch += '\n';
    // The batch is sent once it passes 65536 bytes. The check comes after a full row, so a row is
    // never split across sends.
    if (batch.size() > (1 << 16)) {
      sendCopyData(server, batch, copy);
      batch.clear();
    }
  }
  if (!batch.isEmpty()) sendCopyData(server, batch, copy);
  // A null message ends the COPY normally.
  if (PQputCopyEnd(server.handle(), nullptr) != 1)
    throw db::pg::serverError(server.handle(), nullptr, server.address(), copy);
  // The COPY's own outcome must be COMMAND_OK.
  check(server, PQgetResult(server.handle()), PGRES_COMMAND_OK, copy);
  // The end of the command: no further result.
  while (PGresult* rest = PQgetResult(server.handle())) PQclear(rest);
}

}  // namespace

// Schemas are copied in the order schemaNames gives, and tables in name order within each schema.
void copyRowsToServer(sqlite3* source, db::pg::Session& server) {
  for (const QString& schema : db::schemaNames())
    for (const Table& table : tablesOf(source, schema)) copyTable(source, server, table);
}

}  // namespace norda::host
