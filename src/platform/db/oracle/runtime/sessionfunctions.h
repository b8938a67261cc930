// SYSDATE and USER: values of the session rather than of their arguments. A host may
// register its own versions over these (server clock, login name); registerRuntime
// leaves such overrides in place.
#pragma once

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {

Value oraSysdate(const Args& args);  // (): the local clock as a day count, to the second
Value oraUser(const Args& args);     // (): "NORDA"

}  // namespace norda::db::oracle::runtime
