// norda-host init --db DIR | --server URL [--size N] [--today dd/mm/yyyy] [--force]
#include <QElapsedTimer>
#include <cstdio>

#include "host/cli/arguments.h"
#include "host/cli/databaseoption.h"
#include "host/cli/verbs.h"
#include "host/createdatabase.h"
#include "host/serverdatabase.h"
#include "platform/db/datetime.h"
#include "platform/db/serveraddress.h"
#include "platform/report/displayformat.h"

namespace norda::host::cli {

const VerbHelp kInitHelp{"norda-host init --db DIR | --server URL [--size N] [--today dd/mm/yyyy] [--force]",
                         "Creates a host database with demo data: a meat distributor with its companies,\n"
                         "customers, stock, loads, orders and invoices. --size (1 to 1000, default 10) scales\n"
                         "the data and --today (default today) is the last day of it; the same size and day\n"
                         "give the same bytes. An existing database is replaced only with --force.\n"
                         "--db DIR creates it in the directory DIR (the embedded database); --server URL in\n"
                         "the PostgreSQL database URL names (a libpq URI or connection string), as one schema\n"
                         "per Oracle schema (NORDA, NORDA_VEN, ...), with the host's routines as the server's\n"
                         "functions, in one transaction. The password is not given on the command line: libpq\n"
                         "reads it from ~/.pgpass or the file PGPASSFILE names.\n"};

int initVerb(const QStringList& arguments) {
  const Arguments args(arguments,
                       databaseOptions() + QSet<QString>{QStringLiteral("--size"), QStringLiteral("--today")},
                       {QStringLiteral("--force")});
  const HostLocation location = databaseLocation(args);
  DemoOptions demo;
  demo.size = args.wholeNumber(QStringLiteral("--size"), 10, 1, 1000);
  demo.today = db::today();
  const QString today = args.value(QStringLiteral("--today"));
  if (!today.isEmpty() && (!db::parseDateTime(today, demo.today) || today.size() != 10))
    throw UsageError(QStringLiteral("--today deve ser uma data dd/mm/aaaa, não %1").arg(today));
  const bool force = args.flag(QStringLiteral("--force"));
  QElapsedTimer timer;
  timer.start();
  QString where;
  if (location.server.isEmpty()) {
    createHostDatabase({location.directory, demo, force});
    where = location.directory;
  } else {
    createServerDatabase({location.server, demo, force});
    where = QStringLiteral("o servidor PostgreSQL %1").arg(db::ServerAddress(location.server, {}, {}).name());
  }
  std::printf("Banco do host criado em %s (tamanho %d, hoje %s) em %s s\n", qPrintable(where), demo.size,
              qPrintable(db::formatDateTime(QStringLiteral("dd/mm/yyyy"), demo.today)),
              qPrintable(report::formatNumber(QStringLiteral("0.0"), static_cast<double>(timer.elapsed()) / 1000.0)));
  return 0;
}

}  // namespace norda::host::cli
