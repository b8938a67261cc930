// What differs between the engines the generator writes for, as one table per engine:
// the spelling of the neutral nodes, of names, binds, routines and set operators.
// Built-in functions have their engine spellings in the function table (functions.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/oracle/target.h"

namespace norda::db::oracle {

// A node written as a call: open, the arguments separated by ", ", close.
struct CallSpelling {
  std::string_view open;
  std::string_view close;
};

struct Dialect {
  Target target;
  std::string_view currentDate;  // SYSDATE
  std::string_view currentUser;  // USER
  CallSpelling concat;           // || with NULL as ''
  CallSpelling divide;           // / failing on a zero divisor
  CallSpelling like;             // LIKE without Oracle's default escape, with letter case
  // + and - of numbers and of dates and days: empty for the engine's own operator.
  CallSpelling add;
  CallSpelling subtract;
  // A character value compared with a column, converted to the column's type as Oracle
  // does (the value, then the column); empty where the column's affinity converts it.
  CallSpelling convertToColumnType;
  std::string_view nullSafeEquals;  // DECODE's comparison, NULL matching NULL
  std::array<std::string_view, 4> setOperators;  // by SetOperator
  bool intersectBindsTighter;  // INTERSECT before UNION/MINUS: Oracle's order needs parentheses
  // A bare NULL of a DISTINCT part of a set operation is typed text before it meets the
  // other parts, where Oracle gives it their type.
  bool distinctTypesItsNulls;
  bool commaBindsLooserThanJoin;  // A, B JOIN C ON ... is A, (B JOIN C ON ...)
  bool subqueryNeedsAlias;        // a sub-query in FROM must have an alias
  bool positionalBinds;        // $1, $2 ... numbered per statement instead of :name
  bool foldsToLowerCase;       // unquoted names are lower case; a quoted keyword is written so
  bool (*isKeyword)(std::string_view name);  // a name that must be quoted
  std::string (*routineName)(const std::vector<std::string>& parts);
};

const Dialect& dialectOf(Target target);

}  // namespace norda::db::oracle
