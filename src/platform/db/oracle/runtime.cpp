// The registration table: every ora_* function with the argument counts it accepts.
// Functions whose result depends only on their arguments are marked deterministic so
// that SQLite may use them in indexes and fold repeated calls. ora_user comes last: the
// probe finds it only once every function before it is in place.
#include "platform/db/oracle/runtime.h"

#include <sqlite3.h>

#include <QString>

#include "platform/db/dberror.h"
#include "platform/db/oracle/runtime/conversionfunctions.h"
#include "platform/db/oracle/runtime/datefunctions.h"
#include "platform/db/oracle/runtime/likepattern.h"
#include "platform/db/oracle/runtime/numberfunctions.h"
#include "platform/db/oracle/runtime/sessionfunctions.h"
#include "platform/db/oracle/runtime/textfunctions.h"

namespace norda::db::oracle {
namespace {

using runtime::FunctionEntry;

constexpr int kAnyCount = -1;

const FunctionEntry kFunctions[] = {
    {"ora_to_char", 1, true, runtime::oraToChar},
    {"ora_to_char", 2, true, runtime::oraToChar},
    {"ora_to_date", 2, true, runtime::oraToDate},
    {"ora_to_number", 1, true, runtime::oraToNumber},
    {"ora_trunc", 1, true, runtime::oraTrunc},
    {"ora_trunc", 2, true, runtime::oraTrunc},
    {"ora_round", 1, true, runtime::oraRound},
    {"ora_round", 2, true, runtime::oraRound},
    {"ora_mod", 2, true, runtime::oraMod},
    {"ora_abs", 1, true, runtime::oraAbs},
    {"ora_div", 2, true, runtime::oraDiv},
    {"ora_greatest", kAnyCount, true, runtime::oraGreatest},
    {"ora_least", kAnyCount, true, runtime::oraLeast},
    {"ora_substr", 2, true, runtime::oraSubstr},
    {"ora_substr", 3, true, runtime::oraSubstr},
    {"ora_instr", 2, true, runtime::oraInstr},
    {"ora_instr", 3, true, runtime::oraInstr},
    {"ora_instr", 4, true, runtime::oraInstr},
    {"ora_chr", 1, true, runtime::oraChr},
    {"ora_upper", 1, true, runtime::oraUpper},
    {"ora_lower", 1, true, runtime::oraLower},
    {"ora_lpad", 2, true, runtime::oraLpad},
    {"ora_lpad", 3, true, runtime::oraLpad},
    {"ora_rpad", 2, true, runtime::oraRpad},
    {"ora_rpad", 3, true, runtime::oraRpad},
    {"ora_trim", 1, true, runtime::oraTrim},
    {"ora_ltrim", 1, true, runtime::oraLtrim},
    {"ora_ltrim", 2, true, runtime::oraLtrim},
    {"ora_rtrim", 1, true, runtime::oraRtrim},
    {"ora_rtrim", 2, true, runtime::oraRtrim},
    {"ora_replace", 2, true, runtime::oraReplace},
    {"ora_replace", 3, true, runtime::oraReplace},
    {"ora_length", 1, true, runtime::oraLength},
    {"ora_concat", kAnyCount, true, runtime::oraConcat},
    {"ora_like", 2, true, runtime::oraLike},
    {"ora_like", 3, true, runtime::oraLike},
    {"ora_add_months", 2, true, runtime::oraAddMonths},
    {"ora_last_day", 1, true, runtime::oraLastDay},
    {"ora_sysdate", 0, false, runtime::oraSysdate},
    {"ora_user", 0, false, runtime::oraUser},
};

bool hasRuntime(sqlite3* handle) {
  sqlite3_stmt* probe = nullptr;
  const bool found = sqlite3_prepare_v2(handle, "SELECT ora_user()", -1, &probe, nullptr) == SQLITE_OK;
  sqlite3_finalize(probe);
  return found;
}

}  // namespace

void registerRuntime(sqlite3* handle) {
  if (hasRuntime(handle)) return;
  for (const FunctionEntry& function : kFunctions) {
    const int flags = SQLITE_UTF8 | (function.deterministic ? SQLITE_DETERMINISTIC : 0);
    const int rc = sqlite3_create_function_v2(handle, function.name, function.argumentCount, flags,
                                              const_cast<FunctionEntry*>(&function), runtime::callFunction, nullptr,
                                              nullptr, nullptr);
    if (rc != SQLITE_OK)
      throw DatabaseError(QStringLiteral("cannot register the Oracle function %1: %2")
                              .arg(QString::fromUtf8(function.name), QString::fromUtf8(sqlite3_errstr(rc))));
  }
}

}  // namespace norda::db::oracle
