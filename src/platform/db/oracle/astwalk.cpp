// Depth-first walk over statements, sub-queries in expressions and FROM lists
// included; the visitor sees each SELECT before the ones nested in it, and each
// expression before its operands.
#include "platform/db/oracle/astwalk.h"

#include <algorithm>

#include "platform/db/oracle/functions.h"

namespace norda::db::oracle {

namespace {

struct Visit {
  std::function<void(SelectCore&)> core;  // either may be empty
  std::function<void(Expr&)> expr;
};

void walkSelect(Select& select, const Visit& visit);

void walkExpr(Expr* e, const Visit& visit) {
  if (!e) return;
  if (visit.expr) visit.expr(*e);
  for (ExprPtr& a : e->args) walkExpr(a.get(), visit);
  walkExpr(e->operand.get(), visit);
  walkExpr(e->otherwise.get(), visit);
  if (e->subquery) walkSelect(*e->subquery, visit);
  if (!e->over) return;
  for (ExprPtr& p : e->over->partitionBy) walkExpr(p.get(), visit);
  for (OrderItem& o : e->over->orderBy) walkExpr(o.expr.get(), visit);
}

void walkCore(SelectCore& core, const Visit& visit) {
  if (visit.core) visit.core(core);
  for (SelectItem& item : core.items) walkExpr(item.expr.get(), visit);
  for (TableRef& ref : core.from) {
    if (ref.subquery) walkSelect(*ref.subquery, visit);
    walkExpr(ref.function.get(), visit);
    walkExpr(ref.on.get(), visit);
  }
  walkExpr(core.where.get(), visit);
  for (ExprPtr& g : core.groupBy) walkExpr(g.get(), visit);
  walkExpr(core.having.get(), visit);
}

void walkSelect(Select& select, const Visit& visit) {
  for (SelectCore& core : select.cores) walkCore(core, visit);
  for (OrderItem& o : select.orderBy) walkExpr(o.expr.get(), visit);
}

struct StatementWalker {
  const Visit& visit;
  void operator()(SelectPtr& s) const { walkSelect(*s, visit); }
  void operator()(Insert& i) const {
    for (ExprPtr& v : i.values) walkExpr(v.get(), visit);
    if (i.select) walkSelect(*i.select, visit);
  }
  void operator()(Update& u) const {
    for (Assignment& a : u.assignments) walkExpr(a.value.get(), visit);
    walkExpr(u.where.get(), visit);
  }
  void operator()(Delete& d) const { walkExpr(d.where.get(), visit); }
  void operator()(Call& c) const { walkExpr(c.routine.get(), visit); }
};

}  // namespace

void forEachSelectCore(Program& program, const std::function<void(SelectCore&)>& visit) {
  const Visit visitor{visit, {}};
  for (Statement& s : program.statements) std::visit(StatementWalker{visitor}, s);
}

void forEachExpr(Program& program, const std::function<void(Expr&)>& visit) {
  const Visit visitor{{}, visit};
  for (Statement& s : program.statements) std::visit(StatementWalker{visitor}, s);
}

bool hasAggregateOrWindow(const Expr* e) {
  if (!e) return false;
  if (e->kind == ExprKind::Function && (e->over || e->function->form == FunctionForm::Aggregate)) return true;
  return std::any_of(e->args.begin(), e->args.end(), [](const ExprPtr& a) { return hasAggregateOrWindow(a.get()); }) ||
         hasAggregateOrWindow(e->operand.get()) || hasAggregateOrWindow(e->otherwise.get());
}

}  // namespace norda::db::oracle
