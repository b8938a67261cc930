// Oracle compares a number with a character value by converting the character value
// with TO_NUMBER, so NVL(LOCAL_EMBARQUE, 0) = :P holds for P bound as the text '1'.
// SQLite converts a text only when the other side is a column of numeric affinity;
// against an expression (a function result, arithmetic) the text never equals the
// number. The rule: in =, <>, <, >, <=, >=, BETWEEN and IN lists, a bind whose
// counterpart is a numeric expression (a number literal, arithmetic, a numeric
// function, NVL or a CASE with a numeric branch) is read through TO_NUMBER, which
// passes numbers and NULL through and fails on a text that is no number (ORA-01722).
// Columns are left alone: their affinity already converts.
#include "platform/db/oracle/bindconversion.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/db/oracle/astwalk.h"
#include "platform/db/oracle/functions.h"

namespace norda::db::oracle {

namespace {

// Functions whose result is always a number. TRUNC and ROUND are not among them: they
// also take and give dates, which a bind may hold as text.
constexpr std::array<std::string_view, 8> kNumericFunctions{"TO_NUMBER", "MOD",   "ABS", "LENGTH",
                                                            "INSTR",     "COUNT", "SUM", "AVG"};

bool isNumeric(const Expr& e) {
  switch (e.kind) {
    case ExprKind::Number:
    case ExprKind::Negate:
    case ExprKind::Arithmetic:
    case ExprKind::Divide:
      return true;
    case ExprKind::Function:
      if (e.text == "NVL")
        return std::any_of(e.args.begin(), e.args.end(), [](const ExprPtr& a) { return isNumeric(*a); });
      return std::find(kNumericFunctions.begin(), kNumericFunctions.end(), e.text) != kNumericFunctions.end();
    case ExprKind::Case: {
      if (e.otherwise && isNumeric(*e.otherwise)) return true;
      for (size_t i = 1; i < e.args.size(); i += 2)
        if (isNumeric(*e.args[i])) return true;
      return false;
    }
    default:
      return false;
  }
}

void convert(ExprPtr& bind) {
  if (bind->kind != ExprKind::Bind) return;
  auto call = std::make_unique<Expr>();
  call->kind = ExprKind::Function;
  call->offset = bind->offset;
  call->height = bind->height + 1;
  call->function = findFunction("TO_NUMBER");
  call->text = call->function->oracleName;
  call->args.push_back(std::move(bind));
  bind = std::move(call);
}

// Compare, Between and InList hold the tested value first and its counterparts after.
void convertOperands(Expr& e) {
  if (e.kind != ExprKind::Compare && e.kind != ExprKind::Between && e.kind != ExprKind::InList) return;
  const bool anyNumeric = std::any_of(e.args.begin(), e.args.end(), [](const ExprPtr& a) { return isNumeric(*a); });
  if (!anyNumeric) return;
  for (ExprPtr& a : e.args) convert(a);
}

}  // namespace

void convertBindsComparedWithNumbers(Program& program) { forEachExpr(program, convertOperands); }

}  // namespace norda::db::oracle
