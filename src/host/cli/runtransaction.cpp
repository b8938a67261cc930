#include "host/cli/runtransaction.h"

#include "platform/db/connection.h"

namespace norda::host::cli {

RunTransaction::RunTransaction(db::Connection& connection) : connection_(connection) { connection_.startTransaction(); }

// A rollback that fails (a lost connection) has nothing left to undo.
RunTransaction::~RunTransaction() {
  if (!open_) return;
  try {
    connection_.rollback();
  } catch (...) {
  }
}

void RunTransaction::commit() {
  open_ = false;
  connection_.commit();
}

}  // namespace norda::host::cli
