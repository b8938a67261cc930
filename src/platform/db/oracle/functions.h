// Oracle's built-in functions and pseudo-columns the translator knows, as a table:
// the Oracle name, what it becomes in SQLite and how many arguments it takes.
// Anything not listed here is unknown and is reported, never passed through.
#pragma once

#include <string_view>

#include "platform/db/oracle/ast.h"

namespace norda::db::oracle {

enum class FunctionForm {
  Scalar,     // a plain call of the SQLite name
  Aggregate,  // also takes DISTINCT, * and OVER (...)
  Decode,     // becomes a CASE that matches NULL with NULL
};

struct FunctionInfo {
  std::string_view oracleName;
  std::string_view sqliteName;
  FunctionForm form;
  int minArgs;
  int maxArgs;  // -1: no limit
};

// The function called oracleName (any letter case), or nullptr.
const FunctionInfo* findFunction(std::string_view oracleName);

// SYSDATE and USER: the node kind of the pseudo-column, false when the word is none.
bool findPseudoColumn(std::string_view word, ExprKind& kind);

}  // namespace norda::db::oracle
