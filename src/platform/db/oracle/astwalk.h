// Visits every SELECT (or every expression) of a statement, sub-queries included, so
// that a rewrite pass can treat each one on its own. Depth is bounded by the parser's
// nesting cap.
#pragma once

#include <functional>

#include "platform/db/oracle/ast.h"

namespace norda::db::oracle {

void forEachSelectCore(Program& program, const std::function<void(SelectCore&)>& visit);
void forEachExpr(Program& program, const std::function<void(Expr&)>& visit);

// Whether the expression holds an aggregate or an analytic call (not counting sub-queries).
bool hasAggregateOrWindow(const Expr* e);

}  // namespace norda::db::oracle
