// norda-host print manifest (--db DIR | --server URL) --loads 53,49 [--ordenar-codigo] [--module PATH]
//     (--escp FILE | --text FILE | --list FILE | --pdf FILE | --printer QUEUE)
// The dot-matrix loading sheet of the loads, made by the module's own "Matricial" run
// (its batch export) and sent to the destination instead of the printer. The header's
// company is the first load's. The dot-matrix component writes a file only when the
// whole job succeeded.
#include <map>

#include "host/app/modulebinding.h"
#include "host/app/moduleloader.h"
#include "host/cli/arguments.h"
#include "host/cli/batchprogress.h"
#include "host/cli/databaseoption.h"
#include "host/cli/loadrequest.h"
#include "host/cli/printoutput.h"
#include "host/cli/printverbs.h"
#include "host/cli/runtransaction.h"
#include "host/hostdatabase.h"
#include "norda/expedicao.h"

namespace norda::host::cli {

int printManifestVerb(const QStringList& arguments) {
  const Arguments args(
      arguments,
      databaseOptions() + QSet<QString>{QStringLiteral("--loads"), QStringLiteral("--module")} + dotMatrixOptions(),
      {QStringLiteral("--ordenar-codigo")});
  const HostLocation location = databaseLocation(args);
  const std::vector<double> loads = parseNumbers(QStringLiteral("--loads"), args.required(QStringLiteral("--loads")));
  const dotmatrix::Destination destination = dotMatrixDestination(args);

  HostDatabase database(location);
  RunTransaction run(database.database().connection());
  BatchProgress progress;
  NordaImpressaoRomaneio job = loadPrintRequest(args, loads);
  job.progresso = BatchProgress::reportTo;
  job.contextoProgresso = &progress;
  job.aviso = BatchProgress::noticeTo;
  ModuleLoader module(args.value(QStringLiteral("--module"), ModuleLoader::defaultLibraryPath()));
  const auto print =
      reinterpret_cast<ExImprimeRomaneioMatricialFunction>(module.symbol("ex_imprime_romaneio_matricial"));
  if (!print) throw UsageError(QStringLiteral("o módulo não exporta ex_imprime_romaneio_matricial"));
  bindModule(module, database, 1);

  const std::map<dotmatrix::Destination::Kind, NordaDestinoMatricial> kinds{
      {dotmatrix::Destination::Kind::Queue, NORDA_DESTINO_FILA},
      {dotmatrix::Destination::Kind::EscpFile, NORDA_DESTINO_ESCP},
      {dotmatrix::Destination::Kind::TextFile, NORDA_DESTINO_TEXTO},
      {dotmatrix::Destination::Kind::ListFile, NORDA_DESTINO_LISTA},
      {dotmatrix::Destination::Kind::PdfFile, NORDA_DESTINO_PDF}};
  const QByteArray target = destination.target.toUtf8();
  if (const char* refusal = print(&job, kinds.at(destination.kind), target.constData()))
    throw UsageError(QString::fromUtf8(refusal));
  run.commit();
  return 0;
}

}  // namespace norda::host::cli
