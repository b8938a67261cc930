// The session's own tables on a PostgreSQL server (schemas.h tells which and why): each
// a temporary table made like the shared one, with its columns, defaults, constraints
// and indexes. PostgreSQL searches the session's temporary schema before any other, so
// the statements' bare names find them.
#pragma once

namespace norda::db::pg {

class Session;

// Creates them in one round trip; a database without the host's schemas (one being
// created, or any other) gets none. Throws DatabaseError.
void createSessionTables(Session& session);

}  // namespace norda::db::pg
