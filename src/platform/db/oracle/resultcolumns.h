// The columns a query returns, as Oracle names and types them: the alias (in capitals
// unless quoted), or the item's text in capitals without blanks; and whether the
// translator can tell that the value is a date.
#pragma once

#include <string>
#include <vector>

namespace norda::db::oracle {

struct Program;

struct ResultColumn {
  bool star = false;  // "*" or "T.*": the table's columns, named by the database
  std::string name;
  bool date = false;  // SYSDATE, TO_DATE, ADD_MONTHS, a date plus days, ...
  std::string bind;   // the item is this bind variable alone: a date when its value is one
};

// The select list of a program that is one query; empty for any other program.
std::vector<ResultColumn> resultColumns(const Program& program, const std::string& source);

}  // namespace norda::db::oracle
