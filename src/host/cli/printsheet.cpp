// norda-host print sheet --db DIR --loads 53,49 [--company N]
//     [--from dd/mm/yyyy --to dd/mm/yyyy] [--resumo-linha] [--ordenar-codigo]
//     [--preferencias] [--obs-pedido] [--module PATH] --pdf FILE
// The graphic loading sheet of the loads as a PDF file, made by the module's own
// graphic run (its batch export). The company defaults to the first load's, the
// period to the days of the loads; it is the period of the stock calculation.
#include <QFile>

#include "host/app/modulebinding.h"
#include "host/app/moduleloader.h"
#include "host/cli/arguments.h"
#include "host/cli/loadrequest.h"
#include "host/cli/printoutput.h"
#include "host/cli/printverbs.h"
#include "host/hostconnection.h"
#include "module/frame/exports.h"

namespace norda::host::cli {

int printSheetVerb(const QStringList& arguments) {
  const Arguments args(
      arguments,
      {QStringLiteral("--db"), QStringLiteral("--loads"), QStringLiteral("--company"), QStringLiteral("--from"),
       QStringLiteral("--to"), QStringLiteral("--pdf"), QStringLiteral("--module")},
      {QStringLiteral("--resumo-linha"), QStringLiteral("--ordenar-codigo"), QStringLiteral("--preferencias"),
       QStringLiteral("--obs-pedido")});
  const QString directory = args.required(QStringLiteral("--db"));
  const std::vector<double> loads = parseLoads(args.required(QStringLiteral("--loads")));
  const QString pdf = args.required(QStringLiteral("--pdf"));

  HostConnection connection(directory);
  NordaImpressaoRomaneio job = loadPrintRequest(args, connection.handle(), loads);
  ModuleLoader module(args.value(QStringLiteral("--module"), ModuleLoader::defaultLibraryPath()));
  const auto print = reinterpret_cast<ExImprimeRomaneioArquivoFunction>(module.symbol("ex_imprime_romaneio_arquivo"));
  if (!print) throw UsageError(QStringLiteral("the module does not export ex_imprime_romaneio_arquivo"));
  bindModule(module, connection, 1);

  OutputFile output(pdf);
  const QByteArray path = QFile::encodeName(output.temporaryPath());
  job.arquivoPdf = path.constData();
  if (const char* refusal = print(&job)) throw UsageError(QString::fromUtf8(refusal));
  output.commit();
  return 0;
}

}  // namespace norda::host::cli
