// Oracle's built-in functions and pseudo-columns the translator knows, as a table:
// the Oracle name, how many arguments it takes and what it becomes on each engine.
// Anything not listed here is unknown and is reported, never passed through.
#pragma once

#include <array>
#include <string_view>

#include "platform/db/oracle/ast.h"
#include "platform/db/oracle/target.h"

namespace norda::db::oracle {

enum class FunctionForm {
  Scalar,     // a plain call of the SQLite name
  Aggregate,  // also takes DISTINCT, * and OVER (...)
  Decode,     // becomes a CASE that matches NULL with NULL
};

struct FunctionInfo {
  std::string_view oracleName;  // in capitals
  FunctionForm form;
  int minArgs;
  int maxArgs;                                      // -1: no limit
  std::array<std::string_view, kTargetCount> name;  // by targetIndex(): the function called
};

// The function called oracleName (any letter case), or nullptr.
const FunctionInfo* findFunction(std::string_view oracleName);

// SYSDATE, USER and ROWNUM: the node kind of the pseudo-column, false when the word is none.
bool findPseudoColumn(std::string_view word, ExprKind& kind);

}  // namespace norda::db::oracle
