// norda-host print mirror (--db DIR | --server URL) --layout NAME --invoices 95,120
//                         (--escp FILE | --text FILE | --list FILE | --pdf FILE | --printer QUEUE)
//                         [--module PATH]
// Prints invoice mirrors without a window, through the module's export: the invoice
// window's components are set up as the window does (hidden), the invoices (internal
// numbers) are written as key 1, and the job goes to the destination instead of the
// printer or the preview, with the progress over the invoices on a terminal. The
// dot-matrix component puts a file in place only when the whole job succeeded. The
// job's warnings follow on standard error.
#include <cstdio>
#include <set>

#include "host/app/modulebinding.h"
#include "host/app/moduleloader.h"
#include "host/cli/arguments.h"
#include "host/cli/batchprogress.h"
#include "host/cli/databaseoption.h"
#include "host/cli/printoutput.h"
#include "host/cli/printverbs.h"
#include "host/cli/runtransaction.h"
#include "host/hostdatabase.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "host/invoicewindow/mirrorexports.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"

namespace norda::host::cli {
namespace {

// No one to ask: the print dialog is accepted as it stands, and nothing else may need
// an answer.
class BatchDialogs final : public ui::Dialogs {
 public:
  void showMessage(const ui::MessageRequest& request) override {
    std::fprintf(stderr, "%s\n", qPrintable(request.text));
  }
  bool executePrintDialog(ui::PrintDialog&, QWidget*) override { return true; }
  int showModal(QDialog&) override { return 0; }
};

// The invoice window lists only invoices of the companies the user may print; one it
// does not list is unknown, or of a company the user may not print.
[[noreturn]] void refuseInvoice(const HostDatabase& database, double invoice) {
  db::Query company(HostDatabase::kAlias);
  company.sql() << QStringLiteral(
      "SELECT CODIGO_EMPRESA FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  company.paramByName(QStringLiteral("NOTA")).setAsFloat(invoice);
  company.open();
  if (company.eof())  // a clerk knows the printed number; the internal one is wanted
    throw UsageError(QStringLiteral("nota fiscal inexistente: %1 (--invoices pede o número interno da nota, a coluna "
                                    "\"Interno\" da janela de notas, não o número impresso)")
                         .arg(invoice, 0, 'f', 0));
  throw UsageError(QStringLiteral("a nota fiscal %1 é da empresa %2, que %3 não pode imprimir")
                       .arg(invoice, 0, 'f', 0)
                       .arg(company.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger())
                       .arg(database.session().settings.login));
}

}  // namespace

int printMirrorVerb(const QStringList& arguments) {
  const Arguments args(
      arguments,
      databaseOptions() +
          QSet<QString>{QStringLiteral("--layout"), QStringLiteral("--invoices"), QStringLiteral("--module")} +
          dotMatrixOptions(),
      {});
  const HostLocation location = databaseLocation(args);
  const QString layout = args.required(QStringLiteral("--layout"));
  if (!isMirrorLayout(layout))
    throw UsageError(
        QStringLiteral("layout desconhecido: %1 (um de %2)").arg(layout, mirrorLayouts().join(QStringLiteral(", "))));
  const std::vector<double> invoices =
      parseNumbers(QStringLiteral("--invoices"), args.required(QStringLiteral("--invoices")));

  const dotmatrix::Destination destination = dotMatrixDestination(args);

  HostDatabase database(location);
  RunTransaction run(database.database().connection());
  ModuleLoader module(args.value(QStringLiteral("--module"), ModuleLoader::defaultLibraryPath()));
  bindModule(module, database, 1);

  BatchDialogs dialogs;
  BatchProgress progress;
  EspelhoNotaSaida window(database.engine(), database.handle(), dialogs);
  // Each invoice given prints once, however often it is named.
  const int total = static_cast<int>(std::set<double>(invoices.begin(), invoices.end()).size());
  window.ProgressoImpressao = [&progress, total](int feitas) { progress.report(feitas, total); };
  for (double invoice : invoices)
    if (!window.LocalizaNota(invoice)) refuseInvoice(database, invoice);
  window.LocalizaNota(invoices.front());
  window.CarregaNotaAtual();
  window.RDprint.redirect = destination;
  window.GravaSelecao(invoices);
  window.PreparaInstalacao(layout);

  hostcontract::TF_Espelho_Nota_Saida* F_Espelho_Nota_Saida = &window;
  callMirrorExport(module, layout, &F_Espelho_Nota_Saida);
  run.commit();
  // What did not print as laid out is told; the job itself is done.
  for (const QString& warning : window.RDprint.warnings()) std::fprintf(stderr, "%s\n", qPrintable(warning));
  return 0;
}

}  // namespace norda::host::cli
