#include "platform/db/pgerror.h"

#include <QRegularExpression>
#include <cstdlib>
#include <cstring>

namespace norda::db::pg {
namespace {

// SQLSTATE -> Oracle's error for the same fault.
struct OracleCounterpart {
  const char* sqlState;
  const char* oracle;
};
constexpr OracleCounterpart kCounterparts[] = {
    {"22012", "ORA-01476: divisor is equal to zero"},
    {"23505", "ORA-00001: unique constraint violated"},
    {"23502", "ORA-01400: cannot insert NULL"},
    {"23503", "ORA-02291: integrity constraint violated - parent key not found"},
    {"42P01", "ORA-00942: table or view does not exist"},
    {"42703", "ORA-00904: invalid identifier"},
    {"42501", "ORA-01031: insufficient privileges"},
    {"40P01", "ORA-00060: deadlock detected while waiting for resource"},
    {"55P03", "ORA-00054: resource busy"},
    {"57014", "ORA-01013: user requested cancel of current operation"},
};

constexpr const char* kLockNotAvailable = "55P03";

// What holds the lock that did not come free, in the embedded engine's words for a
// locked file. The server's context names the table of a row ("while updating tuple
// (0,3) in relation \"romaneio\""); a lock on a whole table comes with none.
QString heldLock(const PGresult* result) {
  static const QRegularExpression relation(QStringLiteral("tuple \\(\\d+,\\d+\\) [^\"]*\"([^\"]+)\""));
  const char* context = PQresultErrorField(result, PG_DIAG_CONTEXT);
  const QRegularExpressionMatch row = relation.match(QString::fromUtf8(context ? context : ""));
  return row.hasMatch() ? QStringLiteral("a row of %1 is held by another connection").arg(row.captured(1))
                        : QStringLiteral("a table or row the statement needs is held by another connection");
}

}  // namespace

DatabaseError serverError(PGconn* connection, const PGresult* result, const ServerAddress& address,
                          const QString& statement) {
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const QString message =
      address.hideSecret(QString::fromUtf8(primary ? primary : PQerrorMessage(connection)).trimmed());
  if (PQstatus(connection) == CONNECTION_BAD)
    return DatabaseError(QStringLiteral("ORA-03113: end-of-file on communication channel: the connection to the "
                                        "PostgreSQL server %1 was lost (%2)")
                             .arg(address.name(), message),
                         statement);
  if (message.startsWith(QLatin1String("ORA-"))) return DatabaseError(message, statement);
  const char* sqlState = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  for (const OracleCounterpart& counterpart : kCounterparts) {
    if (!sqlState || std::strcmp(sqlState, counterpart.sqlState) != 0) continue;
    QString oracle = QLatin1String(counterpart.oracle);
    if (std::strcmp(sqlState, kLockNotAvailable) == 0) oracle += QStringLiteral(": ") + heldLock(result);
    return DatabaseError(QStringLiteral("%1 (%2)").arg(oracle, message), statement);
  }
  return DatabaseError(message, statement);
}

std::size_t untypedParameter(const PGresult* result) {
  const char* sqlState = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  if (!sqlState || (std::strcmp(sqlState, "42P18") != 0 && std::strcmp(sqlState, "42P08") != 0)) return 0;
  // The number follows the message's '$' in every language the server speaks.
  const char* dollar = std::strchr(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY), '$');
  return dollar ? static_cast<std::size_t>(std::strtoul(dollar + 1, nullptr, 10)) : 0;
}

}  // namespace norda::db::pg
