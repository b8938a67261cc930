// A PostgreSQL failure as a DatabaseError. Where Oracle has an obvious counterpart
// the message reads like Oracle's and the server's own message follows; a message
// that already reads like Oracle's (raised by the dialect's runtime functions) is kept
// as it is. A lost connection names the server (never its password).
#pragma once

#include <libpq-fe.h>

#include <QString>

#include "platform/db/dberror.h"
#include "platform/db/serveraddress.h"

namespace norda::db::pg {

// result may be nullptr (the connection gave none).
DatabaseError serverError(PGconn* connection, const PGresult* result, const ServerAddress& address,
                          const QString& statement);

}  // namespace norda::db::pg
