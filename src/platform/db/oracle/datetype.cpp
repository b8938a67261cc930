#include "platform/db/oracle/datetype.h"

#include <algorithm>

#include "platform/db/oracle/ast.h"
#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

namespace {

using Kind = DateRule::Kind;

DateRule constant(bool date) { return DateRule{date ? Kind::Yes : Kind::No, {}, {}}; }

bool isConstant(const DateRule& rule) { return rule.kind == Kind::Yes || rule.kind == Kind::No; }

DateRule combined(Kind kind, std::vector<DateRule> parts) {
  if (std::all_of(parts.begin(), parts.end(), isConstant))
    return constant(holdsDate(DateRule{kind, {}, parts}, [](const TableColumn&) { return std::nullopt; }));
  return DateRule{kind, {}, std::move(parts)};
}

std::string key(const Name& name) { return name.quoted ? name.text : wordKey(name.text); }

// The SELECTs whose FROM clauses a column may come from, innermost first.
struct Scope {
  const SelectCore& core;
  const Scope* outer;
};

DateRule ruleOf(const Expr& e, const Scope& scope);

// The name an item of a subquery is known by outside it: its alias or its column.
std::string itemName(const SelectItem& item) {
  if (!item.alias.empty()) return key(item.alias);
  if (item.expr->kind == ExprKind::Column) return key(item.expr->names.back());
  return {};
}

// What the column `column` of one FROM entry holds; nullopt when the entry cannot have it.
std::optional<DateRule> fromEntry(const TableRef& ref, const Name& column, const Scope& scope) {
  if (ref.kind == SourceKind::Table) {
    const bool qualified = ref.names.size() > 1;
    return DateRule{Kind::Column, {qualified ? ref.names.front().text : "", ref.names.back().text, column.text}, {}};
  }
  if (ref.kind != SourceKind::Subquery) return std::nullopt;
  const SelectCore& inner = ref.subquery->cores.front();
  for (const SelectItem& item : inner.items)
    if (item.expr->kind != ExprKind::Star && itemName(item) == key(column))
      return ruleOf(*item.expr, Scope{inner, scope.outer});
  return std::nullopt;
}

// Whether a FROM entry is the one a qualifier names: its alias, else its table's name.
bool isNamed(const TableRef& ref, const Name& qualifier) {
  if (!ref.alias.empty()) return key(ref.alias) == key(qualifier);
  return ref.kind == SourceKind::Table && key(ref.names.back()) == key(qualifier);
}

DateRule columnRule(const Expr& e, const Scope& scope) {
  const Name& column = e.names.back();
  std::vector<DateRule> candidates;
  for (const Scope* s = &scope; s; s = s->outer) {
    for (const TableRef& ref : s->core.from) {
      if (e.names.size() > 1 && !isNamed(ref, e.names[e.names.size() - 2])) continue;
      if (auto rule = fromEntry(ref, column, *s)) candidates.push_back(std::move(*rule));
    }
  }
  if (candidates.size() == 1) return std::move(candidates.front());
  return DateRule{Kind::FirstOf, {}, std::move(candidates)};
}

DateRule anyOf(const std::vector<const Expr*>& values, const Scope& scope) {
  std::vector<DateRule> parts;
  for (const Expr* v : values)
    if (v) parts.push_back(ruleOf(*v, scope));
  return combined(Kind::AnyOf, std::move(parts));
}

DateRule functionRule(const Expr& e, const Scope& scope) {
  if (e.text == "TO_DATE" || e.text == "ADD_MONTHS" || e.text == "LAST_DAY") return constant(true);
  std::vector<const Expr*> args;
  for (const ExprPtr& arg : e.args) args.push_back(arg.get());
  if (e.text == "NVL" || e.text == "GREATEST" || e.text == "LEAST") return anyOf(args, scope);
  const bool ofFirst = e.text == "TRUNC" || e.text == "ROUND" || e.text == "MIN" || e.text == "MAX";
  if (ofFirst && !args.empty()) return ruleOf(*args.front(), scope);
  return constant(false);
}

DateRule ruleOf(const Expr& e, const Scope& scope) {
  switch (e.kind) {
    case ExprKind::CurrentDate:
      return constant(true);
    case ExprKind::Column:
      return columnRule(e, scope);
    case ExprKind::Arithmetic:
      if (e.text != "+" && e.text != "-") return constant(false);
      return combined(e.text == "+" ? Kind::Plus : Kind::Minus, {ruleOf(*e.args[0], scope), ruleOf(*e.args[1], scope)});
    case ExprKind::Function:
      return functionRule(e, scope);
    case ExprKind::Case: {  // WHEN/THEN pairs: a date when a result is one
      std::vector<const Expr*> results{e.otherwise.get()};
      for (size_t i = 1; i < e.args.size(); i += 2) results.push_back(e.args[i].get());
      return anyOf(results, scope);
    }
    case ExprKind::Subquery: {
      const SelectCore& inner = e.subquery->cores.front();
      return inner.items.empty() ? constant(false) : ruleOf(*inner.items.front().expr, Scope{inner, &scope});
    }
    default:
      return constant(false);
  }
}

// nullopt: nobody can tell.
std::optional<bool> valueOf(const DateRule& rule, const DeclaredDate& declared) {
  switch (rule.kind) {
    case Kind::Yes:
      return true;
    case Kind::No:
      return false;
    case Kind::Column:
      return declared(rule.column);
    case Kind::FirstOf:
      for (const DateRule& part : rule.parts)
        if (const auto value = valueOf(part, declared)) return value;
      return std::nullopt;
    case Kind::AnyOf: {
      bool unknown = false;
      for (const DateRule& part : rule.parts) {
        const auto value = valueOf(part, declared);
        if (value == true) return true;
        unknown = unknown || !value;
      }
      return unknown ? std::nullopt : std::optional<bool>(false);
    }
    case Kind::Plus: {  // a date plus a date is an error: one date is enough
      const auto left = valueOf(rule.parts[0], declared);
      const auto right = valueOf(rule.parts[1], declared);
      if (left == true || right == true) return true;
      if (left && right) return false;
      return std::nullopt;
    }
    case Kind::Minus: {
      const auto left = valueOf(rule.parts[0], declared);
      const auto right = valueOf(rule.parts[1], declared);
      if (left == false) return false;
      if (!left || !right) return std::nullopt;
      return !*right;
    }
  }
  return std::nullopt;
}

}  // namespace

DateRule dateRule(const Expr& expr, const SelectCore& core) { return ruleOf(expr, Scope{core, nullptr}); }

bool holdsDate(const DateRule& rule, const DeclaredDate& declared) { return valueOf(rule, declared).value_or(false); }

}  // namespace norda::db::oracle
