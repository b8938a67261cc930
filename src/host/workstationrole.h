// The workstations' role on a PostgreSQL server: a group role without login that may
// read every table of the host database, call the host's routines, make the session's
// own temporary tables (the hand-over rows, the key lists, the stock work tables, the
// accounting check's inconsistencies), and write no shared row. A DBA grants it to the workstations'
// login roles (GRANT norda_expedicao TO ana); no password belongs to it. Roles belong
// to the whole server, so one role serves every host database there, each granting it
// its own rights.
#pragma once

#include <QString>

namespace norda::db::pg {
class Session;
}

namespace norda::host {

inline constexpr const char* kWorkstationRole = "norda_expedicao";

// Inside the caller's transaction, after the host database is made: creates the role
// when the server has none of that name (which takes the CREATEROLE right; a role the
// DBA made beforehand is used as it is) and grants it the database's rights. Any name
// is taken as it is written, quoted. Throws DatabaseError.
void grantWorkstationRole(db::pg::Session& server, const QString& role);

}  // namespace norda::host
