// The rewrite pass that turns Oracle's (+) outer joins of comma-joined FROM lists
// into LEFT JOINs with the same rows. The rules it implements are listed in
// outerjoin.cpp.
#pragma once

#include <string>

#include "platform/db/oracle/ast.h"

namespace norda::db::oracle {

// source: the statement text, for error messages.
void rewriteOuterJoins(Program& program, const std::string& source);

}  // namespace norda::db::oracle
