// norda-host print sheet --db DIR --loads 120,118 [--company N]
//     [--from dd/mm/yyyy --to dd/mm/yyyy] [--resumo-linha] [--ordenar-codigo]
//     [--preferencias] [--obs-pedido] [--module PATH] --pdf FILE
// The graphic loading sheet of the loads as a PDF file, made by the module's own
// graphic run (its batch export). The company defaults to the first load's, the
// period to the days of the loads; it is the period of the stock calculation.
#include <QFile>
#include <cmath>

#include "host/app/modulebinding.h"
#include "host/app/moduleloader.h"
#include "host/cli/arguments.h"
#include "host/cli/printoutput.h"
#include "host/cli/printverbs.h"
#include "host/hostconnection.h"
#include "host/routines/sqlstatement.h"
#include "module/frame/exports.h"
#include "platform/db/datetime.h"

namespace norda::host::cli {
namespace {

struct LoadFacts {
  double company = 0;
  db::DateTime firstDay = 0;
  db::DateTime lastDay = 0;
};

// Throws UsageError naming the first load the database does not hold.
LoadFacts loadFacts(sqlite3* handle, const std::vector<double>& loads) {
  SqlStatement read(handle, "SELECT CODIGO_EMPRESA, DATA FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?1");
  LoadFacts facts;
  for (size_t i = 0; i < loads.size(); ++i) {
    read.reset();
    read.bind(1, loads[i]);
    if (!read.next()) throw UsageError(QStringLiteral("unknown load: %1").arg(loads[i]));
    const db::DateTime day = std::floor(read.asDouble(1));
    if (i == 0) facts = {read.asDouble(0), day, day};
    facts.firstDay = std::min(facts.firstDay, day);
    facts.lastDay = std::max(facts.lastDay, day);
  }
  return facts;
}

db::DateTime dateOption(const Arguments& args, const QString& option, db::DateTime fallback) {
  const QString text = args.value(option);
  if (text.isEmpty()) return fallback;
  db::DateTime value = 0;
  if (!db::parseDateTime(text, value)) throw UsageError(QStringLiteral("%1 must be dd/mm/yyyy").arg(option));
  return value;
}

double companyOption(const Arguments& args, double fallback) {
  const QString text = args.value(QStringLiteral("--company"));
  if (text.isEmpty()) return fallback;
  bool ok = false;
  const int company = text.toInt(&ok);
  if (!ok) throw UsageError(QStringLiteral("--company must be a company code"));
  return company;
}

}  // namespace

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
  const LoadFacts facts = loadFacts(connection.handle(), loads);
  ModuleLoader module(args.value(QStringLiteral("--module"), ModuleLoader::defaultLibraryPath()));
  const auto print = reinterpret_cast<ExImprimeRomaneioArquivoFunction>(module.symbol("ex_imprime_romaneio_arquivo"));
  if (!print) throw UsageError(QStringLiteral("the module does not export ex_imprime_romaneio_arquivo"));
  bindModule(module, connection, 1);

  OutputFile output(pdf);
  const QByteArray path = QFile::encodeName(output.temporaryPath());
  const NordaImpressaoRomaneio job{companyOption(args, facts.company),
                                   dateOption(args, QStringLiteral("--from"), facts.firstDay),
                                   dateOption(args, QStringLiteral("--to"), facts.lastDay),
                                   loads.data(),
                                   static_cast<int32_t>(loads.size()),
                                   args.flag(QStringLiteral("--resumo-linha")),
                                   args.flag(QStringLiteral("--ordenar-codigo")),
                                   args.flag(QStringLiteral("--preferencias")),
                                   args.flag(QStringLiteral("--obs-pedido")),
                                   path.constData()};
  if (const char* refusal = print(&job)) throw UsageError(QString::fromUtf8(refusal));
  output.commit();
  return 0;
}

}  // namespace norda::host::cli
