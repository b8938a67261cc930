// ROWNUM numbers a SELECT's rows as WHERE keeps them, before GROUP BY, DISTINCT and
// ORDER BY. The form the statements use, a top-level AND term of WHERE
//   ROWNUM <= n,  ROWNUM < n,  ROWNUM = 1  (or the same written the other way round)
// with n a number or a bind, keeps the first n rows: this pass moves it into the
// SELECT's row limit, which the generators write as LIMIT. Where LIMIT would count
// other rows than ROWNUM does (a SELECT that groups, aggregates, is DISTINCT or has an
// analytic function), and for any other use of ROWNUM, it is an error naming it.
// With an ORDER BY in the same SELECT, Oracle sorts whichever n rows it read first;
// LIMIT sorts first and keeps the first n, which is one of the answers Oracle may give.
#include "platform/db/oracle/rownumlimit.h"

#include <algorithm>

#include "platform/db/oracle/astwalk.h"
#include "platform/db/oracle/functions.h"
#include "platform/db/oracle/translationerror.h"

namespace norda::db::oracle {

namespace {

bool isCount(const Expr& e) { return e.kind == ExprKind::Number || e.kind == ExprKind::Bind; }

// What "ROWNUM op bound" reads as, with the bound on either side.
struct Bound {
  const Expr* rownum = nullptr;
  ExprPtr* count = nullptr;
  std::string op;  // as if ROWNUM were written first
};

Bound boundOf(Expr& term) {
  if (term.kind != ExprKind::Compare) return {};
  static const struct {
    std::string_view op, mirrored;
  } kMirror[] = {{"<=", ">="}, {"<", ">"}, {"=", "="}, {">=", "<="}, {">", "<"}, {"<>", "<>"}};
  const bool first = term.args[0]->kind == ExprKind::RowNum;
  const bool second = term.args[1]->kind == ExprKind::RowNum;
  if (first == second) return {};
  Bound b{first ? term.args[0].get() : term.args[1].get(), first ? &term.args[1] : &term.args[0], term.text};
  if (!first)
    for (const auto& m : kMirror)
      if (m.op == term.text) b.op = m.mirrored;
  return b;
}

// The limit of "ROWNUM op count", or null when the condition keeps no first-n rows.
ExprPtr limitOf(Bound& b) {
  ExprPtr& count = *b.count;
  if (!isCount(*count)) return nullptr;
  if (b.op == "<=") return std::move(count);
  if (b.op == "=" && count->kind == ExprKind::Number && count->text == "1") return std::move(count);
  if (b.op != "<") return nullptr;
  auto minusOne = std::make_unique<Expr>();
  minusOne->kind = ExprKind::Arithmetic;
  minusOne->offset = count->offset;
  minusOne->text = "-";
  minusOne->height = count->height + 1;
  auto one = std::make_unique<Expr>();
  one->kind = ExprKind::Number;
  one->offset = count->offset;
  one->text = "1";
  minusOne->args.push_back(std::move(count));
  minusOne->args.push_back(std::move(one));
  return minusOne;
}

class RownumRewrite {
 public:
  RownumRewrite(SelectCore& core, const std::string& source) : core_(core), source_(source) {}

  void run() {
    if (!core_.where) return;
    Expr& where = *core_.where;
    if (where.kind == ExprKind::And) {
      std::vector<ExprPtr> kept;
      for (ExprPtr& term : where.args)
        if (!takeLimit(*term)) kept.push_back(std::move(term));
      where.args = std::move(kept);
      if (where.args.size() == 1) core_.where = std::move(where.args.front());
      return;
    }
    if (takeLimit(where)) core_.where.reset();
  }

 private:
  // Moves a ROWNUM term into the limit; false for any other term.
  bool takeLimit(Expr& term) {
    Bound b = boundOf(term);
    if (!b.rownum) return false;
    if (core_.limit) throw TranslationError("A second ROWNUM condition", source_, term.offset);
    const bool groups = core_.distinct || !core_.groupBy.empty() || core_.having ||
                        std::any_of(core_.items.begin(), core_.items.end(),
                                    [](const SelectItem& item) { return hasAggregateOrWindow(item.expr.get()); });
    if (groups)
      throw TranslationError("ROWNUM in a query that groups, aggregates or is DISTINCT", source_, b.rownum->offset);
    core_.limit = limitOf(b);
    if (!core_.limit)
      throw TranslationError("ROWNUM other than ROWNUM <= n, ROWNUM < n or ROWNUM = 1", source_, b.rownum->offset);
    return true;
  }

  SelectCore& core_;
  const std::string& source_;
};

}  // namespace

void rewriteRownumLimits(Program& program, const std::string& source) {
  forEachSelectCore(program, [&](SelectCore& core) { RownumRewrite(core, source).run(); });
}

}  // namespace norda::db::oracle
