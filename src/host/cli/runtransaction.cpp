#include "host/cli/runtransaction.h"

#include <sqlite3.h>

#include "platform/db/dberror.h"
#include "platform/db/schemas.h"

namespace norda::host::cli {
namespace {

void execute(sqlite3* handle, const char* sql) {
  const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw db::DatabaseError(db::connectionError(handle, rc), QString::fromUtf8(sql));
}

}  // namespace

RunTransaction::RunTransaction(sqlite3* handle) : handle_(handle) { execute(handle_, "BEGIN"); }

RunTransaction::~RunTransaction() {
  if (open_) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void RunTransaction::commit() {
  open_ = false;
  execute(handle_, "COMMIT");
}

}  // namespace norda::host::cli
