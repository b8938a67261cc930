// Turns an Oracle statement text into the text that runs it on an engine (target.h).
// Each distinct text is translated once per process and engine; later calls return
// the cached result. The SQLite text calls Oracle built-ins as ora_* functions
// (functions.cpp), SYSDATE and USER as ora_sysdate() and ora_user(), host routines by
// routineFunctionName(), and binds by :name. The PostgreSQL text calls the norda_rt
// functions of postgresql/runtime.sql, host routines by serverRoutineName(), and binds
// as $1, $2 ... numbered in each statement. The columns of a query are named as
// Oracle names them (resultcolumns.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/oracle/resultcolumns.h"
#include "platform/db/oracle/target.h"

namespace norda::db::oracle {

// One statement of the text and the binds it uses.
struct StatementText {
  std::string sql;
  std::vector<std::string> binds;  // PostgreSQL: the names of $1, $2, ...; SQLite: the :names it uses
};

struct Translation {
  std::string sql;                        // one or more statements separated by ";\n"
  std::vector<std::string> binds;         // bind variable names in order of first use, as written
  std::vector<StatementText> statements;  // each statement of a block, with the binds it uses
  std::vector<ResultColumn> columns;      // of a query: its select list as Oracle names it
};

// Throws TranslationError (translationerror.h) for a construct it does not know;
// failures are not cached.
std::shared_ptr<const Translation> translate(const std::string& oracleText, Target target = Target::SQLite);

}  // namespace norda::db::oracle
