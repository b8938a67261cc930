// The server engine: a connection to a PostgreSQL server through libpq. Statements
// are prepared once per connection on the server; a forward-only read streams its
// rows in batches through a cursor. Several statements (a block) run as one unit: in
// a transaction of their own, or under a savepoint inside the caller's transaction,
// so that a failure, or a connection lost halfway, leaves nothing of them done.
#pragma once

#include <libpq-fe.h>

#include <memory>

#include "platform/db/connection.h"
#include "platform/db/schemas.h"
#include "platform/db/serveraddress.h"

namespace norda::db {

namespace pg {
class Session;
}

class PgConnection final : public Connection {
 public:
  // Throws DatabaseError naming the server (never the password) when it cannot connect.
  // A statement waits up to busyTimeoutMs for a lock that another connection holds.
  static std::unique_ptr<PgConnection> open(const ServerAddress& address, int busyTimeoutMs = kDefaultBusyTimeoutMs);
  // Over a connection someone else opened and closes (pg::Session tells what it does
  // to it). Throws DatabaseError when it is not connected.
  static std::unique_ptr<PgConnection> attach(PGconn* borrowed);
  ~PgConnection() override;

  Engine engine() const override { return Engine::PostgreSQL; }
  const void* nativeHandle() const override;
  void execute(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement) override;
  // The server types every column of a result: no column is asked about.
  Rows read(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement,
            const UndeclaredDates& undeclaredDates) override;
  std::unique_ptr<RowStream> stream(const std::vector<NativeStatement>& statements, const Binder& bind,
                                    const QString& statement, const UndeclaredDates& undeclaredDates) override;
  bool inTransaction() const override;
  bool lost() const override;

 protected:
  void command(const std::string& sql) override;

 private:
  explicit PgConnection(std::shared_ptr<pg::Session> session) : session_(std::move(session)) {}
  // Runs the statements as one unit; `rows` (may be nullptr) gets those of the last
  // statement that returns rows.
  void runAll(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement, Rows* rows);
  void undoBlock(bool ownTransaction);
  void runOne(const NativeStatement& native, const Binder& bind, const QString& statement, Rows* rows);

  std::shared_ptr<pg::Session> session_;
};

}  // namespace norda::db
