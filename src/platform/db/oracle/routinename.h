// The one naming rule for host routines: an Oracle routine written SCHEMA.ROUTINE or
// SCHEMA.PACKAGE.ROUTINE is the SQLite function whose name is its parts in lower case
// joined by "__" ("NORDA.PKG_NORDA.GET_EMPRESA" -> "norda__pkg_norda__get_empresa").
// The translator calls routines by this name; the host registers them under it.
// Oracle's SYSDATE and USER are the functions "ora_sysdate" and "ora_user".
// On a PostgreSQL server the routine is a function of the schema: the first part is
// the schema, the rest joined the same way ("norda.pkg_norda__get_empresa").
#pragma once

#include <string>
#include <vector>

namespace norda::db::oracle {

std::string routineFunctionName(const std::vector<std::string>& parts);
// parts: at least two.
std::string serverRoutineName(const std::vector<std::string>& parts);

}  // namespace norda::db::oracle
