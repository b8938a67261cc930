#include "platform/db/oracle/runtime.h"

#include <sqlite3.h>

namespace norda::db::oracle {

void registerRuntime(sqlite3* handle) { (void)handle; }

}  // namespace norda::db::oracle
