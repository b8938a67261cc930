// The columns a query returns, as Oracle names and types them: the alias (in capitals
// unless quoted), or the item's text in capitals without blanks; and the rule that
// tells whether the value is a date (datetype.h).
#pragma once

#include <string>
#include <vector>

#include "platform/db/oracle/datetype.h"

namespace norda::db::oracle {

struct Program;

struct ResultColumn {
  bool star = false;  // "*" or "T.*": the table's columns, named by the database
  std::string name;
  DateRule date;     // SYSDATE, TO_DATE, MIN of a date column, a date plus days, ...
  std::string bind;  // the item is this bind variable alone: a date when its value is one
};

// The select list of a program that is one query; empty for any other program.
std::vector<ResultColumn> resultColumns(const Program& program, const std::string& source);

// The item of `columns` each of a result's fields comes from; nullptr for the fields
// of a "*" (named and typed by the database alone) and for every field when the
// select list does not match the result.
std::vector<const ResultColumn*> columnsOfFields(const std::vector<ResultColumn>& columns, size_t fieldCount);

}  // namespace norda::db::oracle
