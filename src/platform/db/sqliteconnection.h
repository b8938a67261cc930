// The embedded engine: a connection over an SQLite handle, either the host's (attached,
// never closed here) or one of the component's own (closed with it). It keeps the
// connection's prepared statements for reuse and finalizes them when it goes, so that
// the handle's owner can close it.
#pragma once

#include <memory>

#include "platform/db/connection.h"

struct sqlite3;

namespace norda::db {

class StatementCache;

class SqliteConnection final : public Connection {
 public:
  SqliteConnection(sqlite3* handle, bool owned);
  ~SqliteConnection() override;

  sqlite3* handle() const { return handle_; }

  Engine engine() const override { return Engine::SQLite; }
  const void* nativeHandle() const override { return handle_; }
  void execute(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement) override;
  // A column without a declared type (an expression) is a date as undeclaredDates says.
  Rows read(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement,
            const UndeclaredDates& undeclaredDates) override;
  std::unique_ptr<RowStream> stream(const std::vector<NativeStatement>& statements, const Binder& bind,
                                    const QString& statement, const UndeclaredDates& undeclaredDates) override;
  bool inTransaction() const override;

 protected:
  void command(const std::string& sql) override;

 private:
  enum class Mode { Execute, Read, Stream };
  std::unique_ptr<RowStream> run(const std::vector<NativeStatement>& statements, const Binder& bind, Mode mode,
                                 const QString& statement, const UndeclaredDates& undeclaredDates, Rows* rows);

  sqlite3* handle_;
  bool owned_;
  std::shared_ptr<StatementCache> statements_;
};

}  // namespace norda::db
