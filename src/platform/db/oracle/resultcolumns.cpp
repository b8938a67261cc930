#include "platform/db/oracle/resultcolumns.h"

#include <algorithm>

#include "platform/db/oracle/ast.h"
#include "platform/db/oracle/tokenizer.h"
#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

namespace {

std::string nameOf(const Name& name) { return name.quoted ? name.text : wordKey(name.text); }

// Oracle's name of an expression without alias: its text with the blanks and comments
// left out, in capitals but for quoted names.
std::string textName(const std::string& text) {
  std::string name;
  for (const Token& token : tokenize(text)) {
    switch (token.kind) {
      case TokenKind::QuotedName:
        name += '"' + token.text + '"';
        break;
      case TokenKind::String: {
        std::string quoted = "'";
        for (const char c : token.text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        name += wordKey(quoted + "'");
        break;
      }
      case TokenKind::Bind:
        name += ':' + wordKey(token.text);
        break;
      case TokenKind::End:
        break;
      default:
        name += wordKey(token.text);
        break;
    }
  }
  return name;
}

bool isDate(const Expr& e);

// A number literal, or arithmetic of number literals.
bool isNumber(const Expr& e) {
  if (e.kind == ExprKind::Number) return true;
  if (e.kind != ExprKind::Arithmetic && e.kind != ExprKind::Divide && e.kind != ExprKind::Negate) return false;
  return std::all_of(e.args.begin(), e.args.end(), [](const ExprPtr& arg) { return isNumber(*arg); });
}

bool anyDate(const std::vector<const Expr*>& values) {
  return std::any_of(values.begin(), values.end(), [](const Expr* v) { return v && isDate(*v); });
}

bool isDate(const Expr& e) {
  switch (e.kind) {
    case ExprKind::CurrentDate:
      return true;
    case ExprKind::Arithmetic:  // a date plus days; a date minus days, but not minus a date
      if (e.text == "+") return isDate(*e.args[0]) != isDate(*e.args[1]);
      return e.text == "-" && isDate(*e.args[0]) && isNumber(*e.args[1]);
    case ExprKind::Function: {
      if (e.text == "TO_DATE" || e.text == "ADD_MONTHS" || e.text == "LAST_DAY") return true;
      std::vector<const Expr*> args;
      for (const ExprPtr& arg : e.args) args.push_back(arg.get());
      if (e.text == "NVL" || e.text == "GREATEST" || e.text == "LEAST") return anyDate(args);
      const bool ofFirst = e.text == "TRUNC" || e.text == "ROUND" || e.text == "MIN" || e.text == "MAX";
      return ofFirst && !args.empty() && isDate(*args.front());
    }
    case ExprKind::Case: {  // WHEN/THEN pairs: a date when a result is one
      std::vector<const Expr*> results{e.otherwise.get()};
      for (size_t i = 1; i < e.args.size(); i += 2) results.push_back(e.args[i].get());
      return anyDate(results);
    }
    default:
      return false;
  }
}

ResultColumn columnOf(const SelectItem& item, const std::string& source) {
  const Expr& e = *item.expr;
  if (e.kind == ExprKind::Star) return {true, {}, false, {}};
  ResultColumn column;
  if (!item.alias.empty())
    column.name = nameOf(item.alias);
  else if (e.kind == ExprKind::Column)
    column.name = nameOf(e.names.back());
  else
    column.name = textName(source.substr(item.textBegin, item.textEnd - item.textBegin));
  column.date = isDate(e);
  if (e.kind == ExprKind::Bind) column.bind = e.text;
  return column;
}

}  // namespace

std::vector<ResultColumn> resultColumns(const Program& program, const std::string& source) {
  if (program.statements.size() != 1) return {};
  const auto* select = std::get_if<SelectPtr>(&program.statements.front());
  if (!select) return {};
  std::vector<ResultColumn> columns;
  for (const SelectItem& item : (*select)->cores.front().items) columns.push_back(columnOf(item, source));
  return columns;
}

}  // namespace norda::db::oracle
