// The ROWNUM rewrite pass (rownumlimit.cpp states its rules).
#pragma once

#include <string>

#include "platform/db/oracle/ast.h"

namespace norda::db::oracle {

// Throws TranslationError for a ROWNUM it cannot turn into a row limit.
void rewriteRownumLimits(Program& program, const std::string& source);

}  // namespace norda::db::oracle
