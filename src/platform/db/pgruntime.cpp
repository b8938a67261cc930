#include "platform/db/pgruntime.h"

#include <QCryptographicHash>

#include "platform/db/oracle/postgresql/runtimescript.h"
#include "platform/db/pgsession.h"

namespace norda::db::pg {
namespace {

// Any number: it only has to be the same on every workstation.
constexpr const char* kInstallLock = "SELECT pg_advisory_xact_lock(4711003)";

bool installed(Session& session, const std::string& hash) {
  const Result result = session.command(
      "SELECT d.description FROM pg_namespace n JOIN pg_description d ON d.objoid = n.oid "
      "AND d.classoid = 'pg_namespace'::regclass WHERE n.nspname = 'norda_rt'",
      {});
  return PQntuples(result.get()) == 1 && hash == PQgetvalue(result.get(), 0, 0);
}

}  // namespace

void installRuntime(Session& session) {
  const QByteArray script = oracle::postgresRuntimeScript();
  const std::string hash = QCryptographicHash::hash(script, QCryptographicHash::Sha256).toHex().toStdString();
  if (installed(session, hash)) return;
  session.command("BEGIN", {});
  try {
    session.command(kInstallLock, {});
    if (!installed(session, hash)) {
      session.command(script.toStdString(), QStringLiteral("Oracle's runtime functions (norda_rt)"));
      session.command("COMMENT ON SCHEMA norda_rt IS '" + hash + "'", {});
    }
    session.command("COMMIT", {});
  } catch (...) {
    if (!session.lost()) PQclear(PQexec(session.handle(), "ROLLBACK"));
    throw;
  }
}

}  // namespace norda::db::pg
