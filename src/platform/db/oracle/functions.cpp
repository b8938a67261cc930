// The table of Oracle built-ins: name, argument counts, the function each engine
// calls; and the table of pseudo-columns (SYSDATE, USER, ROWNUM).
#include "platform/db/oracle/functions.h"

#include <array>

#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

namespace {

constexpr int kAny = -1;

// SQLite: the runtime registers every ora_* function (oracle::registerRuntime).
// PostgreSQL: norda_rt.* are the functions of postgresql/runtime.sql; the others are
// PostgreSQL's own, which already give Oracle's results for what the statements pass.
constexpr std::array kFunctions{
    FunctionInfo{"TO_CHAR", FunctionForm::Scalar, 1, 2, {"ora_to_char", "norda_rt.to_char"}},
    FunctionInfo{"TO_DATE", FunctionForm::Scalar, 1, 2, {"ora_to_date", "norda_rt.to_date"}},
    FunctionInfo{"TO_NUMBER", FunctionForm::Scalar, 1, 2, {"ora_to_number", "norda_rt.to_number"}},
    FunctionInfo{"TRUNC", FunctionForm::Scalar, 1, 2, {"ora_trunc", "norda_rt.trunc"}},
    FunctionInfo{"ROUND", FunctionForm::Scalar, 1, 2, {"ora_round", "norda_rt.round"}},
    FunctionInfo{"SUBSTR", FunctionForm::Scalar, 2, 3, {"ora_substr", "norda_rt.substr"}},
    FunctionInfo{"INSTR", FunctionForm::Scalar, 2, 4, {"ora_instr", "norda_rt.instr"}},
    FunctionInfo{"CHR", FunctionForm::Scalar, 1, 1, {"ora_chr", "norda_rt.chr"}},
    FunctionInfo{"UPPER", FunctionForm::Scalar, 1, 1, {"ora_upper", "norda_rt.upper"}},
    FunctionInfo{"LOWER", FunctionForm::Scalar, 1, 1, {"ora_lower", "norda_rt.lower"}},
    FunctionInfo{"LPAD", FunctionForm::Scalar, 2, 3, {"ora_lpad", "norda_rt.lpad"}},
    FunctionInfo{"RPAD", FunctionForm::Scalar, 2, 3, {"ora_rpad", "norda_rt.rpad"}},
    FunctionInfo{"TRIM", FunctionForm::Scalar, 1, 1, {"ora_trim", "norda_rt.trim"}},
    FunctionInfo{"LTRIM", FunctionForm::Scalar, 1, 2, {"ora_ltrim", "norda_rt.ltrim"}},
    FunctionInfo{"RTRIM", FunctionForm::Scalar, 1, 2, {"ora_rtrim", "norda_rt.rtrim"}},
    FunctionInfo{"REPLACE", FunctionForm::Scalar, 2, 3, {"ora_replace", "norda_rt.replace"}},
    FunctionInfo{"LENGTH", FunctionForm::Scalar, 1, 1, {"ora_length", "length"}},
    FunctionInfo{"MOD", FunctionForm::Scalar, 2, 2, {"ora_mod", "norda_rt.mod"}},
    FunctionInfo{"ABS", FunctionForm::Scalar, 1, 1, {"ora_abs", "abs"}},
    FunctionInfo{"GREATEST", FunctionForm::Scalar, 1, kAny, {"ora_greatest", "norda_rt.greatest"}},
    FunctionInfo{"LEAST", FunctionForm::Scalar, 1, kAny, {"ora_least", "norda_rt.least"}},
    FunctionInfo{"ADD_MONTHS", FunctionForm::Scalar, 2, 2, {"ora_add_months", "norda_rt.add_months"}},
    FunctionInfo{"LAST_DAY", FunctionForm::Scalar, 1, 1, {"ora_last_day", "norda_rt.last_day"}},
    FunctionInfo{"NVL", FunctionForm::Scalar, 2, 2, {"coalesce", "coalesce"}},
    FunctionInfo{"DECODE", FunctionForm::Decode, 3, kAny, {"", ""}},
    FunctionInfo{"COUNT", FunctionForm::Aggregate, 1, 1, {"count", "count"}},
    FunctionInfo{"SUM", FunctionForm::Aggregate, 1, 1, {"sum", "sum"}},
    FunctionInfo{"MIN", FunctionForm::Aggregate, 1, 1, {"min", "min"}},
    FunctionInfo{"MAX", FunctionForm::Aggregate, 1, 1, {"max", "max"}},
    FunctionInfo{"AVG", FunctionForm::Aggregate, 1, 1, {"avg", "avg"}},
};

struct PseudoColumn {
  std::string_view word;
  ExprKind kind;
};

constexpr std::array kPseudoColumns{
    PseudoColumn{"SYSDATE", ExprKind::CurrentDate},
    PseudoColumn{"USER", ExprKind::CurrentUser},
    PseudoColumn{"ROWNUM", ExprKind::RowNum},
};

}  // namespace

const FunctionInfo* findFunction(std::string_view oracleName) {
  for (const FunctionInfo& f : kFunctions)
    if (sameWord(f.oracleName, oracleName)) return &f;
  return nullptr;
}

bool findPseudoColumn(std::string_view word, ExprKind& kind) {
  for (const PseudoColumn& p : kPseudoColumns) {
    if (!sameWord(p.word, word)) continue;
    kind = p.kind;
    return true;
  }
  return false;
}

}  // namespace norda::db::oracle
