#include "host/cli/loadspdf.h"

#include <QFile>

#include "host/app/modulebinding.h"
#include "host/app/moduleloader.h"
#include "host/cli/arguments.h"
#include "host/cli/batchprogress.h"
#include "host/cli/loadrequest.h"
#include "host/cli/printoutput.h"
#include "host/cli/runtransaction.h"
#include "host/hostconnection.h"
#include "norda/expedicao.h"

namespace norda::host::cli {

int writeLoadsPdf(const Arguments& args, const char* exportName) {
  const QString directory = args.required(QStringLiteral("--db"));
  const std::vector<double> loads = parseNumbers(QStringLiteral("--loads"), args.required(QStringLiteral("--loads")));
  const QString pdf = args.required(QStringLiteral("--pdf"));

  HostConnection connection(directory);
  RunTransaction run(connection.handle());
  BatchProgress progress(BatchProgress::Counting::Pages);
  NordaImpressaoRomaneio job = loadPrintRequest(args, connection.handle(), loads);
  job.progresso = BatchProgress::reportTo;
  job.contextoProgresso = &progress;
  ModuleLoader module(args.value(QStringLiteral("--module"), ModuleLoader::defaultLibraryPath()));
  const auto print = reinterpret_cast<ExImprimeRomaneioArquivoFunction>(module.symbol(exportName));
  if (!print) throw UsageError(QStringLiteral("the module does not export %1").arg(QLatin1String(exportName)));
  bindModule(module, connection, 1);

  const QByteArray path = QFile::encodeName(pdf);
  job.arquivoPdf = path.constData();
  if (const char* refusal = print(&job)) throw UsageError(QString::fromUtf8(refusal));
  run.commit();
  return 0;
}

}  // namespace norda::host::cli
