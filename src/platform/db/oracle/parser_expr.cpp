// The expression part of the parser, by Oracle's precedence from loosest to
// tightest: OR, AND, NOT, comparisons and predicates, + - ||, * /, unary minus,
// then literals, names, calls, CASE, sub-queries and parentheses.
#include <algorithm>

#include "platform/db/oracle/functions.h"
#include "platform/db/oracle/parser.h"
#include "platform/db/oracle/translationerror.h"
#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

namespace {

struct ComparisonSymbol {
  std::string_view written;
  std::string_view canonical;
};

// Maps each written comparison to the operator stored in the node; "!=" and "^=" both become "<>".
// A token must equal the written text exactly to match.
constexpr ComparisonSymbol kComparisons[] = {{"=", "="}, {"<>", "<>"}, {"!=", "<>"}, {"^=", "<>"},
                                             {"<", "<"}, {">", ">"},   {"<=", "<="}, {">=", ">="}};

}  // namespace

// A node's height is one more than that of its tallest argument, and a leaf keeps its default. The
// cap here also catches flat chains that Nesting never sees: in "1-1-1-..." each Arithmetic wraps
// the previous one without recursing, so the height grows by one per operator and passes 200 after
// about 200 operators.
ExprPtr Parser::node(ExprKind kind, size_t offset, std::vector<ExprPtr> args) {
  auto e = std::make_unique<Expr>();
  e->kind = kind;
  e->offset = offset;
  for (const ExprPtr& a : args) e->height = std::max(e->height, a->height + 1);
  if (e->height > kMaxNesting)
    throw TranslationError("Expression nested deeper than " + std::to_string(kMaxNesting) + " levels", source_, offset);
  e->args = std::move(args);
  return e;
}

ExprPtr Parser::parseExpr() {
  // Every parenthesized expression, CASE branch and predicate in a nested clause passes through
  // here, so each such level costs one Nesting step.
  Nesting nesting(*this);
  const size_t offset = peek().offset;
  ExprPtr first = parseAnd();
  // A single term is returned as it is, without an Or node around it.
  if (!isWord("OR")) return first;  // most expressions: no list to build
  std::vector<ExprPtr> terms;
  terms.push_back(std::move(first));
  while (acceptWord("OR")) terms.push_back(parseAnd());
  return node(ExprKind::Or, offset, std::move(terms));
}

ExprPtr Parser::parseAnd() {
  const size_t offset = peek().offset;
  ExprPtr first = parseNot();
  if (!isWord("AND")) return first;
  std::vector<ExprPtr> terms;
  terms.push_back(std::move(first));
  while (acceptWord("AND")) terms.push_back(parseNot());
  return node(ExprKind::And, offset, std::move(terms));
}

ExprPtr Parser::parseNot() {
  const size_t offset = peek().offset;
  if (!acceptWord("NOT")) return parseComparison();
  // NOT recurses into itself rather than through parseExpr, so "NOT NOT NOT x" needs its own guard
  // to stay within the cap.
  Nesting nesting(*this);
  std::vector<ExprPtr> operand;
  operand.push_back(parseNot());
  return node(ExprKind::Not, offset, std::move(operand));
}

ExprPtr Parser::parseComparison() {
  const size_t offset = peek().offset;
  ExprPtr left = parseAdditive();
  // Only one comparison is taken; after "a = b" the loop returns, so a second operator in "a = b =
  // c" is left to the caller.
  for (const ComparisonSymbol& c : kComparisons) {
    if (!acceptSymbol(c.written)) continue;
    std::vector<ExprPtr> args;
    args.push_back(std::move(left));
    args.push_back(parseAdditive());
    ExprPtr e = node(ExprKind::Compare, offset, std::move(args));
    e->text = c.canonical;
    return e;
  }
  // IS takes only [NOT] NULL after it; "IS TRUE" fails at expectWord.
  if (acceptWord("IS")) {
    const bool negated = acceptWord("NOT");
    expectWord("NULL");
    std::vector<ExprPtr> args;
    args.push_back(std::move(left));
    ExprPtr e = node(ExprKind::IsNull, offset, std::move(args));
    e->negated = negated;
    return e;
  }
  // A NOT after the left operand belongs to the predicate only when LIKE, IN or BETWEEN follows
  // it, checked one token ahead; otherwise NOT is left in place.
  const bool negated = isWord("NOT") && (isWord("LIKE", 1) || isWord("IN", 1) || isWord("BETWEEN", 1));
  if (negated) advance();
  return parsePredicateTail(std::move(left), negated);
}

// LIKE, BETWEEN and IN after their left operand; anything else ends the predicate.
ExprPtr Parser::parsePredicateTail(ExprPtr left, bool negated) {
  // The predicate node starts where its left operand starts.
  const size_t offset = left->offset;
  if (acceptWord("IN")) return parseIn(std::move(left), negated, offset);
  const bool like = isWord("LIKE");
  // Without LIKE or BETWEEN the operand is returned unchanged; negated cannot be true here, since
  // it is set only when one of these words follows.
  if (!like && !isWord("BETWEEN")) return left;
  advance();
  std::vector<ExprPtr> args;
  args.push_back(std::move(left));
  // The bounds are additive expressions, so in "x BETWEEN 1 AND 2 AND y" the first AND is the one
  // expected below and the second is left to parseAnd. Like gets two or three arguments (with
  // ESCAPE), Between three: operand, low, high.
  args.push_back(parseAdditive());
  if (like) {
    if (acceptWord("ESCAPE")) args.push_back(parseAdditive());
  } else {
    expectWord("AND");
    args.push_back(parseAdditive());
  }
  ExprPtr e = node(like ? ExprKind::Like : ExprKind::Between, offset, std::move(args));
  e->negated = negated;
  return e;
}

ExprPtr Parser::parseIn(ExprPtr left, bool negated, size_t offset) {
  expectSymbol("(");
  std::vector<ExprPtr> args;
  args.push_back(std::move(left));
  ExprPtr e;
  // The node is made with the left operand as its only argument; the subquery goes into its own
  // field and is guarded by parseSelect's Nesting.
  if (isWord("SELECT")) {
    e = node(ExprKind::InSubquery, offset, std::move(args));
    e->subquery = parseSelect();
  } else {
    // The list items follow the left operand, so an InList's first argument is always the tested
    // value.
    for (ExprPtr& item : parseExprList()) args.push_back(std::move(item));
    e = node(ExprKind::InList, offset, std::move(args));
  }
  expectSymbol(")");
  e->negated = negated;
  return e;
}

// + - and || share one precedence in Oracle and group from the left.
ExprPtr Parser::parseAdditive() {
  // A "||" chain grows one Concat node in place: "a || b || c" is one node with three arguments,
  // its height raised by hand because node() is not called again. In "a || b + c || d" the "+"
  // wraps the Concat in an Arithmetic node, so the last "||" starts a new Concat over it; "(a ||
  // b) || c" also extends the inner node, because parentheses make no node of their own.
  ExprPtr left = parseMultiplicative();
  for (;;) {
    const size_t offset = left->offset;
    if (acceptSymbol("||")) {
      if (left->kind != ExprKind::Concat) {
        std::vector<ExprPtr> args;
        args.push_back(std::move(left));
        left = node(ExprKind::Concat, offset, std::move(args));
      }
      ExprPtr right = parseMultiplicative();
      left->height = std::max(left->height, right->height + 1);
      left->args.push_back(std::move(right));
      continue;
    }
    if (!isSymbol("+") && !isSymbol("-")) return left;
    // The operator text is copied before left is moved into the arguments; "+" or "-" is stored as
    // the Arithmetic node's text.
    const std::string op = advance().text;
    std::vector<ExprPtr> args;
    args.push_back(std::move(left));
    args.push_back(parseMultiplicative());
    left = node(ExprKind::Arithmetic, offset, std::move(args));
    left->text = op;
  }
}

ExprPtr Parser::parseMultiplicative() {
  ExprPtr left = parseUnary();
  for (;;) {
    // Division has its own node kind, while "*" is an Arithmetic node whose text is "*".
    const bool divide = isSymbol("/");
    if (!divide && !isSymbol("*")) return left;
    advance();
    const size_t offset = left->offset;
    std::vector<ExprPtr> args;
    args.push_back(std::move(left));
    args.push_back(parseUnary());
    left = node(divide ? ExprKind::Divide : ExprKind::Arithmetic, offset, std::move(args));
    if (!divide) left->text = "*";
  }
}

ExprPtr Parser::parseUnary() {
  const size_t offset = peek().offset;
  // A unary plus leaves no node ("+x" is x), a minus makes Negate; the recursion for "- - x" is
  // counted by its own guard.
  if (!isSymbol("-") && !isSymbol("+")) return parsePrimary();
  Nesting nesting(*this);
  const bool minus = advance().text == "-";
  ExprPtr operand = parseUnary();
  if (!minus) return operand;
  std::vector<ExprPtr> args;
  args.push_back(std::move(operand));
  return node(ExprKind::Negate, offset, std::move(args));
}

ExprPtr Parser::parsePrimary() {
  const Token& t = peek();
  switch (t.kind) {
    case TokenKind::Number: {
      ExprPtr e = node(ExprKind::Number, t.offset);
      e->text = advance().text;
      return e;
    }
    case TokenKind::String: {
      // Oracle has no empty string: '' is NULL.
      if (t.text.empty()) return node(ExprKind::Null, advance().offset);
      ExprPtr e = node(ExprKind::String, t.offset);
      e->text = advance().text;
      return e;
    }
    case TokenKind::Bind: {
      ExprPtr e = node(ExprKind::Bind, t.offset);
      e->text = advance().text;
      return e;
    }
    case TokenKind::Symbol:
      if (t.text == "(") return parseParenthesized();
      break;
    case TokenKind::Word:
      if (isWord("NULL")) return node(ExprKind::Null, advance().offset);
      if (isWord("CASE")) return parseCase();
      if (isWord("EXISTS")) {
        // The EXISTS node takes the offset of the word EXISTS and holds its sub-query in the
        // subquery field, with no arguments.
        ExprPtr e = node(ExprKind::Exists, advance().offset);
        expectSymbol("(");
        e->subquery = parseSelect();
        expectSymbol(")");
        return e;
      }
      return parseNameOrCall();
    case TokenKind::QuotedName:
      return parseNameOrCall();
    default:
      break;
  }
  // Tokens that cannot start an operand, such as ")" or the end of the tokens, are errors here.
  unexpected(t);
}

// The offset of "(" is used only for a Subquery node; a parenthesized expression returns the inner
// node itself, with its own offset.
ExprPtr Parser::parseParenthesized() {
  const size_t offset = advance().offset;
  ExprPtr e;
  if (isWord("SELECT")) {
    e = node(ExprKind::Subquery, offset);
    e->subquery = parseSelect();
  } else {
    e = parseExpr();
  }
  expectSymbol(")");
  return e;
}

// A column, a pseudo-column, a built-in call or a host routine. A first part that
// is a schema makes a routine: SCHEMA.ROUTINE and SCHEMA.PACKAGE.ROUTINE.
ExprPtr Parser::parseNameOrCall() {
  const Token& start = peek();
  std::vector<Name> parts = parseDottedName();
  const bool call = isSymbol("(");
  // A first part that is a schema (unquoted) makes a routine even without parentheses, so
  // SCHEMA.PKG.NAME is a Routine with no arguments.
  const bool routine =
      parts.size() >= 2 && parts.size() <= 3 && !parts.front().quoted && isSchemaName(parts.front().text);
  if (routine) return parseRoutine(std::move(parts), start.offset);
  // Only a one-part name with "(" can be a built-in; a call on any other name is an unknown
  // function.
  if (parts.size() == 1 && call) return parseBuiltin(parts.front(), start.offset);
  if (call) fail("Unknown function \"" + parts.back().text + "\"", start);
  if (parts.size() > 3) fail("Name with more than three parts", start);
  ExprKind pseudo;
  // findPseudoColumn fills pseudo when it finds the name; only an unquoted one-part name is looked
  // up.
  if (parts.size() == 1 && !parts.front().quoted && findPseudoColumn(parts.front().text, pseudo))
    return node(pseudo, start.offset);
  ExprPtr e = node(ExprKind::Column, start.offset);
  e->names = std::move(parts);
  // An outer-join mark after a column only sets a flag on that column.
  if (peek().kind == TokenKind::OuterJoinMark) {
    advance();
    e->outerJoin = true;
  }
  return e;
}

ExprPtr Parser::parseRoutine(std::vector<Name> parts, size_t offset) {
  std::vector<ExprPtr> args;
  // "F", "F()" and "F(a, b)" are all accepted; the first two give no arguments.
  if (acceptSymbol("(")) {
    if (!isSymbol(")")) args = parseExprList();
    expectSymbol(")");
  }
  ExprPtr e = node(ExprKind::Routine, offset, std::move(args));
  e->names = std::move(parts);
  return e;
}

ExprPtr Parser::parseBuiltin(const Name& name, size_t offset) {
  // A quoted name never matches a built-in.
  const FunctionInfo* info = name.quoted ? nullptr : findFunction(name.text);
  if (!info) throw TranslationError("Unknown function \"" + name.text + "\"", source_, offset);
  expectSymbol("(");
  const bool aggregate = info->form == FunctionForm::Aggregate;
  // Only COUNT takes "*", and DISTINCT is not looked for after it; for other aggregates "*" fails
  // later, inside parseExprList.
  const bool star = aggregate && info->oracleName == "COUNT" && acceptSymbol("*");
  const bool distinct = aggregate && !star && acceptWord("DISTINCT");
  std::vector<ExprPtr> args;
  if (!star) args = parseExprList();
  expectSymbol(")");
  // COUNT(*) counts as one argument for the arity check; a negative maxArgs means no upper limit.
  const int count = star ? 1 : static_cast<int>(args.size());
  if (count < info->minArgs || (info->maxArgs >= 0 && count > info->maxArgs))
    throw TranslationError("Wrong number of arguments for " + std::string(info->oracleName), source_, offset);
  // DECODE becomes a Case node only after the arity check.
  if (info->form == FunctionForm::Decode) return parseDecode(std::move(args), offset);
  ExprPtr e = node(ExprKind::Function, offset, std::move(args));
  e->text = info->oracleName;
  e->function = info;
  e->starArgument = star;
  e->distinct = distinct;
  // OVER is looked for only after an aggregate; after any other function it is left to the caller.
  if (aggregate && isWord("OVER")) e->over = parseOver();
  return e;
}

// DECODE(x, s1, r1, ..., [default]) is a CASE whose WHEN compares with IS, because
// DECODE takes NULL as equal to NULL.
ExprPtr Parser::parseDecode(std::vector<ExprPtr> args, size_t offset) {
  // For DECODE(x, 1, 'a', 2, 'b', 'z') the six arguments are an even count, so 'z' is the default
  // and the pairs left after removing x are 1, 'a', 2, 'b'; DECODE(x, 1, 'a') has three, so no
  // default.
  ExprPtr operand = std::move(args.front());
  const bool hasDefault = args.size() % 2 == 0;
  ExprPtr otherwise = hasDefault ? std::move(args.back()) : nullptr;
  if (hasDefault) args.pop_back();
  args.erase(args.begin());
  ExprPtr e = node(ExprKind::Case, offset, std::move(args));
  // node() measured only the pairs, so the operand and the default are added to the height here.
  e->height = std::max({e->height, operand->height + 1, otherwise ? otherwise->height + 1 : 1});
  e->operand = std::move(operand);
  e->otherwise = std::move(otherwise);
  e->nullMatchesNull = true;
  return e;
}

ExprPtr Parser::parseCase() {
  const size_t offset = advance().offset;
  // A simple CASE has an operand before its first WHEN; a searched CASE starts with WHEN and has
  // none.
  ExprPtr operand = isWord("WHEN") ? nullptr : parseExpr();
  std::vector<ExprPtr> pairs;
  while (acceptWord("WHEN")) {
    // The pairs are stored flat as condition, result, condition, result, ...
    pairs.push_back(parseExpr());
    expectWord("THEN");
    pairs.push_back(parseExpr());
  }
  // The error points at the token where the first WHEN was expected.
  if (pairs.empty()) fail("CASE without WHEN", peek());
  ExprPtr otherwise = acceptWord("ELSE") ? parseExpr() : nullptr;
  expectWord("END");
  ExprPtr e = node(ExprKind::Case, offset, std::move(pairs));
  e->operand = std::move(operand);
  e->otherwise = std::move(otherwise);
  return e;
}

// OVER ([PARTITION BY ...] [ORDER BY ...]) of an aggregate.
std::unique_ptr<Window> Parser::parseOver() {
  expectWord("OVER");
  expectSymbol("(");
  auto window = std::make_unique<Window>();
  // PARTITION BY and ORDER BY are both optional, so "OVER ()" gives an empty window.
  if (acceptWord("PARTITION")) {
    expectWord("BY");
    window->partitionBy = parseExprList();
  }
  if (acceptWord("ORDER")) {
    expectWord("BY");
    window->orderBy = parseOrderItems();
  }
  expectSymbol(")");
  return window;
}

}  // namespace norda::db::oracle
