#include "platform/db/pgconnection.h"

#include "platform/db/dberror.h"
#include "platform/db/pgcursor.h"
#include "platform/db/pgsession.h"
#include "platform/db/pgvalues.h"

namespace norda::db {
namespace {

std::vector<pg::Param> params(const NativeStatement& native, const Binder& bind) {
  std::vector<pg::Param> values;
  for (const std::string& name : native.binds) values.push_back(pg::toParam(bind(QString::fromStdString(name))));
  return values;
}

constexpr const char* kBlockSavepoint = "norda_block";

}  // namespace

std::unique_ptr<PgConnection> PgConnection::open(const ServerAddress& address, int busyTimeoutMs) {
  return std::unique_ptr<PgConnection>(new PgConnection(std::make_shared<pg::Session>(address, busyTimeoutMs)));
}

std::unique_ptr<PgConnection> PgConnection::attach(PGconn* borrowed) {
  return std::unique_ptr<PgConnection>(new PgConnection(std::make_shared<pg::Session>(borrowed)));
}

PgConnection::~PgConnection() = default;

const void* PgConnection::nativeHandle() const { return session_->handle(); }

bool PgConnection::inTransaction() const { return session_->inTransaction(); }

bool PgConnection::lost() const { return session_->lost(); }

void PgConnection::command(const std::string& sql) { session_->command(sql, {}); }

void PgConnection::execute(const std::vector<NativeStatement>& statements, const Binder& bind,
                           const QString& statement) {
  runAll(statements, bind, statement, nullptr);
}

Rows PgConnection::read(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement,
                        const UndeclaredDates& /*undeclaredDates*/) {
  Rows rows;
  runAll(statements, bind, statement, &rows);
  return rows;
}

// The statements before the last run first; the last is the query that streams.
std::unique_ptr<RowStream> PgConnection::stream(const std::vector<NativeStatement>& statements, const Binder& bind,
                                                const QString& statement, const UndeclaredDates& /*undeclaredDates*/) {
  if (statements.empty()) return nullptr;
  const std::vector<NativeStatement> before(statements.begin(), statements.end() - 1);
  runAll(before, bind, statement, nullptr);
  const NativeStatement& query = statements.back();
  return std::make_unique<pg::Cursor>(session_, query.sql, params(query, bind), statement);
}

void PgConnection::runAll(const std::vector<NativeStatement>& statements, const Binder& bind, const QString& statement,
                          Rows* rows) {
  if (statements.size() == 1) return runOne(statements.front(), bind, statement, rows);
  if (statements.empty()) return;
  const bool own = !session_->inTransaction();
  own ? startTransaction() : savepoint(kBlockSavepoint);
  try {
    for (const NativeStatement& native : statements) runOne(native, bind, statement, rows);
  } catch (...) {
    undoBlock(own);
    throw;
  }
  own ? commit() : releaseSavepoint(kBlockSavepoint);
}

// After a failure: a lost connection has nothing left to undo (the server rolled
// back), and a failure to undo must not hide the failure that caused it.
void PgConnection::undoBlock(bool ownTransaction) {
  if (session_->lost()) return;
  try {
    if (ownTransaction) {
      rollback();
    } else {
      rollbackToSavepoint(kBlockSavepoint);
      releaseSavepoint(kBlockSavepoint);
    }
  } catch (const DatabaseError&) {
  }
}

void PgConnection::runOne(const NativeStatement& native, const Binder& bind, const QString& statement, Rows* rows) {
  const pg::Result result = session_->run(native.sql, params(native, bind), statement);
  if (!rows || PQresultStatus(result.get()) != PGRES_TUPLES_OK) return;
  *rows = Rows{pg::resultColumns(result.get()), {}, PQntuples(result.get())};
  for (int row = 0; row < rows->count; ++row) pg::appendRow(result.get(), row, rows->cells);
}

}  // namespace norda::db
