// The syntax tree of a translated statement. Nodes are neutral: a built-in function
// points at its row of the function table (functions.h), SYSDATE is a current-date
// node, DECODE a null-matching CASE, '' a NULL, and host routines keep the parts of
// their Oracle name; each engine's generator chooses the spelling. Every node keeps
// the byte offset of its first token for error messages.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace norda::db::oracle {

struct Expr;
struct Select;
struct FunctionInfo;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

struct Name {
  std::string text;     // as written, without quotes
  bool quoted = false;  // written "Between quotes": keeps its quotes in the output
  bool empty() const { return text.empty(); }
};

enum class ExprKind {
  Column,       // names: qualifiers then the column; outerJoin when marked (+)
  Star,         // names: the optional qualifier of "T.*"
  Number,       // text: the literal as written
  String,       // text: the value
  Null,         // NULL and ''
  Bind,         // text: the name without the colon
  CurrentDate,  // SYSDATE
  CurrentUser,  // USER
  RowNum,       // ROWNUM: only as a row limit in WHERE (rownumlimit.h)
  Negate,       // -args[0]
  Not,          // NOT args[0]
  Arithmetic,   // args[0] op args[1], op one of + - * (+ and - also of dates and days)
  Divide,       // args[0] / args[1]: fails on a zero divisor
  Concat,       // args joined by ||, NULL counting as ''
  Compare,      // args[0] op args[1], op one of = <> < > <= >=
  And,          // every args
  Or,           // any args
  IsNull,       // args[0] IS [NOT] NULL
  Like,         // args[0] [NOT] LIKE args[1] [ESCAPE args[2]]
  Between,      // args[0] [NOT] BETWEEN args[1] AND args[2]
  InList,       // args[0] [NOT] IN (args[1..])
  InSubquery,   // args[0] [NOT] IN (subquery)
  Exists,       // [NOT] EXISTS (subquery)
  Subquery,     // (subquery) as a value
  Function,     // function: its table row, text: its Oracle name; distinct / starArgument / over
  Routine,      // names: the parts of the host routine's Oracle name; args
  Case,         // operand (optional), args as WHEN/THEN pairs, otherwise (optional)
};

struct OrderItem {
  ExprPtr expr;
  bool descending = false;
};

struct Window {
  std::vector<ExprPtr> partitionBy;
  std::vector<OrderItem> orderBy;
};

struct Expr {
  ExprKind kind;
  size_t offset = 0;
  int height = 1;           // longest path to a leaf, capped by the parser
  std::string text;         // literal, operator, bind or function name
  std::vector<Name> names;  // Column, Star and Routine
  const FunctionInfo* function = nullptr;  // Function
  std::vector<ExprPtr> args;
  SelectPtr subquery;            // Exists, InSubquery, Subquery
  ExprPtr operand;               // Case: CASE operand WHEN ...
  ExprPtr otherwise;             // Case: ELSE
  std::unique_ptr<Window> over;  // Function: OVER (...)
  bool negated = false;          // NOT LIKE, NOT IN, IS NOT NULL, NOT BETWEEN, NOT EXISTS
  bool outerJoin = false;        // Column marked (+)
  bool nullMatchesNull = false;  // Case from DECODE: WHEN compares with IS
  bool distinct = false;         // Function: COUNT(DISTINCT x)
  bool starArgument = false;     // Function: COUNT(*)
};

enum class SourceKind { Table, Subquery, TableFunction, Dual };
enum class JoinKind { Comma, Inner, Left, Right, Full, Cross };

struct TableRef {
  SourceKind kind = SourceKind::Table;
  size_t offset = 0;
  std::vector<Name> names;  // Table: [schema,] table
  SelectPtr subquery;       // Subquery
  ExprPtr function;         // TableFunction: a Routine node
  Name alias;
  JoinKind join = JoinKind::Comma;  // how it joins the entries before it
  ExprPtr on;                       // the join condition but of Comma and Cross
};

struct SelectItem {
  ExprPtr expr;
  Name alias;
  size_t textBegin = 0;  // the expression's text in the statement, for the column's name
  size_t textEnd = 0;
};

// How a SELECT joins the ones before it; Oracle gives them one precedence, left to right.
enum class SetOperator { UnionAll, Union, Intersect, Minus };

struct SelectCore {
  size_t offset = 0;
  SetOperator setOperator = SetOperator::UnionAll;  // not used by the first core
  bool distinct = false;
  std::vector<SelectItem> items;
  std::vector<TableRef> from;
  ExprPtr where;
  std::vector<ExprPtr> groupBy;
  ExprPtr having;
  ExprPtr limit;  // the most rows, from WHERE ROWNUM <= n
};

// One SELECT, or several joined by set operators, with the ORDER BY of the whole.
struct Select {
  std::vector<SelectCore> cores;
  std::vector<OrderItem> orderBy;
};

struct Insert {
  std::vector<Name> table;
  std::vector<Name> columns;
  std::vector<ExprPtr> values;  // VALUES (...), or
  SelectPtr select;             // INSERT ... SELECT
};

struct Assignment {
  Name column;
  ExprPtr value;
};

struct Update {
  std::vector<Name> table;
  std::vector<Assignment> assignments;
  ExprPtr where;
};

struct Delete {
  std::vector<Name> table;
  ExprPtr where;
};

// A procedure call inside BEGIN ... END;
struct Call {
  ExprPtr routine;
};

using Statement = std::variant<SelectPtr, Insert, Update, Delete, Call>;

// What one statement text holds: one statement, or the statements of a block in order.
struct Program {
  std::vector<Statement> statements;
};

}  // namespace norda::db::oracle
