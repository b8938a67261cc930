// norda-host print sheet (--db DIR | --server URL) --loads 53,49 [--company N]
//     [--from dd/mm/yyyy --to dd/mm/yyyy] [--resumo-linha] [--ordenar-codigo]
//     [--preferencias] [--obs-pedido] [--module PATH] --pdf FILE
// The graphic loading sheet of the loads as a PDF file, made by the module's own
// graphic run (its batch export). The company defaults to the first load's, the
// period to the days of the loads; it is the period of the stock calculation.
#include "host/cli/arguments.h"
#include "host/cli/databaseoption.h"
#include "host/cli/loadspdf.h"
#include "host/cli/printverbs.h"

namespace norda::host::cli {

int printSheetVerb(const QStringList& arguments) {
  const Arguments args(arguments,
                       databaseOptions() + QSet<QString>{QStringLiteral("--loads"), QStringLiteral("--company"),
                                                         QStringLiteral("--from"), QStringLiteral("--to"),
                                                         QStringLiteral("--pdf"), QStringLiteral("--module")},
                       {QStringLiteral("--resumo-linha"), QStringLiteral("--ordenar-codigo"),
                        QStringLiteral("--preferencias"), QStringLiteral("--obs-pedido")});
  return writeLoadsPdf(args, "ex_imprime_romaneio_arquivo");
}

}  // namespace norda::host::cli
