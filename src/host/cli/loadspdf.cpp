/*
 * Writes a PDF of some loads through the module export the caller names. The arguments are read
 * and checked first. Then the host database is opened inside a transaction, and a print request is
 * built and wired to a progress reporter that counts pages. The export is looked up and the module
 * bound before the export is called with the encoded target path. `run.commit()` is reached only
 * when the export returns no message; a returned message is thrown as a UsageError.
 */
#include "host/cli/loadspdf.h"

#include <QFile>
#include <QFileInfo>

#include "host/app/modulebinding.h"
#include "host/app/moduleloader.h"
#include "host/cli/arguments.h"
#include "host/cli/batchprogress.h"
#include "host/cli/databaseoption.h"
#include "host/cli/loadrequest.h"
#include "host/cli/printoutput.h"
#include "host/cli/runtransaction.h"
#include "host/hostdatabase.h"
#include "norda/expedicao.h"

namespace norda::host::cli {

int writeLoadsPdf(const Arguments& args, const char* exportName) {
  const HostLocation location = databaseLocation(args);
  // Parsed before the database opens, so a bad --loads list fails without touching it.
  const std::vector<double> loads = parseNumbers(QStringLiteral("--loads"), args.required(QStringLiteral("--loads")));
  const QString pdf = args.required(QStringLiteral("--pdf"));

  HostDatabase database(location);
  RunTransaction run(database.database().connection());
  BatchProgress progress(BatchProgress::Counting::Pages);
  NordaImpressaoRomaneio job = loadPrintRequest(args, loads);
  job.progresso = BatchProgress::reportTo;
  // The callbacks get `&progress` back as their context, so `progress` must outlive the print
  // call.
  job.contextoProgresso = &progress;
  job.aviso = BatchProgress::noticeTo;
  ModuleLoader module(args.value(QStringLiteral("--module"), ModuleLoader::defaultLibraryPath()));
  const auto print = reinterpret_cast<ExImprimeRomaneioArquivoFunction>(module.symbol(exportName));
  if (!print) throw UsageError(QStringLiteral("o módulo não exporta %1").arg(QLatin1String(exportName)));
  bindModule(module, database, 1);

  // `path` owns the bytes `job.arquivoPdf` points at, so it must stay alive until `print` returns.
  const QByteArray path = QFile::encodeName(pdf);
  job.arquivoPdf = path.constData();
  // A summary that fails after the sheet leaves the sheet's pages in the file (the
  // module writes them); the run still fails with the summary's error.
  if (const char* failure = print(&job)) throw UsageError(QString::fromUtf8(failure));
  run.commit();
  return 0;
}

}  // namespace norda::host::cli
