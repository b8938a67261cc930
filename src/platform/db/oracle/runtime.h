// Oracle's built-in functions as SQLite functions named ora_<name>, so that translated
// statements keep Oracle's results: conversions (TO_CHAR, TO_DATE, TO_NUMBER),
// arithmetic (TRUNC, ROUND, MOD, ABS, GREATEST, LEAST, checked division), text functions,
// date arithmetic, the null-safe || (ora_concat), LIKE with letter case, SYSDATE, USER.
#pragma once

struct sqlite3;

namespace norda::db::oracle {

// Registers the functions on a connection. Does nothing when the connection already
// answers "SELECT ora_user()", so a host's own ora_sysdate or ora_user registered after
// an earlier call survives a later one. Throws DatabaseError when SQLite refuses one.
void registerRuntime(sqlite3* handle);

}  // namespace norda::db::oracle
