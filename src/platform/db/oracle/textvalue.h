// Which expressions Oracle types as character values: what a text function, ||, or an
// NVL or CASE of those gives. A literal is left out: both engines read a quoted
// literal as whatever it is compared with. Engine-neutral, like the date rule.
#pragma once

#include "platform/db/oracle/ast.h"

namespace norda::db::oracle {

bool isTextValued(const Expr& e);

}  // namespace norda::db::oracle
