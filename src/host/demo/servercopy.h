// Copies the rows of every table of an embedded host database into the same tables on
// a PostgreSQL server, through the server's COPY: texts and numbers as they are, a
// DATE column's day counts as date-times, pictures as bytes.
#pragma once

struct sqlite3;

namespace norda::db::pg {
class Session;
}

namespace norda::host {

// source has the schemas attached; the server's tables exist and are empty. Throws
// DatabaseError.
void copyRowsToServer(sqlite3* source, db::pg::Session& server);

}  // namespace norda::host
