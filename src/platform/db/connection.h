// The seam between the database components and an engine: one open connection of the
// embedded engine (SQLite) or of a server (PostgreSQL). The components hand it native
// statements (already translated from Oracle's dialect for its engine) and parameter
// values by name; it prepares each text once, binds, runs, and gives rows back either
// read in full or as a forward-only stream. Its errors are DatabaseError with a message
// that reads like Oracle's where Oracle has an obvious counterpart.
#pragma once

#include <QString>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/variant.h"

namespace norda::db {

enum class Engine { SQLite, PostgreSQL };

// One statement in the engine's own SQL. binds names the parameters of a server
// statement in placeholder order ($1 is binds[0]); an SQLite text names its own
// (":name") and may hold several statements separated by ';'.
struct NativeStatement {
  std::string sql;
  std::vector<std::string> binds;
};

// The value bound to a parameter name; throws DatabaseError for a name with no value.
using Binder = std::function<const Variant&(const QString& name)>;

// For a result of count columns, which ones hold dates: asked by an engine that knows
// no type for some of them (SQLite, for an expression) before it reads the rows, and
// taken only for those columns.
using UndeclaredDates = std::function<std::vector<bool>(std::size_t count)>;

struct Column {
  QString name;
  bool isDate = false;  // a date or date-time column: its cells are DateTime variants
};

// The rows of a statement read in full: row-major, columns.size() cells per row.
struct Rows {
  std::vector<Column> columns;
  std::deque<Variant> cells;
  int count = 0;
};

// The rows of a running statement, read one at a time: it holds one batch of rows at
// most, whatever the size of the result.
class RowStream {
 public:
  virtual ~RowStream() = default;
  const std::vector<Column>& columns() const { return columns_; }
  // Appends the next row's cells; false when the rows have ended, and the statement
  // has then let go of what it read.
  virtual bool next(std::deque<Variant>& cells) = 0;

 protected:
  std::vector<Column> columns_;
};

class Connection {
 public:
  virtual ~Connection() = default;
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  virtual Engine engine() const = 0;
  // The engine's own handle (sqlite3*, PGconn*): what statement faults are keyed by.
  virtual const void* nativeHandle() const = 0;

  // Runs the statements in order for their effect.
  virtual void execute(const std::vector<NativeStatement>& statements, const Binder& bind,
                       const QString& statement) = 0;
  // Runs the statements in order and returns the rows of the last one that returns
  // rows (none: no columns, no rows).
  virtual Rows read(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement,
                    const UndeclaredDates& undeclaredDates) = 0;
  // Runs the statements before the first one that returns rows, and leaves that one
  // running; nullptr when none returns rows. The stream may outlive the connection:
  // it then ends with an error.
  virtual std::unique_ptr<RowStream> stream(const std::vector<NativeStatement>& statements, const Binder& bind,
                                            const QString& statement, const UndeclaredDates& undeclaredDates) = 0;

  // Transactions and savepoints; names are plain identifiers chosen by code, never by
  // outside input.
  void startTransaction() { command("BEGIN"); }
  void commit() { command("COMMIT"); }
  void rollback() { command("ROLLBACK"); }
  void savepoint(const std::string& name) { command("SAVEPOINT " + checkedName(name)); }
  void rollbackToSavepoint(const std::string& name) { command("ROLLBACK TO SAVEPOINT " + checkedName(name)); }
  void releaseSavepoint(const std::string& name) { command("RELEASE SAVEPOINT " + checkedName(name)); }
  virtual bool inTransaction() const = 0;

  // Whether the connection was lost: its statements cannot run any more, and the
  // database component lets it go.
  virtual bool lost() const { return false; }

 protected:
  // Runs one native statement without parameters or rows.
  virtual void command(const std::string& sql) = 0;

 private:
  static std::string checkedName(const std::string& name);
};

}  // namespace norda::db
