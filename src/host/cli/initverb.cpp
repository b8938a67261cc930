// norda-host init --db DIR [--size N] [--today dd/mm/yyyy] [--force]
#include <QElapsedTimer>
#include <cstdio>

#include "host/cli/arguments.h"
#include "host/cli/verbs.h"
#include "host/createdatabase.h"
#include "platform/db/datetime.h"
#include "platform/report/displayformat.h"

namespace norda::host::cli {

const VerbHelp kInitHelp{"norda-host init --db DIR [--size N] [--today dd/mm/yyyy] [--force]",
                         "Creates a host database in DIR with demo data: a meat distributor with its companies,\n"
                         "customers, stock, loads, orders and invoices. --size (1 to 1000, default 10) scales\n"
                         "the data and --today (default today) is the last day of it; the same size and day\n"
                         "give the same bytes. An existing database is replaced only with --force.\n"};

int initVerb(const QStringList& arguments) {
  const Arguments args(arguments, {QStringLiteral("--db"), QStringLiteral("--size"), QStringLiteral("--today")},
                       {QStringLiteral("--force")});
  CreateOptions options;
  options.directory = args.required(QStringLiteral("--db"));
  options.force = args.flag(QStringLiteral("--force"));
  options.demo.size = args.wholeNumber(QStringLiteral("--size"), 10, 1, 1000);
  options.demo.today = db::today();
  const QString today = args.value(QStringLiteral("--today"));
  if (!today.isEmpty() && (!db::parseDateTime(today, options.demo.today) || today.size() != 10))
    throw UsageError(QStringLiteral("--today deve ser uma data dd/mm/aaaa, não %1").arg(today));
  QElapsedTimer timer;
  timer.start();
  createHostDatabase(options);
  std::printf("Banco do host criado em %s (tamanho %d, hoje %s) em %s s\n", qPrintable(options.directory),
              options.demo.size, qPrintable(db::formatDateTime(QStringLiteral("dd/mm/yyyy"), options.demo.today)),
              qPrintable(report::formatNumber(QStringLiteral("0.0"), static_cast<double>(timer.elapsed()) / 1000.0)));
  return 0;
}

}  // namespace norda::host::cli
