// The SELECT part of the parser: select lists, FROM lists of tables, sub-queries and
// TABLE(f(...)) joined by commas or ANSI joins, WHERE, GROUP BY, HAVING, the set
// operators and ORDER BY.
#include "platform/db/oracle/parser.h"
#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

namespace {

// One way a FROM entry can be joined to the entries before it; outerAllowed marks the joins that
// may be written with OUTER.
struct JoinWords {
  std::string_view first;
  JoinKind kind;
  bool outerAllowed;  // LEFT OUTER JOIN
};

// The first word of each ANSI join; a bare JOIN is an inner one.
constexpr JoinWords kJoins[] = {{"JOIN", JoinKind::Inner, false},  {"INNER", JoinKind::Inner, false},
                                {"LEFT", JoinKind::Left, true},    {"RIGHT", JoinKind::Right, true},
                                {"FULL", JoinKind::Full, true},    {"CROSS", JoinKind::Cross, false}};

}  // namespace

SelectPtr Parser::parseSelect() {
  // Each SELECT, including every sub-query, holds one Nesting level.
  Nesting nesting(*this);
  auto select = std::make_unique<Select>();
  select->cores.push_back(parseSelectCore());
  for (;;) {
    SetOperator op;
    if (acceptWord("UNION")) {
      // The operator is stored on the core that follows it; the first core keeps its default.
      op = acceptWord("ALL") ? SetOperator::UnionAll : SetOperator::Union;
    } else if (acceptWord("INTERSECT")) {
      op = SetOperator::Intersect;
    } else if (acceptWord("MINUS")) {
      op = SetOperator::Minus;
    } else {
      break;
    }
    select->cores.push_back(parseSelectCore());
    select->cores.back().setOperator = op;
  }
  // ORDER BY comes after the last core and belongs to the whole compound query.
  if (acceptWord("ORDER")) {
    expectWord("BY");
    select->orderBy = parseOrderItems();
  }
  return select;
}

SelectCore Parser::parseSelectCore() {
  SelectCore core;
  core.offset = peek().offset;
  expectWord("SELECT");
  core.distinct = acceptWord("DISTINCT");
  do core.items.push_back(parseSelectItem());
  while (acceptSymbol(","));
  // FROM is required, so a query without tables has to name DUAL.
  expectWord("FROM");
  do {
    // In "A JOIN B ON c, C" the list gets A, then B marked as a join, then C.
    core.from.push_back(parseTableRef());
    parseJoins(core.from);
  } while (acceptSymbol(","));
  if (acceptWord("WHERE")) core.where = parseExpr();
  if (acceptWord("GROUP")) {
    expectWord("BY");
    core.groupBy = parseExprList();
  }
  if (acceptWord("HAVING")) core.having = parseExpr();
  return core;
}

SelectItem Parser::parseSelectItem() {
  SelectItem item;
  const size_t offset = peek().offset;
  // A bare "*" is a Star node with no names.
  if (acceptSymbol("*")) {
    item.expr = node(ExprKind::Star, offset);
    return item;
  }
  // "T.*" is found by looking three tokens ahead; the Star keeps T in names, and the two advances
  // skip "." and "*". Only a one-part qualifier is recognized here.
  if (atNameToken() && isSymbol(".", 1) && isSymbol("*", 2)) {
    item.expr = node(ExprKind::Star, offset);
    item.expr->names.push_back(parseName());
    advance();
    advance();
    return item;
  }
  // textBegin and textEnd span the item's source text up to the start of the next token, which
  // resultColumns uses to name an item without alias.
  item.textBegin = offset;
  item.expr = parseExpr();
  item.textEnd = peek().offset;
  if (acceptWord("AS")) {
    item.alias = parseName();
  } else if (atNameToken()) {
    item.alias = parseName();
  }
  return item;
}

TableRef Parser::parseTableRef() {
  // TABLE is taken as a table function only when "(" follows it.
  if (isWord("TABLE") && isSymbol("(", 1)) return parseTableFunction();
  TableRef ref;
  ref.offset = peek().offset;
  // A "(" in FROM opens a sub-query, which must start with SELECT.
  if (acceptSymbol("(")) {
    ref.kind = SourceKind::Subquery;
    ref.subquery = parseSelect();
    expectSymbol(")");
  } else {
    ref.names = parseDottedName();
    // A table has at most a schema and a name.
    if (ref.names.size() > 2) fail("Table name with more than a schema and a name", peek());
    // Only an unquoted DUAL, in any letter case, is the dual table.
    if (ref.names.size() == 1 && !ref.names[0].quoted && sameWord(ref.names[0].text, "DUAL"))
      ref.kind = SourceKind::Dual;
  }
  ref.alias = parseOptionalAlias();
  return ref;
}

// [INNER] JOIN, LEFT/RIGHT/FULL [OUTER] JOIN ... ON condition, CROSS JOIN after a
// FROM entry, each appended as an entry that joins the ones before it.
void Parser::parseJoins(std::vector<TableRef>& from) {
  for (;;) {
    const JoinWords* join = nullptr;
    for (const JoinWords& j : kJoins)
      if (isWord(j.first)) join = &j;
    if (!join) return;
    // A join word other than JOIN is consumed first, then OUTER only after LEFT, RIGHT or FULL,
    // and JOIN must follow: "CROSS OUTER JOIN" fails.
    if (join->first != "JOIN") {
      advance();
      if (join->outerAllowed) acceptWord("OUTER");
      if (!isWord("JOIN")) unexpected(peek());
    }
    advance();
    TableRef ref = parseTableRef();
    ref.join = join->kind;
    // A CROSS JOIN has no ON; every other join requires one.
    if (join->kind != JoinKind::Cross) {
      expectWord("ON");
      ref.on = parseExpr();
    }
    from.push_back(std::move(ref));
  }
}

// TABLE(SCHEMA.PACKAGE.F(args)): rows of a host table function.
TableRef Parser::parseTableFunction() {
  TableRef ref;
  ref.kind = SourceKind::TableFunction;
  ref.offset = peek().offset;
  // Skips the word TABLE, checked by parseTableRef.
  advance();
  expectSymbol("(");
  const Token& start = peek();
  std::vector<Name> parts = parseDottedName();
  // The inner name must be a two- or three-part host routine (schema checked on its text) followed
  // by "(", so "TABLE(X.F)" without arguments fails.
  if (parts.size() < 2 || parts.size() > 3 || !isSchemaName(parts.front().text) || !isSymbol("("))
    fail("TABLE() of something other than a host routine call", start);
  ref.function = parseRoutine(std::move(parts), start.offset);
  expectSymbol(")");
  ref.alias = parseOptionalAlias();
  return ref;
}

// Without an alias the Name is empty.
Name Parser::parseOptionalAlias() { return atNameToken() ? parseName() : Name{}; }

std::vector<OrderItem> Parser::parseOrderItems() {
  std::vector<OrderItem> items;
  do {
    OrderItem item;
    item.expr = parseExpr();
    // ASC is the default and is only skipped.
    if (acceptWord("DESC")) {
      item.descending = true;
    } else {
      acceptWord("ASC");
    }
    items.push_back(std::move(item));
  } while (acceptSymbol(","));
  return items;
}

// The list holds at least one expression; an empty "()" reaches parseExpr and fails there, so
// callers that allow it check for ")" first.
std::vector<ExprPtr> Parser::parseExprList() {
  std::vector<ExprPtr> list;
  do list.push_back(parseExpr());
  while (acceptSymbol(","));
  return list;
}

}  // namespace norda::db::oracle
