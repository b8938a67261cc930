// Whether a result column holds a date, read off the syntax tree as Oracle types it:
// SYSDATE, TO_DATE, ADD_MONTHS and LAST_DAY are dates; MIN, MAX, TRUNC and ROUND take
// the type of their first argument, NVL, GREATEST, LEAST, DECODE and CASE that of their
// results; a date plus or minus a number is a date, a date minus a date is not. Where
// the value comes from a table's column, the answer waits for that column's declared
// type, which only the database knows: the rule names the column, and the engine
// answers it when the query runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norda::db::oracle {

struct Expr;
struct SelectCore;

// A column of a table or view named in a FROM clause, its names as written.
struct TableColumn {
  std::string schema;  // empty when the table is named alone
  std::string table;
  std::string column;
};

struct DateRule {
  enum class Kind {
    Yes,
    No,
    Column,   // column: a date when the column is declared as one
    FirstOf,  // parts: the first part whose column exists decides (a column without qualifier)
    AnyOf,    // parts: a date when any part is one (NVL, CASE results, ...)
    Plus,     // parts[0] + parts[1]: a date when exactly one of them is
    Minus,    // parts[0] - parts[1]: a date when the first is and the second is not
  };
  Kind kind = Kind::No;
  TableColumn column;
  std::vector<DateRule> parts;
};

// The rule of an expression of a select list; `core` is the SELECT it belongs to.
DateRule dateRule(const Expr& expr, const SelectCore& core);

// Whether a column is declared as a date: nullopt when the table has no such column.
using DeclaredDate = std::function<std::optional<bool>(const TableColumn&)>;

// Whether the rule gives a date; a column nobody can tell about gives no date.
bool holdsDate(const DateRule& rule, const DeclaredDate& declared);

}  // namespace norda::db::oracle
