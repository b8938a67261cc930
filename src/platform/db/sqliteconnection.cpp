/*
 * Runs translated statements on an SQLite handle through a statement cache of its own. run splits
 * each native text into single statements and leases each one prepared from the cache. After
 * binding parameters by name, it either steps the statement to the end, collects its rows into
 * Rows, or hands it to a SqliteStream that steps on demand. Cells go row-major into one deque:
 * numbers become doubles or dates according to the column, and text goes through appendText. The
 * destructor drops the cache before closing a handle it owns.
 */
#include "platform/db/sqliteconnection.h"

#include <sqlite3.h>

#include <optional>

#include "platform/db/dberror.h"
#include "platform/db/declaredtype.h"
#include "platform/db/rowcells.h"
#include "platform/db/schemas.h"
#include "platform/db/statementcache.h"

namespace norda::db {
namespace {

void bindParams(sqlite3_stmt* stmt, const Binder& bind) {
  const int count = sqlite3_bind_parameter_count(stmt);
  for (int i = 1; i <= count; ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt, i);
    // A nameless "?" parameter has no name and is left unbound.
    if (!raw) continue;
    const Variant& v = bind(QString::fromUtf8(raw + 1));  // without the ':'
    if (v.isEmptyOrNull()) {
      sqlite3_bind_null(stmt, i);
    } else if (v.kind() == VariantKind::Boolean) {
      sqlite3_bind_int(stmt, i, v.toBool() ? 1 : 0);
    } else if (v.isText()) {
      const QByteArray utf8 = v.toText().toUtf8();
      // Empty text is bound as NULL, the same as an empty or null Variant.
      if (utf8.isEmpty())
        sqlite3_bind_null(stmt, i);
      else
        sqlite3_bind_text(stmt, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else if (v.kind() == VariantKind::Bytes) {
      const QByteArray bytes = v.toBytes();
      sqlite3_bind_blob(stmt, i, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else if (v.kind() == VariantKind::Double || v.kind() == VariantKind::Single ||
               v.kind() == VariantKind::Currency || v.kind() == VariantKind::DateTime) {
      // Dates go in as doubles, matching how readRow turns numbers in date columns back into
      // dates.
      sqlite3_bind_double(stmt, i, v.toDouble());
    } else {
      // Every other kind is bound as a 64-bit integer.
      sqlite3_bind_int64(stmt, i, v.toInt());
    }
  }
}

// A column brings its declared type; undeclaredDates tells for the others, asked once.
std::vector<Column> readColumns(sqlite3_stmt* stmt, const UndeclaredDates& undeclaredDates) {
  std::vector<Column> columns;
  const auto count = static_cast<size_t>(sqlite3_column_count(stmt));
  std::vector<bool> undeclared;
  for (size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    const char* declared = sqlite3_column_decltype(stmt, index);
    // The callback runs at most once, on the first column without a declared type, and gets the
    // column count. For columns ID INTEGER and MAX(D), it runs at column 1. A result shorter than
    // the column list makes the missing columns not dates.
    if (!declared && undeclared.empty() && undeclaredDates) undeclared = undeclaredDates(count);
    columns.push_back({QString::fromUtf8(sqlite3_column_name(stmt, index)),
                       declared ? isDateType(declared) : i < undeclared.size() && undeclared[i]});
  }
  return columns;
}

void readRow(sqlite3_stmt* stmt, const std::vector<Column>& columns, std::deque<Variant>& cells) {
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    switch (sqlite3_column_type(stmt, i)) {
      case SQLITE_NULL:
        cells.push_back(Variant::null());
        break;
      // Integers are read as doubles too; a date column turns the number into a date.
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(stmt, i);
        cells.push_back(columns[static_cast<size_t>(i)].isDate ? Variant::fromDateTime(d) : Variant::fromDouble(d));
        break;
      }
      case SQLITE_TEXT:
        // Passing the column count lets appendText find the same column one row up.
        appendText(cells, columns.size(),
                   QUtf8StringView(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
        break;
      // The remaining type is SQLITE_BLOB, whose bytes are copied.
      default:
        cells.push_back(Variant::fromBytes(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i))));
        break;
    }
  }
}

// A running statement stepped one row at a time. Its loan keeps the statement alive
// after the component lets the connection go; stepping it then fails.
class SqliteStream final : public RowStream {
 public:
  // Columns are read from the prepared statement before the first step, so they are known even
  // when no row comes.
  SqliteStream(StatementCache::Lease lease, QString statement, const UndeclaredDates& undeclaredDates)
      : lease_(std::move(lease)), statement_(std::move(statement)) {
    columns_ = readColumns(lease_->statement(), undeclaredDates);
  }

  bool next(std::deque<Variant>& cells) override {
    // Once the rows have ended or failed, the lease is gone, and every later call returns false.
    if (!lease_) return false;
    sqlite3_stmt* stmt = lease_->statement();
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      readRow(stmt, columns_, cells);
      return true;
    }
    // The rows have ended (or failed): the statement gives up its read of the database.
    sqlite3_reset(stmt);
    // The message is built after the reset, which gives up the statement's own locks, and before
    // the lease goes back.
    const QString error = rc == SQLITE_DONE ? QString() : connectionError(sqlite3_db_handle(stmt), rc);
    // Ending the lease hands the statement back to the cache, or finalizes it once the cache is
    // gone.
    lease_.reset();
    if (!error.isNull()) throw DatabaseError(error, statement_);
    return false;
  }

 private:
  std::optional<StatementCache::Lease> lease_;
  QString statement_;
};

}  // namespace

// The cache is held by a shared pointer because leases refer to it weakly.
SqliteConnection::SqliteConnection(sqlite3* handle, bool owned)
    : handle_(handle), owned_(owned), statements_(std::make_shared<StatementCache>(handle)) {}

// The cached statements go first: a connection with statements left does not close.
SqliteConnection::~SqliteConnection() {
  // Leases still out, such as a live stream's, finalize their own statement once the cache is
  // gone. A handle not owned stays open.
  statements_.reset();
  if (owned_) sqlite3_close_v2(handle_);
}

void SqliteConnection::execute(const std::vector<NativeStatement>& statements, const Binder& bind,
                               const QString& statement) {
  run(statements, bind, Mode::Execute, statement, {}, nullptr);
}

Rows SqliteConnection::read(const std::vector<NativeStatement>& statements, const Binder& bind,
                            const QString& statement, const UndeclaredDates& undeclaredDates) {
  Rows rows;
  // An empty Rows comes back when no statement returns columns.
  run(statements, bind, Mode::Read, statement, undeclaredDates, &rows);
  return rows;
}

std::unique_ptr<RowStream> SqliteConnection::stream(const std::vector<NativeStatement>& statements, const Binder& bind,
                                                    const QString& statement, const UndeclaredDates& undeclaredDates) {
  return run(statements, bind, Mode::Stream, statement, undeclaredDates, nullptr);
}

// Runs every statement of every text in order. Reading, the rows of each statement
// that returns columns replace those before; streaming, the first such statement
// stays running and the rest is left unrun.
std::unique_ptr<RowStream> SqliteConnection::run(const std::vector<NativeStatement>& statements, const Binder& bind,
                                                 Mode mode, const QString& statement,
                                                 const UndeclaredDates& undeclaredDates, Rows* rows) {
  for (const NativeStatement& native : statements) {
    // Walks the text one statement at a time; each prepare reports how many bytes it used.
    const char* cursor = native.sql.c_str();
    const char* end = cursor + native.sql.size();
    while (cursor < end) {
      StatementCache::Lease lease =
          StatementCache::prepare(handle_, std::string_view(cursor, static_cast<std::size_t>(end - cursor)), statement);
      // The cursor moves even for a blank tail, which prepares to a null statement, so the loop
      // always ends.
      cursor += lease.length();
      sqlite3_stmt* stmt = lease.statement();
      if (!stmt) continue;  // blank or comment only
      bindParams(stmt, bind);
      // In Execute mode, statements that return columns are stepped through and their rows
      // dropped.
      const bool withRows = mode != Mode::Execute && sqlite3_column_count(stmt) > 0;
      // The lease moves into the stream, so the statement stays out of the cache while rows are
      // read.
      if (withRows && mode == Mode::Stream)
        return std::make_unique<SqliteStream>(std::move(lease), statement, undeclaredDates);
      // For text "SELECT a FROM t; SELECT b FROM u", the rows returned are u's.
      if (withRows) *rows = Rows{readColumns(stmt, undeclaredDates), {}, 0};
      int rc;
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!withRows) continue;
        readRow(stmt, rows->columns, rows->cells);
        ++rows->count;
      }
      if (rc != SQLITE_DONE) {
        sqlite3_reset(stmt);  // gives up the statement's own locks before others' are looked for
        throw DatabaseError(connectionError(handle_, rc), statement);
      }
    }
  }
  return nullptr;
}

// Autocommit is off only while a transaction is open.
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }

// Runs raw SQL text through sqlite3_exec, outside the statement cache, and throws SQLite's message
// with the SQL.
void SqliteConnection::command(const std::string& sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &message);
  const QString text = QString::fromUtf8(message);
  sqlite3_free(message);
  if (rc != SQLITE_OK) throw DatabaseError(text, QString::fromStdString(sql));
}

}  // namespace norda::db
