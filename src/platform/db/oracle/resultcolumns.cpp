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

ResultColumn columnOf(const SelectItem& item, const SelectCore& core, const std::string& source) {
  const Expr& e = *item.expr;
  if (e.kind == ExprKind::Star) return {true, {}, {}, {}};
  ResultColumn column;
  if (!item.alias.empty())
    column.name = nameOf(item.alias);
  else if (e.kind == ExprKind::Column)
    column.name = nameOf(e.names.back());
  else
    column.name = textName(source.substr(item.textBegin, item.textEnd - item.textBegin));
  column.date = dateRule(e, core);
  if (e.kind == ExprKind::Bind) column.bind = e.text;
  return column;
}

// The select list a star stands for when it is that of one subquery of the FROM clause
// ("V.*" of an inline view V, or "*" over the subquery alone); nullptr for a star over
// tables, which the database names and types.
const SelectCore* subqueryOfStar(const Expr& star, const SelectCore& core) {
  const TableRef* source = nullptr;
  if (star.names.empty()) {
    if (core.from.size() == 1) source = &core.from.front();
  } else {
    for (const TableRef& ref : core.from)
      if (!ref.alias.empty() && nameOf(ref.alias) == nameOf(star.names.back())) source = &ref;
  }
  return source && source->kind == SourceKind::Subquery ? &source->subquery->cores.front() : nullptr;
}

// The columns of one item: a star over a subquery gives that subquery's columns, with
// their names and dates.
void appendColumns(const SelectItem& item, const SelectCore& core, const std::string& source,
                   std::vector<ResultColumn>& columns) {
  const SelectCore* inner = item.expr->kind == ExprKind::Star ? subqueryOfStar(*item.expr, core) : nullptr;
  if (!inner) {
    columns.push_back(columnOf(item, core, source));
    return;
  }
  for (const SelectItem& innerItem : inner->items) appendColumns(innerItem, *inner, source, columns);
}

}  // namespace

std::vector<ResultColumn> resultColumns(const Program& program, const std::string& source) {
  if (program.statements.size() != 1) return {};
  const auto* select = std::get_if<SelectPtr>(&program.statements.front());
  if (!select) return {};
  std::vector<ResultColumn> columns;
  const SelectCore& core = (*select)->cores.front();
  for (const SelectItem& item : core.items) appendColumns(item, core, source, columns);
  return columns;
}

std::vector<const ResultColumn*> columnsOfFields(const std::vector<ResultColumn>& columns, size_t fieldCount) {
  std::vector<const ResultColumn*> fields(fieldCount, nullptr);
  const auto isStar = [](const ResultColumn& column) { return column.star; };
  const auto firstStar = std::find_if(columns.begin(), columns.end(), isStar);
  if (firstStar == columns.end() && columns.size() != fieldCount) return fields;  // no select list
  // The items before the first "*" are the first fields, those after the last "*" the last.
  const auto leading = static_cast<size_t>(firstStar - columns.begin());
  const auto trailing =
      firstStar == columns.end()
          ? 0
          : static_cast<size_t>(std::find_if(columns.rbegin(), columns.rend(), isStar) - columns.rbegin());
  for (size_t i = 0; i < std::min(leading, fieldCount); ++i) fields[i] = &columns[i];
  for (size_t j = 1; j <= std::min(trailing, fieldCount); ++j) fields[fieldCount - j] = &columns[columns.size() - j];
  return fields;
}

}  // namespace norda::db::oracle
