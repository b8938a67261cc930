// The host's routines as functions of a PostgreSQL server, under the names the
// dialect translator calls on a server (routinename.h: "norda_ven.codigo_natureza",
// "norda_ven.pkg_romaneio__concatena_agente"). They give the results of the routines
// the host registers on SQLite (routines/*.cpp). A procedure is a function that
// returns nothing, since the translator calls it in a SELECT. The session's company
// of PKG_NORDA is the setting norda.empresa (1 until set); USER is the runtime's
// norda_rt.login(). Arguments are named "a_..." so that no column or table of a
// statement inside takes their place.
#pragma once

namespace norda::host {

// CREATE OR REPLACE statements, one per routine, for a database that has the host's
// schemas.
extern const char* const kServerRoutinesSql;

}  // namespace norda::host
