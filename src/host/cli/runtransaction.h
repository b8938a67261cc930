// One print run in one transaction of the host's connection: what the run writes for
// itself (hand-over rows, key lists, stock work tables) and what it reads of the shared
// tables belong to one transaction, so a run never reads between its own statements
// what another connection committed meanwhile. Ended without commit(), it rolls back.
#pragma once

namespace norda::db {
class Connection;
}

namespace norda::host::cli {

class RunTransaction {
 public:
  explicit RunTransaction(db::Connection& connection);  // throws DatabaseError
  ~RunTransaction();
  RunTransaction(const RunTransaction&) = delete;
  RunTransaction& operator=(const RunTransaction&) = delete;

  void commit();  // throws DatabaseError

 private:
  db::Connection& connection_;
  bool open_ = true;
};

}  // namespace norda::host::cli
