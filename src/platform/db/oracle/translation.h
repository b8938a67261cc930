// Turns an Oracle statement text into the SQLite text that runs it. Each distinct
// text is translated once per process; later calls return the cached result.
// The output calls Oracle built-ins as ora_* functions (functions.cpp), SYSDATE and
// USER as ora_sysdate() and ora_user(), host routines by routineFunctionName(), and
// separates the statements of a BEGIN ... END; block with ';'. The columns of a query
// are named as Oracle names them (resultcolumns.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/oracle/resultcolumns.h"

namespace norda::db::oracle {

struct Translation {
  std::string sqlite;                 // one or more statements separated by ';'
  std::vector<std::string> binds;     // bind variable names in order of first use, as written
  std::vector<ResultColumn> columns;  // of a query: its select list as Oracle names it
};

// Throws TranslationError (translationerror.h) for a construct it does not know;
// failures are not cached.
std::shared_ptr<const Translation> translate(const std::string& oracleText);

}  // namespace norda::db::oracle
