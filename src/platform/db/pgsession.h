// One libpq connection to a PostgreSQL server and what lives on it: the statements
// prepared on the server, each once per text (and parameter types) for as long as the
// session lasts, at most kCapacity of them (past that the longest unused is
// deallocated), the names of the cursors that forward-only reads hold open, and the
// session's own tables (pgsessiontables.h).
// A text goes with no type, so that the server reads it as the type the statement
// expects (Oracle's implicit conversion, in the module's forms: readTextAs); where the
// statement gives it none (a text only tested for NULL, as DECODE(:p, '', ...) does) it
// goes as text, Oracle's type of a text.
// A statement that fails because the connection was lost is not tried again: the
// session is lost from then on and the server has rolled back its open transaction.
// A session may also borrow a connection that someone else opened (the host's): it
// never closes it, and on its end takes back the statements it prepared there. The
// names of statements and cursors carry the session's number, so that several
// sessions on one connection never take each other's.
// A connection of its own may bound how long a statement waits for a lock another
// connection holds (lock_timeout); a borrowed one keeps its owner's setting, as the
// embedded engine keeps the busy timeout of a handle it is given.
#pragma once

#include <libpq-fe.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/pgvalues.h"
#include "platform/db/serveraddress.h"

namespace norda::db::pg {

struct ResultFree {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

class Session {
 public:
  // Connects; throws DatabaseError naming the server (never the password). With
  // lockTimeoutMs a statement that waits longer for a lock fails (ORA-00054, pgerror.h);
  // without, it waits as long as the lock is held.
  explicit Session(ServerAddress address, std::optional<int> lockTimeoutMs = std::nullopt);
  // Uses a connection the caller keeps open for as long as the session lasts and
  // closes himself; prepares it as a connection of its own (the runtime, ISO dates,
  // UTF-8 texts). Throws DatabaseError when it is not connected.
  explicit Session(PGconn* borrowed);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  PGconn* handle() const { return connection_; }
  const ServerAddress& address() const { return address_; }
  bool lost() const { return PQstatus(connection_) == CONNECTION_BAD; }
  bool inTransaction() const { return PQtransactionStatus(connection_) != PQTRANS_IDLE; }

  // Runs a statement prepared on the server; the result has its rows, if any.
  // statement: the text errors name.
  Result run(const std::string& sql, const std::vector<Param>& params, const QString& statement);
  // Runs a statement of its own (no parameters, not prepared).
  Result command(const std::string& sql, const QString& statement);

  // A cursor name no open cursor of the session holds, until it is given back.
  std::string takeCursorName();
  void giveBackCursorName(const std::string& name);

  static constexpr std::size_t kCapacity = 256;

 private:
  struct Prepared {
    std::string name;
    std::uint64_t lastUse;
    std::vector<Oid> expected;  // the type the server gives each parameter sent without one
  };
  const Prepared& prepared(const std::string& sql, const std::vector<Param>& params, const QString& statement);
  std::vector<Oid> prepare(const std::string& name, const std::string& sql, std::vector<Oid> types,
                           const QString& statement);
  Result check(PGresult* result, const QString& statement);
  void prepareConnection(std::optional<int> lockTimeoutMs);

  static std::uint64_t nextNumber();

  ServerAddress address_;
  PGconn* connection_ = nullptr;
  bool owned_ = true;                                   // closed with the session
  const std::uint64_t number_ = nextNumber();           // in the names of its statements and cursors
  std::unordered_map<std::string, Prepared> prepared_;  // by text and parameter types
  std::uint64_t uses_ = 0;
  std::uint64_t names_ = 0;
  std::set<int> cursors_;  // numbers of the open cursors
};

}  // namespace norda::db::pg
