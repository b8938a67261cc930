// A PostgreSQL failure as a DatabaseError. Where Oracle has an obvious counterpart
// the message reads like Oracle's and the server's own message follows; a message
// that already reads like Oracle's (raised by the dialect's runtime functions) is kept
// as it is. A lost connection names the server (never its password); a lock that did
// not come free in time says that another connection holds it, and the row's table
// when the server names it.
#pragma once

#include <libpq-fe.h>

#include <QString>
#include <cstddef>

#include "platform/db/dberror.h"
#include "platform/db/serveraddress.h"

namespace norda::db::pg {

// result may be nullptr (the connection gave none).
DatabaseError serverError(PGconn* connection, const PGresult* result, const ServerAddress& address,
                          const QString& statement);

// The number of the parameter the server could find no type for ("could not determine
// data type of parameter $N": SQLSTATE 42P18, or 42P08 when a statement is prepared);
// 0 for any other failure.
std::size_t untypedParameter(const PGresult* result);

}  // namespace norda::db::pg
