// Oracle's runtime functions on a server (schema norda_rt, which the PostgreSQL text of
// the translator calls). A connection installs them when the database lacks them or
// holds those of another version of the script: the script's hash is kept as the
// schema's comment, and an advisory lock makes workstations that connect at once
// install it one after the other instead of racing on the same functions.
#pragma once

namespace norda::db::pg {

class Session;

// Throws DatabaseError naming the server when the script does not run (for instance
// a login without the right to create the schema in a database that lacks it).
void installRuntime(Session& session);

}  // namespace norda::db::pg
