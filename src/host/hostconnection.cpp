#include "host/hostconnection.h"

#include <sqlite3.h>

#include "host/hostroutines.h"
#include "platform/db/dberror.h"
#include "platform/db/schemas.h"
#include "platform/settings/settingvalue.h"

namespace norda::host {

namespace {

// Write-ahead logging without a sync per commit: every statement outside a
// transaction commits on its own (the module never commits), and the host's routines
// write their work tables row by row, which a sync per row would make slow.
void useWriteAheadLog(sqlite3* handle) {
  for (const QString& schema : db::schemaNames()) {
    const QByteArray sql =
        QStringLiteral("PRAGMA %1.journal_mode = WAL; PRAGMA %1.synchronous = NORMAL").arg(schema).toUtf8();
    const int rc = sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw db::DatabaseError(db::connectionError(handle, rc), QString::fromUtf8(sql));
  }
}

}  // namespace

HostConnection::HostConnection(const QString& directory, const HostSettings& settings)
    : handle_(db::openHostDatabase(directory, false, settings::busyTimeoutMilliseconds(settings.busyTimeoutSeconds))) {
  try {
    useWriteAheadLog(handle_);
    session_ = registerHostRoutines(handle_, settings);
  } catch (...) {
    sqlite3_close(handle_);
    throw;
  }
}

HostConnection::~HostConnection() { sqlite3_close(handle_); }

}  // namespace norda::host
