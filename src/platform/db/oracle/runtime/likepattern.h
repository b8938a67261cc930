// Oracle's LIKE: case-sensitive, '%' matches any run of characters (also none), '_'
// exactly one character; an escape character makes the next '%', '_' or itself literal.
#pragma once

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {

// (text, pattern[, escape]) -> 1, 0 or NULL. A bad escape raises ORA-01424 or ORA-01425.
Value oraLike(const Args& args);

}  // namespace norda::db::oracle::runtime
