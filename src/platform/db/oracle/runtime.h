// Oracle's built-in functions as SQLite functions, so that translated statements keep
// Oracle's results: TO_CHAR, TO_DATE, TRUNC, ROUND, SUBSTR, CHR, UPPER, LOWER, the
// null-safe concatenation, the checked division and a case-sensitive LIKE.
#pragma once

struct sqlite3;

namespace norda::db::oracle {

// Registers the functions on a connection; safe to call again on the same one.
void registerRuntime(sqlite3* handle);

}  // namespace norda::db::oracle
