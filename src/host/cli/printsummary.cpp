// norda-host print summary (--db DIR | --server URL) --loads 53,49 [--resumo-linha] [--module PATH]
//     --pdf FILE
// The expedition summary of the loads alone as a PDF file, made by the module's own
// summary step (its batch export); one load is enough. The stock calculation behind
// the restricted quantities runs for the first load's company over the days of the
// loads.
#include "host/cli/arguments.h"
#include "host/cli/databaseoption.h"
#include "host/cli/loadspdf.h"
#include "host/cli/printverbs.h"

namespace norda::host::cli {

int printSummaryVerb(const QStringList& arguments) {
  const Arguments args(
      arguments,
      databaseOptions() + QSet<QString>{QStringLiteral("--loads"), QStringLiteral("--pdf"), QStringLiteral("--module")},
      {QStringLiteral("--resumo-linha")});
  return writeLoadsPdf(args, "ex_imprime_resumo_expedicao");
}

}  // namespace norda::host::cli
