// Writes the SQLite text of a syntax tree (after the rewrite passes). The spelling of
// each neutral node comes from a table in generator.cpp; statements of a block are
// separated by ';'. Bind names are collected in order of first use.
#pragma once

#include <string>
#include <vector>

#include "platform/db/oracle/ast.h"

namespace norda::db::oracle {

struct Generated {
  std::string sql;
  std::vector<std::string> binds;  // as first written; later spellings in other case are the same bind
};

// source: the statement text, for error messages about what no pass could place.
Generated generate(const Program& program, const std::string& source);

}  // namespace norda::db::oracle
