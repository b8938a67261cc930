// Oracle's (+) rules, as this pass applies them to each SELECT:
// - A WHERE condition (one of its top-level AND terms) in which columns of table T
//   carry (+) makes T the optional side: the rows of the other tables are kept, with
//   NULLs for T, when no row of T satisfies all of T's (+) conditions.
// - All (+) columns of one condition belong to one table (ORA-01468), a (+) condition
//   may not sit inside an OR (ORA-01719), and two tables may not be outer-joined to
//   each other (ORA-01416). Each of these is an error here too.
// - A (+) condition against a constant ("B.KIND(+) = 'X'") only restricts which rows
//   of B match, so it joins B's ON clause like the others.
// - A condition on T without (+) stays in WHERE and, as in Oracle, drops the rows in
//   which T found no match.
// - (+) in a SELECT that also joins with JOIN ... ON is an error (ORA-25156).
// The FROM list becomes the other (inner) tables in their written order, then each
// outer table as LEFT JOIN ... ON its (+) conditions, after every outer table that
// those conditions refer to, so chains (A.x = B.y(+) AND B.z = C.w(+)) work.
#include "platform/db/oracle/outerjoin.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <unordered_map>

#include "platform/db/oracle/astwalk.h"
#include "platform/db/oracle/translationerror.h"
#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

namespace {

constexpr int kNoTable = -1;

struct ConditionColumns {
  std::vector<Expr*> marked;  // columns with (+)
  std::vector<Expr*> plain;   // columns without
  bool markUnderOr = false;
};

// Columns of one condition; sub-queries are separate SELECTs and are left out.
void collectColumns(Expr* e, bool underOr, ConditionColumns& found) {
  if (!e) return;
  if (e->kind == ExprKind::Column) {
    (e->outerJoin ? found.marked : found.plain).push_back(e);
    found.markUnderOr = found.markUnderOr || (e->outerJoin && underOr);
    return;
  }
  const bool orBelow = underOr || e->kind == ExprKind::Or;
  for (ExprPtr& a : e->args) collectColumns(a.get(), orBelow, found);
  collectColumns(e->operand.get(), orBelow, found);
  collectColumns(e->otherwise.get(), orBelow, found);
}

bool hasMark(Expr* e) {
  ConditionColumns found;
  collectColumns(e, false, found);
  return !found.marked.empty();
}

ExprPtr conjunction(std::vector<ExprPtr> terms) {
  if (terms.empty()) return nullptr;
  if (terms.size() == 1) return std::move(terms.front());
  auto e = std::make_unique<Expr>();
  e->kind = ExprKind::And;
  e->offset = terms.front()->offset;
  for (const ExprPtr& t : terms) e->height = std::max(e->height, t->height + 1);
  e->args = std::move(terms);
  return e;
}

class OuterJoinRewrite {
 public:
  OuterJoinRewrite(SelectCore& core, const std::string& source)
      : core_(core),
        source_(source),
        tableByName_(indexTables(core)),
        conditions_(core.from.size()),
        after_(core.from.size()) {}

  void run() {
    if (!core_.where || !hasMark(core_.where.get())) return;
    for (const TableRef& ref : core_.from)
      if (ref.join != JoinKind::Comma) fail("(+) in a query that also uses ANSI joins", ref.offset);
    std::vector<ExprPtr> terms = splitWhere();
    std::vector<ExprPtr> remaining;
    for (ExprPtr& term : terms) {
      const int outer = classify(*term);
      if (outer == kNoTable) {
        remaining.push_back(std::move(term));
      } else {
        conditions_[static_cast<size_t>(outer)].push_back(std::move(term));
      }
    }
    reorderFrom();
    core_.where = conjunction(std::move(remaining));
  }

 private:
  [[noreturn]] void fail(const std::string& what, size_t offset) const {
    throw TranslationError(what, source_, offset);
  }

  std::vector<ExprPtr> splitWhere() {
    std::vector<ExprPtr> terms;
    if (core_.where->kind == ExprKind::And) {
      terms = std::move(core_.where->args);
    } else {
      terms.push_back(std::move(core_.where));
    }
    core_.where.reset();
    return terms;
  }

  // The FROM entry a qualified column names, by alias or else by table name.
  int tableOf(const Expr& column) const {
    if (column.names.size() != 2) return kNoTable;
    const auto found = tableByName_.find(wordKey(column.names.front().text));
    return found == tableByName_.end() ? kNoTable : found->second;
  }

  // The first FROM entry of each name, by its word key.
  static std::unordered_map<std::string, int> indexTables(const SelectCore& core) {
    std::unordered_map<std::string, int> byName;
    for (size_t i = 0; i < core.from.size(); ++i) {
      const TableRef& ref = core.from[i];
      const std::string& name = !ref.alias.empty() ? ref.alias.text : (ref.names.empty() ? "" : ref.names.back().text);
      if (!name.empty()) byName.emplace(wordKey(name), static_cast<int>(i));
    }
    return byName;
  }

  // The outer table of a (+) condition, with the tables it must follow; kNoTable for
  // a condition without (+).
  int classify(Expr& term) {
    ConditionColumns found;
    collectColumns(&term, false, found);
    if (found.marked.empty()) return kNoTable;
    if (found.markUnderOr) fail("(+) inside OR", term.offset);
    const int outer = tableOf(*found.marked.front());
    for (Expr* m : found.marked) {
      if (tableOf(*m) == kNoTable) fail("(+) on a column not qualified by a table of this FROM list", m->offset);
      if (tableOf(*m) != outer) fail("(+) on columns of two tables in one condition", m->offset);
      m->outerJoin = false;
    }
    for (Expr* p : found.plain) {
      const int t = tableOf(*p);
      if (t == outer) fail("(+) on some columns of a table and not on others in one condition", p->offset);
      if (t != kNoTable) after_[static_cast<size_t>(outer)].push_back(t);
    }
    return outer;
  }

  bool isOuter(size_t i) const { return !conditions_[i].empty(); }

  // Inner tables first as written, then outer tables once everything they follow is
  // placed, the first written of those that can be placed each time.
  void reorderFrom() {
    const size_t count = core_.from.size();
    std::vector<size_t> order;
    std::vector<size_t> waitingOn(count, 0);            // unplaced tables each one follows
    std::vector<std::vector<size_t>> followers(count);  // tables that follow each one
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> placeable;
    for (size_t i = 0; i < count; ++i) {
      if (!isOuter(i)) {
        order.push_back(i);
        continue;
      }
      for (const int d : after_[i]) {
        if (!isOuter(static_cast<size_t>(d))) continue;
        ++waitingOn[i];
        followers[static_cast<size_t>(d)].push_back(i);
      }
      if (waitingOn[i] == 0) placeable.push(i);
    }
    if (order.empty()) fail("(+) with no table to join to", core_.offset);
    while (!placeable.empty()) {
      const size_t next = placeable.top();
      placeable.pop();
      order.push_back(next);
      for (const size_t follower : followers[next])
        if (--waitingOn[follower] == 0) placeable.push(follower);
    }
    if (order.size() < count) fail("Two tables outer-joined to each other", core_.offset);
    if (!std::is_sorted(order.begin(), order.end()) && hasBareStar())
      fail("SELECT * over an outer join whose optional table is listed first", core_.offset);
    std::vector<TableRef> from;
    for (const size_t i : order) {
      TableRef ref = std::move(core_.from[i]);
      if (isOuter(i)) {
        ref.join = JoinKind::Left;
        ref.on = conjunction(std::move(conditions_[i]));
      }
      from.push_back(std::move(ref));
    }
    core_.from = std::move(from);
  }

  bool hasBareStar() const {
    return std::any_of(core_.items.begin(), core_.items.end(), [](const SelectItem& item) {
      return item.expr->kind == ExprKind::Star && item.expr->names.empty();
    });
  }

  SelectCore& core_;
  const std::string& source_;
  const std::unordered_map<std::string, int> tableByName_;
  std::vector<std::vector<ExprPtr>> conditions_;  // per FROM entry: its (+) conditions
  std::vector<std::vector<int>> after_;           // per FROM entry: entries its conditions refer to
};

}  // namespace

void rewriteOuterJoins(Program& program, const std::string& source) {
  forEachSelectCore(program, [&](SelectCore& core) { OuterJoinRewrite(core, source).run(); });
}

}  // namespace norda::db::oracle
