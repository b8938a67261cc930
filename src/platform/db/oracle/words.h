// Oracle words: case-insensitive comparison, the reserved words that end an
// expression or a list (and so can never be an alias), and the schema test that
// tells a host routine "SCHEMA.ROUTINE" from a column "TABLE.COLUMN".
#pragma once

#include <string_view>

namespace norda::db::oracle {

bool sameWord(std::string_view a, std::string_view b);
bool isReservedWord(std::string_view word);
bool isSchemaName(std::string_view word);

}  // namespace norda::db::oracle
