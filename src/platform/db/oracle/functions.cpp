// The table of Oracle built-ins: name, SQLite spelling, argument counts; and the
// table of pseudo-columns (SYSDATE, USER).
#include "platform/db/oracle/functions.h"

#include <array>

#include "platform/db/oracle/words.h"

namespace norda::db::oracle {

namespace {

constexpr int kAny = -1;

// The runtime registers every ora_* function (oracle::registerRuntime).
constexpr std::array kFunctions{
    FunctionInfo{"TO_CHAR", "ora_to_char", FunctionForm::Scalar, 1, 2},
    FunctionInfo{"TO_DATE", "ora_to_date", FunctionForm::Scalar, 1, 2},
    FunctionInfo{"TO_NUMBER", "ora_to_number", FunctionForm::Scalar, 1, 2},
    FunctionInfo{"TRUNC", "ora_trunc", FunctionForm::Scalar, 1, 2},
    FunctionInfo{"ROUND", "ora_round", FunctionForm::Scalar, 1, 2},
    FunctionInfo{"SUBSTR", "ora_substr", FunctionForm::Scalar, 2, 3},
    FunctionInfo{"INSTR", "ora_instr", FunctionForm::Scalar, 2, 4},
    FunctionInfo{"CHR", "ora_chr", FunctionForm::Scalar, 1, 1},
    FunctionInfo{"UPPER", "ora_upper", FunctionForm::Scalar, 1, 1},
    FunctionInfo{"LOWER", "ora_lower", FunctionForm::Scalar, 1, 1},
    FunctionInfo{"LPAD", "ora_lpad", FunctionForm::Scalar, 2, 3},
    FunctionInfo{"RPAD", "ora_rpad", FunctionForm::Scalar, 2, 3},
    FunctionInfo{"TRIM", "ora_trim", FunctionForm::Scalar, 1, 1},
    FunctionInfo{"LTRIM", "ora_ltrim", FunctionForm::Scalar, 1, 2},
    FunctionInfo{"RTRIM", "ora_rtrim", FunctionForm::Scalar, 1, 2},
    FunctionInfo{"REPLACE", "ora_replace", FunctionForm::Scalar, 2, 3},
    FunctionInfo{"LENGTH", "ora_length", FunctionForm::Scalar, 1, 1},
    FunctionInfo{"MOD", "ora_mod", FunctionForm::Scalar, 2, 2},
    FunctionInfo{"ABS", "ora_abs", FunctionForm::Scalar, 1, 1},
    FunctionInfo{"GREATEST", "ora_greatest", FunctionForm::Scalar, 1, kAny},
    FunctionInfo{"LEAST", "ora_least", FunctionForm::Scalar, 1, kAny},
    FunctionInfo{"ADD_MONTHS", "ora_add_months", FunctionForm::Scalar, 2, 2},
    FunctionInfo{"LAST_DAY", "ora_last_day", FunctionForm::Scalar, 1, 1},
    FunctionInfo{"NVL", "coalesce", FunctionForm::Scalar, 2, 2},
    FunctionInfo{"DECODE", "", FunctionForm::Decode, 3, kAny},
    FunctionInfo{"COUNT", "count", FunctionForm::Aggregate, 1, 1},
    FunctionInfo{"SUM", "sum", FunctionForm::Aggregate, 1, 1},
    FunctionInfo{"MIN", "min", FunctionForm::Aggregate, 1, 1},
    FunctionInfo{"MAX", "max", FunctionForm::Aggregate, 1, 1},
    FunctionInfo{"AVG", "avg", FunctionForm::Aggregate, 1, 1},
};

struct PseudoColumn {
  std::string_view word;
  ExprKind kind;
};

constexpr std::array kPseudoColumns{
    PseudoColumn{"SYSDATE", ExprKind::CurrentDate},
    PseudoColumn{"USER", ExprKind::CurrentUser},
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
