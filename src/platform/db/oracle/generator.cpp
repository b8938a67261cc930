// The generator: one function per node kind writing SQLite text into one string;
// identifiers that are SQLite keywords get double quotes, ORDER BY keeps Oracle's
// place for NULLs.
#include "platform/db/oracle/generator.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

#include "platform/db/oracle/translationerror.h"
#include "platform/db/oracle/words.h"
#include "platform/db/schemas.h"

namespace norda::db::oracle {

namespace {

// ---- tables ------------------------------------------------------------------------

// Neutral nodes spelled as SQLite functions registered by the Oracle runtime.
struct Spelling {
  ExprKind kind;
  std::string_view text;
};

constexpr std::array kSpellings{
    Spelling{ExprKind::CurrentDate, "ora_sysdate()"},
    Spelling{ExprKind::CurrentUser, "ora_user()"},
    Spelling{ExprKind::Null, "NULL"},
    Spelling{ExprKind::Concat, "ora_concat"},
    Spelling{ExprKind::Divide, "ora_div"},
    Spelling{ExprKind::Like, "ora_like"},
};

std::string_view spelling(ExprKind kind) {
  for (const Spelling& s : kSpellings)
    if (s.kind == kind) return s.text;
  return {};
}

// Binding strength of what the generator writes, loosest first; an operand that
// binds looser than its operator gets parentheses.
enum Precedence { kOr = 1, kAnd, kNot, kPredicate, kAdditive, kMultiplicative, kUnary, kAtom };

int precedence(const Expr& e) {
  switch (e.kind) {
    case ExprKind::Or:
      return kOr;
    case ExprKind::And:
      return kAnd;
    case ExprKind::Not:
      return kNot;
    case ExprKind::Like:
      return e.negated ? kNot : kAtom;
    case ExprKind::Compare:
    case ExprKind::IsNull:
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InSubquery:
      return kPredicate;
    case ExprKind::Arithmetic:
      return e.text == "*" ? kMultiplicative : kAdditive;
    case ExprKind::Negate:
      return kUnary;
    default:
      return kAtom;
  }
}

// ---- generator -----------------------------------------------------------------------

class Generator {
 public:
  explicit Generator(const std::string& source) : source_(source) {}

  Generated run(const Program& program) {
    for (const Statement& s : program.statements) {
      if (!out_.empty()) out_ += ";\n";
      std::visit([this](const auto& statement) { write(statement); }, s);
    }
    return {std::move(out_), std::move(binds_)};
  }

 private:
  [[noreturn]] void fail(const std::string& what, size_t offset) const {
    throw TranslationError(what, source_, offset);
  }

  // ---- names
  void name(const Name& n) {
    const bool quote = n.quoted || sqlite3_keyword_check(n.text.data(), static_cast<int>(n.text.size()));
    if (!quote) {
      out_ += n.text;
      return;
    }
    out_ += '"';
    for (const char c : n.text) out_ += c == '"' ? std::string("\"\"") : std::string(1, c);
    out_ += '"';
  }

  void dotted(const std::vector<Name>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (i) out_ += '.';
      name(names[i]);
    }
  }

  // A table the connection keeps for itself is named without its schema, so that the
  // connection's temporary table is found before the shared one (see schemas.h).
  void table(const std::vector<Name>& names) {
    if (names.size() == 2 && isSessionTable(names[0].text, names[1].text))
      name(names[1]);
    else
      dotted(names);
  }

  void alias(const Name& n) {
    if (n.empty()) return;
    out_ += " AS ";
    name(n);
  }

  void bind(const std::string& n) {
    out_ += ':';
    out_ += n;
    if (bindKeys_.insert(wordKey(n)).second) binds_.push_back(n);
  }

  void stringLiteral(const std::string& value) {
    out_ += '\'';
    for (const char c : value) out_ += c == '\'' ? std::string("''") : std::string(1, c);
    out_ += '\'';
  }

  // ---- statements
  void write(const SelectPtr& select) { this->select(*select); }

  void write(const Insert& insert) {
    out_ += "INSERT INTO ";
    table(insert.table);
    if (!insert.columns.empty()) {
      out_ += " (";
      for (size_t i = 0; i < insert.columns.size(); ++i) {
        if (i) out_ += ", ";
        name(insert.columns[i]);
      }
      out_ += ')';
    }
    if (insert.select) {
      out_ += ' ';
      select(*insert.select);
      return;
    }
    out_ += " VALUES (";
    list(insert.values);
    out_ += ')';
  }

  void write(const Update& update) {
    out_ += "UPDATE ";
    table(update.table);
    out_ += " SET ";
    for (size_t i = 0; i < update.assignments.size(); ++i) {
      if (i) out_ += ", ";
      name(update.assignments[i].column);
      out_ += " = ";
      expr(*update.assignments[i].value);
    }
    where(update.where);
  }

  void write(const Delete& del) {
    out_ += "DELETE FROM ";
    table(del.table);
    where(del.where);
  }

  // A procedure call runs as a SELECT of the routine's function.
  void write(const Call& call) {
    out_ += "SELECT ";
    expr(*call.routine);
  }

  void where(const ExprPtr& condition) {
    if (!condition) return;
    out_ += " WHERE ";
    expr(*condition);
  }

  // ---- SELECT
  void select(const Select& s) {
    for (size_t i = 0; i < s.cores.size(); ++i) {
      if (i) out_ += " UNION ALL ";
      core(s.cores[i]);
    }
    orderBy(s.orderBy);
  }

  void core(const SelectCore& c) {
    out_ += c.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (size_t i = 0; i < c.items.size(); ++i) {
      if (i) out_ += ", ";
      expr(*c.items[i].expr);
      alias(c.items[i].alias);
    }
    from(c.from);
    where(c.where);
    if (!c.groupBy.empty()) {
      out_ += " GROUP BY ";
      list(c.groupBy);
    }
    if (c.having) {
      out_ += " HAVING ";
      expr(*c.having);
    }
  }

  // FROM DUAL alone is no FROM at all; DUAL among other tables is a one-row table.
  void from(const std::vector<TableRef>& refs) {
    if (refs.size() == 1 && refs.front().kind == SourceKind::Dual) return;
    out_ += " FROM ";
    for (size_t i = 0; i < refs.size(); ++i) {
      if (i) out_ += refs[i].join == JoinKind::Left ? " LEFT JOIN " : ", ";
      tableRef(refs[i]);
      if (refs[i].join != JoinKind::Left) continue;
      out_ += " ON ";
      expr(*refs[i].on);
    }
  }

  void tableRef(const TableRef& ref) {
    switch (ref.kind) {
      case SourceKind::Table:
        table(ref.names);
        break;
      case SourceKind::Subquery:
        out_ += '(';
        select(*ref.subquery);
        out_ += ')';
        break;
      case SourceKind::TableFunction:
        expr(*ref.function);
        break;
      case SourceKind::Dual:
        out_ += "(SELECT 'X' AS DUMMY)";
        alias(ref.alias.empty() ? Name{"DUAL", false} : ref.alias);
        return;
    }
    alias(ref.alias);
  }

  void orderBy(const std::vector<OrderItem>& items) {
    if (items.empty()) return;
    out_ += " ORDER BY ";
    orderItems(items);
  }

  void orderItems(const std::vector<OrderItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (i) out_ += ", ";
      expr(*items[i].expr);
      // Oracle sorts NULL above every value; SQLite below.
      out_ += items[i].descending ? " DESC NULLS FIRST" : " NULLS LAST";
    }
  }

  // ---- expressions
  void list(const std::vector<ExprPtr>& items, size_t first = 0) {
    for (size_t i = first; i < items.size(); ++i) {
      if (i > first) out_ += ", ";
      expr(*items[i]);
    }
  }

  // An operand of an operator of the given precedence; tighter: also wrap equal ones.
  void operand(const Expr& e, int parent, bool wrapEqual = false) {
    const int p = precedence(e);
    const bool wrap = p < parent || (wrapEqual && p == parent);
    if (wrap) out_ += '(';
    expr(e);
    if (wrap) out_ += ')';
  }

  void joined(const Expr& e, std::string_view separator, int parent) {
    for (size_t i = 0; i < e.args.size(); ++i) {
      if (i) out_ += separator;
      operand(*e.args[i], parent);
    }
  }

  void call(std::string_view function, const Expr& e) {
    out_ += function;
    out_ += '(';
    list(e.args);
    out_ += ')';
  }

  void subquery(const Expr& e) {
    out_ += '(';
    select(*e.subquery);
    out_ += ')';
  }

  void expr(const Expr& e) {
    switch (e.kind) {
      case ExprKind::Column:
        if (e.outerJoin) fail("(+) outside a join condition of a comma-joined FROM list", e.offset);
        dotted(e.names);
        break;
      case ExprKind::Star:
        dotted(e.names);
        out_ += e.names.empty() ? "*" : ".*";
        break;
      case ExprKind::Number:
        out_ += e.text;
        break;
      case ExprKind::String:
        stringLiteral(e.text);
        break;
      case ExprKind::Bind:
        bind(e.text);
        break;
      case ExprKind::Null:
      case ExprKind::CurrentDate:
      case ExprKind::CurrentUser:
        out_ += spelling(e.kind);
        break;
      case ExprKind::Concat:
      case ExprKind::Divide:
        call(spelling(e.kind), e);
        break;
      case ExprKind::Negate:
        out_ += '-';
        operand(*e.args[0], kUnary);
        break;
      case ExprKind::Not:
        out_ += "NOT ";
        operand(*e.args[0], kNot);
        break;
      case ExprKind::Arithmetic:
        operand(*e.args[0], precedence(e));
        out_ += ' ' + e.text + ' ';
        operand(*e.args[1], precedence(e), true);
        break;
      case ExprKind::Compare:
        operand(*e.args[0], kAdditive);
        out_ += ' ' + e.text + ' ';
        operand(*e.args[1], kAdditive);
        break;
      case ExprKind::And:
        joined(e, " AND ", kAnd + 1);
        break;
      case ExprKind::Or:
        joined(e, " OR ", kOr + 1);
        break;
      default:
        predicate(e);
        break;
    }
  }

  void predicate(const Expr& e) {
    switch (e.kind) {
      case ExprKind::IsNull:
        operand(*e.args[0], kAdditive);
        out_ += e.negated ? " IS NOT NULL" : " IS NULL";
        break;
      case ExprKind::Like:
        if (e.negated) out_ += "NOT ";
        call(spelling(e.kind), e);
        break;
      case ExprKind::Between:
        operand(*e.args[0], kAdditive);
        out_ += e.negated ? " NOT BETWEEN " : " BETWEEN ";
        operand(*e.args[1], kAdditive);
        out_ += " AND ";
        operand(*e.args[2], kAdditive);
        break;
      case ExprKind::InList:
        operand(*e.args[0], kAdditive);
        out_ += e.negated ? " NOT IN (" : " IN (";
        list(e.args, 1);
        out_ += ')';
        break;
      case ExprKind::InSubquery:
        operand(*e.args[0], kAdditive);
        out_ += e.negated ? " NOT IN " : " IN ";
        subquery(e);
        break;
      case ExprKind::Exists:
        out_ += "EXISTS ";
        subquery(e);
        break;
      case ExprKind::Subquery:
        subquery(e);
        break;
      default:
        callable(e);
        break;
    }
  }

  void callable(const Expr& e) {
    switch (e.kind) {
      case ExprKind::Routine:
        call(e.text, e);
        break;
      case ExprKind::Function:
        function(e);
        break;
      case ExprKind::Case:
        caseExpr(e);
        break;
      default:
        fail("Expression the generator does not know", e.offset);
    }
  }

  void function(const Expr& e) {
    out_ += e.text;
    out_ += e.distinct ? "(DISTINCT " : "(";
    if (e.starArgument) out_ += '*';
    list(e.args);
    out_ += ')';
    if (e.over) window(*e.over);
  }

  void window(const Window& w) {
    out_ += " OVER (";
    if (!w.partitionBy.empty()) {
      out_ += "PARTITION BY ";
      list(w.partitionBy);
      if (!w.orderBy.empty()) out_ += ' ';
    }
    if (!w.orderBy.empty()) {
      out_ += "ORDER BY ";
      orderItems(w.orderBy);
    }
    out_ += ')';
  }

  // DECODE's CASE compares with IS, so that NULL matches NULL.
  void caseExpr(const Expr& e) {
    out_ += "CASE";
    if (e.operand && !e.nullMatchesNull) {
      out_ += ' ';
      expr(*e.operand);
    }
    for (size_t i = 0; i + 1 < e.args.size(); i += 2) {
      out_ += " WHEN ";
      if (e.nullMatchesNull) {
        operand(*e.operand, kAdditive);
        out_ += " IS ";
        operand(*e.args[i], kAdditive);
      } else {
        expr(*e.args[i]);
      }
      out_ += " THEN ";
      expr(*e.args[i + 1]);
    }
    if (e.otherwise) {
      out_ += " ELSE ";
      expr(*e.otherwise);
    }
    out_ += " END";
  }

  const std::string& source_;
  std::string out_;
  std::vector<std::string> binds_;
  std::unordered_set<std::string> bindKeys_;  // the word keys of binds_
};

}  // namespace

Generated generate(const Program& program, const std::string& source) { return Generator(source).run(program); }

}  // namespace norda::db::oracle
