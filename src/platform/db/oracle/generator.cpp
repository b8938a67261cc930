// The generator: one function per node kind writing the engine's text into one
// string, with the engine's spellings from its Dialect table. Names that are the
// engine's keywords get double quotes; ORDER BY keeps Oracle's place for NULLs; set
// operators keep Oracle's left-to-right order.
#include "platform/db/oracle/generator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/db/oracle/astwalk.h"
#include "platform/db/oracle/functions.h"
#include "platform/db/oracle/textvalue.h"
#include "platform/db/oracle/translationerror.h"
#include "platform/db/oracle/words.h"
#include "platform/db/schemas.h"

namespace norda::db::oracle {

namespace {

// What joins a FROM entry to the ones before it, by JoinKind.
constexpr std::array<std::string_view, 6> kJoinWords{", ", " JOIN ", " LEFT JOIN ", " RIGHT JOIN ", " FULL JOIN ",
                                                     " CROSS JOIN "};

// Oracle reads a quoted name in capitals (letters, digits, _ $ #) as the unquoted one.
bool isOracleFolded(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
  });
}

// True when the FROM list has a JOIN ... ON and every one is LEFT or inner.
bool joinsOnlyLeftOrInner(const std::vector<TableRef>& refs) {
  bool any = false;
  for (const TableRef& ref : refs) {
    if (ref.join == JoinKind::Right || ref.join == JoinKind::Full) return false;
    any = any || ref.on;
  }
  return any;
}

// Binding strength of what the generator writes, loosest first; an operand that
// binds looser than its operator gets parentheses.
enum Precedence { kOr = 1, kAnd, kNot, kPredicate, kAdditive, kMultiplicative, kUnary, kAtom };

// ---- generator -----------------------------------------------------------------------

class Generator {
 public:
  Generator(const std::string& source, const Dialect& dialect) : source_(source), dialect_(dialect) {}

  Generated run(const Program& program) {
    Generated result;
    for (const Statement& s : program.statements) {
      if (!out_.empty()) out_ += ";\n";
      const size_t start = out_.size();
      statementBinds_.clear();
      statementBindIndex_.clear();
      std::visit([this](const auto& statement) { write(statement); }, s);
      result.statements.push_back({out_.substr(start), std::move(statementBinds_)});
    }
    result.sql = std::move(out_);
    result.binds = std::move(binds_);
    return result;
  }

 private:
  [[noreturn]] void fail(const std::string& what, size_t offset) const {
    throw TranslationError(what, source_, offset);
  }

  // ---- names
  // A name the engine would read as a keyword is quoted. On an engine that folds
  // unquoted names to lower case, a name that Oracle folds to capitals (unquoted, or
  // quoted in capitals: "CODIGO" is CODIGO) is written in lower case, so that it still
  // names the same thing.
  void name(const Name& n) {
    const bool quote = n.quoted || dialect_.isKeyword(n.text);
    if (!quote) {
      out_ += n.text;
      return;
    }
    const bool lower = dialect_.foldsToLowerCase && (!n.quoted || isOracleFolded(n.text));
    out_ += '"';
    for (const char c : n.text) {
      if (c == '"') out_ += '"';
      out_ += lower ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    }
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

  // Every spelling of one bind (letter case aside) is the same bind.
  void bind(const std::string& n) {
    std::string key = wordKey(n);
    const auto [found, fresh] = statementBindIndex_.emplace(key, statementBinds_.size() + 1);
    if (fresh) statementBinds_.push_back(n);
    if (bindKeys_.insert(std::move(key)).second) binds_.push_back(n);
    if (dialect_.positionalBinds) {
      out_ += '$';
      out_ += std::to_string(found->second);
      return;
    }
    out_ += ':';
    out_ += n;
  }

  void stringLiteral(const std::string& value) {
    out_ += '\'';
    for (const char c : value) {
      if (c == '\'') out_ += '\'';
      out_ += c;
    }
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
  // Oracle applies set operators left to right. Where the engine lets INTERSECT bind
  // tighter, everything before an INTERSECT that follows another operator is put in
  // parentheses: A UNION B INTERSECT C is (A UNION B) INTERSECT C.
  void select(const Select& s) {
    if (s.cores.size() == 1) {
      core(s.cores.front());
      orderBy(s.orderBy);
      limit(s.cores.front());
      return;
    }
    const auto regroups = [&](size_t i) {
      return dialect_.intersectBindsTighter && i >= 2 && s.cores[i].setOperator == SetOperator::Intersect;
    };
    for (size_t i = 0; i < s.cores.size(); ++i)
      if (regroups(i)) out_ += '(';
    for (size_t i = 0; i < s.cores.size(); ++i) {
      if (regroups(i)) out_ += ')';
      if (i) {
        out_ += ' ';
        out_ += dialect_.setOperators[static_cast<size_t>(s.cores[i].setOperator)];
        out_ += ' ';
      }
      limitedCore(s.cores[i]);
    }
    orderBy(s.orderBy);
  }

  // The DISTINCT part of a set operation whose bare NULLs the engine would type before
  // the parts meet; grouping by every other item gives the same rows and leaves them
  // untyped. Not for a part that groups or aggregates already.
  bool distinctAsGrouping(const SelectCore& c) const {
    if (!dialect_.distinctTypesItsNulls || !c.distinct || !c.groupBy.empty() || c.having) return false;
    const auto isNull = [](const SelectItem& item) { return item.expr->kind == ExprKind::Null; };
    return std::any_of(c.items.begin(), c.items.end(), isNull) &&
           !std::all_of(c.items.begin(), c.items.end(), isNull) &&
           std::none_of(c.items.begin(), c.items.end(),
                        [](const SelectItem& item) { return hasAggregateOrWindow(item.expr.get()); });
  }

  // A part of a set operation may not carry its own LIMIT: it reads its rows from a
  // sub-query that does.
  void limitedCore(const SelectCore& c) {
    const bool grouping = distinctAsGrouping(c);
    if (!c.limit) {
      core(c, grouping);
      return;
    }
    out_ += "SELECT * FROM (";
    core(c, grouping);
    limit(c);
    out_ += ") AS ";
    subqueryAlias();
  }

  void limit(const SelectCore& c) {
    if (!c.limit) return;
    out_ += " LIMIT ";
    expr(*c.limit);
  }

  void subqueryAlias() { out_ += "norda_rows" + std::to_string(++subqueryAliases_); }

  // distinctAsGrouping: the DISTINCT is written as a GROUP BY of the items that are not
  // a bare NULL, by their positions.
  void core(const SelectCore& c, bool distinctAsGrouping = false) {
    out_ += c.distinct && !distinctAsGrouping ? "SELECT DISTINCT " : "SELECT ";
    for (size_t i = 0; i < c.items.size(); ++i) {
      if (i) out_ += ", ";
      expr(*c.items[i].expr);
      alias(c.items[i].alias);
    }
    from(c.from);
    where(c.where);
    if (distinctAsGrouping) {
      const char* separator = " GROUP BY ";
      for (size_t i = 0; i < c.items.size(); ++i) {
        if (c.items[i].expr->kind == ExprKind::Null) continue;
        out_ += separator + std::to_string(i + 1);
        separator = ", ";
      }
    }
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
  // Where a comma binds looser than JOIN, an ON condition may not name a table listed
  // before a comma; the (+) rewrite writes such conditions (A, B LEFT JOIN C ON
  // C.X = A.X), so there the commas before a LEFT or inner join are CROSS JOINs, which
  // give the same rows.
  void from(const std::vector<TableRef>& refs) {
    if (refs.size() == 1 && refs.front().kind == SourceKind::Dual) return;
    out_ += " FROM ";
    const bool crossJoins = dialect_.commaBindsLooserThanJoin && joinsOnlyLeftOrInner(refs);
    for (size_t i = 0; i < refs.size(); ++i) {
      if (i && crossJoins && refs[i].join == JoinKind::Comma) {
        out_ += kJoinWords[static_cast<size_t>(JoinKind::Cross)];
      } else if (i) {
        out_ += kJoinWords[static_cast<size_t>(refs[i].join)];
      }
      tableRef(refs[i]);
      if (!refs[i].on) continue;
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
        if (ref.alias.empty() && dialect_.subqueryNeedsAlias) {
          out_ += " AS ";
          subqueryAlias();
        }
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
  // + and - that the engine spells as calls; null for its own operator.
  const CallSpelling* arithmeticCall(const Expr& e) const {
    const CallSpelling* spelling = e.text == "+" ? &dialect_.add : e.text == "-" ? &dialect_.subtract : nullptr;
    return spelling && !spelling->open.empty() ? spelling : nullptr;
  }

  int precedence(const Expr& e) const {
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
        if (arithmeticCall(e)) return kAtom;
        return e.text == "*" ? kMultiplicative : kAdditive;
      case ExprKind::Negate:
        return kUnary;
      default:
        return kAtom;
    }
  }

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

  void call(const CallSpelling& spelling, const Expr& e) {
    out_ += spelling.open;
    list(e.args);
    out_ += spelling.close;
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
        out_ += "NULL";
        break;
      case ExprKind::CurrentDate:
        out_ += dialect_.currentDate;
        break;
      case ExprKind::CurrentUser:
        out_ += dialect_.currentUser;
        break;
      case ExprKind::RowNum:
        fail("ROWNUM outside a WHERE condition ROWNUM <= n, ROWNUM < n or ROWNUM = 1", e.offset);
      case ExprKind::Concat:
        call(dialect_.concat, e);
        break;
      case ExprKind::Divide:
        call(dialect_.divide, e);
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
        arithmetic(e);
        break;
      case ExprKind::Compare:
        compared(*e.args[0], *e.args[1]);
        out_ += ' ' + e.text + ' ';
        compared(*e.args[1], *e.args[0]);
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

  // One side of a comparison: Oracle converts a character value compared with a
  // number or a date to that type (CODIGO_SIF IN (NVL(SUBSTR(...), '0'))).
  void compared(const Expr& e, const Expr& other) {
    const CallSpelling& convert = dialect_.convertToColumnType;
    if (convert.open.empty() || other.kind != ExprKind::Column || !isTextValued(e)) {
      operand(e, kAdditive);
      return;
    }
    out_ += convert.open;
    expr(e);
    out_ += ", ";
    expr(other);
    out_ += convert.close;
  }

  void arithmetic(const Expr& e) {
    if (const CallSpelling* spelling = arithmeticCall(e)) {
      call(*spelling, e);
      return;
    }
    operand(*e.args[0], precedence(e));
    out_ += ' ' + e.text + ' ';
    operand(*e.args[1], precedence(e), true);
  }

  void predicate(const Expr& e) {
    switch (e.kind) {
      case ExprKind::IsNull:
        operand(*e.args[0], kAdditive);
        out_ += e.negated ? " IS NOT NULL" : " IS NULL";
        break;
      case ExprKind::Like:
        if (e.negated) out_ += "NOT ";
        call(dialect_.like, e);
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
        for (size_t i = 1; i < e.args.size(); ++i) {
          if (i > 1) out_ += ", ";
          compared(*e.args[i], *e.args[0]);
        }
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
        routine(e);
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

  void routine(const Expr& e) {
    std::vector<std::string> parts;
    for (const Name& part : e.names) parts.push_back(part.text);
    call(dialect_.routineName(parts), e);
  }

  void function(const Expr& e) {
    if (isNvlOfColumnAndNumber(e) && !dialect_.convertToColumnType.open.empty()) {
      nvlOfColumnAndNumber(e);
      return;
    }
    out_ += e.function->name[targetIndex(dialect_.target)];
    out_ += e.distinct ? "(DISTINCT " : "(";
    if (e.starArgument) out_ += '*';
    list(e.args);
    out_ += ')';
    if (e.over) window(*e.over);
  }

  static bool isNvlOfColumnAndNumber(const Expr& e) {
    return e.function->oracleName == "NVL" && e.args[0]->kind == ExprKind::Column &&
           e.args[1]->kind == ExprKind::Number;
  }

  // NVL(column, number): Oracle converts the number to the column's type, so a text
  // column gets the number's digits where the engine would refuse to mix the two.
  void nvlOfColumnAndNumber(const Expr& e) {
    out_ += e.function->name[targetIndex(dialect_.target)];
    out_ += '(';
    expr(*e.args[0]);
    out_ += ", ";
    out_ += dialect_.convertToColumnType.open;
    out_ += '\'' + e.args[1]->text + "', ";
    expr(*e.args[0]);
    out_ += dialect_.convertToColumnType.close;
    out_ += ')';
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

  // DECODE's CASE compares so that NULL matches NULL.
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
        out_ += dialect_.nullSafeEquals;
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
  const Dialect& dialect_;
  std::string out_;
  std::vector<std::string> binds_;
  std::unordered_set<std::string> bindKeys_;                     // the word keys of binds_
  std::vector<std::string> statementBinds_;                      // of the statement being written
  std::unordered_map<std::string, size_t> statementBindIndex_;  // word key -> position from 1
  int subqueryAliases_ = 0;
};

}  // namespace

Generated generate(const Program& program, const std::string& source, const Dialect& dialect) {
  return Generator(source, dialect).run(program);
}

}  // namespace norda::db::oracle
