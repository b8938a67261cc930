#include "host/cli/databaseoption.h"

#include "host/cli/arguments.h"
#include "platform/db/serveraddress.h"

namespace norda::host::cli {

QSet<QString> databaseOptions() { return {QStringLiteral("--db"), QStringLiteral("--server")}; }

HostLocation databaseLocation(const Arguments& args, const QString& defaultDirectory) {
  HostLocation location{args.value(QStringLiteral("--db")), args.value(QStringLiteral("--server"))};
  if (!location.directory.isEmpty() && !location.server.isEmpty())
    throw UsageError(QStringLiteral("informe --db ou --server, um só"));
  if (location.server.isEmpty()) {
    if (location.directory.isEmpty()) location.directory = defaultDirectory;
    if (location.directory.isEmpty()) throw UsageError(QStringLiteral("informe --db ou --server, um só"));
    return location;
  }
  if (!db::isServerAddress(location.server))
    throw UsageError(QStringLiteral("--server deve ser um URI ou texto de conexão do PostgreSQL"));
  // A password written into the address would be seen by every user of the machine
  // (the process list) and kept in the shell's history.
  if (db::ServerAddress(location.server, {}, {}).hasPassword())
    throw UsageError(
        QStringLiteral("--server não pode trazer a senha: ponha-a em ~/.pgpass ou no arquivo que PGPASSFILE indica"));
  return location;
}

}  // namespace norda::host::cli
