// The rewrite pass that gives a bind variable compared with a number Oracle's
// implicit conversion of a character value to a number. The rule it implements is
// stated in bindconversion.cpp.
#pragma once

#include "platform/db/oracle/ast.h"

namespace norda::db::oracle {

void convertBindsComparedWithNumbers(Program& program);

}  // namespace norda::db::oracle
