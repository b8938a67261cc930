// Writes the engine's text of a syntax tree (after the rewrite passes). The spelling
// of each neutral node comes from the engine's table (dialect.h); the statements of a
// block are separated by ';'. Bind names are collected in order of first use.
#pragma once

#include <string>
#include <vector>

#include "platform/db/oracle/ast.h"
#include "platform/db/oracle/dialect.h"
#include "platform/db/oracle/translation.h"

namespace norda::db::oracle {

struct Generated {
  std::string sql;                 // every statement, separated by ";\n"
  std::vector<std::string> binds;  // as first written; later spellings in other case are the same bind
  std::vector<StatementText> statements;
};

// source: the statement text, for error messages about what no pass could place.
Generated generate(const Program& program, const std::string& source, const Dialect& dialect);

}  // namespace norda::db::oracle
