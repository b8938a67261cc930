// Oracle words: case-insensitive comparison, the reserved words that end an
// expression or a list (and so can never be an alias), and the schema test that
// tells a host routine "SCHEMA.ROUTINE" from a column "TABLE.COLUMN".
#pragma once

#include <string>
#include <string_view>

namespace norda::db::oracle {

bool sameWord(std::string_view a, std::string_view b);
// The word in upper case: words that are the same have the same key.
std::string wordKey(std::string_view word);
bool isReservedWord(std::string_view word);
bool isSchemaName(std::string_view word);
// What a procedure call may start with: a host schema, or DBMS_SESSION, the one
// package of Oracle's own that the module calls.
bool isProcedureOwner(std::string_view word);

}  // namespace norda::db::oracle
